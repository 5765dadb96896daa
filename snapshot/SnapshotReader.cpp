/*
 * Reads a snapshot as a chain of asynchronous exchanges. Start fills the header fields known
 * locally and reads the system group. Each answer comes to OnAnswer, which takes values, asks for
 * the next step, or queues Advance to start the scope's next table; after the last table, Finish
 * hands the snapshot to the callback. m_table is -1 for the header and then indexes the scope's
 * tables, and m_request holds the one exchange in flight. Finish sets m_cancelled first so later
 * answers are dropped, and hand-overs go through Later so no request is destroyed inside its own
 * callback.
 */
#include "snapshot/SnapshotReader.h"

#include "catalog/tables/Model.h"
#include "program/ProjectVersion.h"
#include "catalog/tables/VariableTables.h"
#include "snapshot/SnapshotScope.h"
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"

#include <QEventLoop>

namespace qsr {

namespace {

// The system group's objects the header names.
const char *const SysObjectIdOid = "1.3.6.1.2.1.1.2";
const char *const SysUpTimeOid = "1.3.6.1.2.1.1.3";
const char *const SysNameOid = "1.3.6.1.2.1.1.5";

} // namespace

// One table's exchange: which entry keeps which column of the snapshot, and
// which objects the switch answered it does not have.
class SnapshotReader::Request : public DiDARURequest {
public:
    // The first keyCount entries are keys. position starts at -1 and absent at false for every
    // entry, so nothing is kept until Keep names it.
    Request(const VariableDefinition *definitions, uint8_t kind, int keyCount)
    {
        Variables = DiDARUVarList(definitions, kind, keyCount);
        BulkWalk = SessionBulkWalk;
        position.assign(size_t(Variables.Count()), -1);
        absent.assign(size_t(Variables.Count()), false);
    }

    // Reads only the entries given a position.
    void Keep(int entry, int columnPosition) { position[size_t(entry)] = columnPosition; }
    // Marks every non-key entry with no position invalid, the same flag SkipMissing uses to leave
    // an object out; entries below KeyCount are never marked.
    void LeaveOutTheRest()
    {
        for (int i = Variables.KeyCount; i < Variables.Count(); ++i)
            if (position[size_t(i)] < 0)
                Variables.EntryAt(i).access |= invalid;
    }

    // absent is worked out again on each answer, so a later value clears it. A missing object's
    // stored value is cleared, and TakeValues skips it.
    void StoreValue(int entry, const Varbind &vb) override
    {
        // noSuchObject and noSuchInstance: no value of a missing object.
        absent[size_t(entry)] = !vb.HasValue() && vb.type != VbType::Null;
        if (absent[size_t(entry)])
            Variables.EntryAt(entry).value.clear();
        else
            DiDARURequest::StoreValue(entry, vb);
    }

    std::vector<int> position; // by entry: the snapshot column it keeps, -1 none
    // By entry: whether the last answer said the switch lacks the object.
    std::vector<bool> absent;
};

// The header's program is the given name, a space, then ProjectVersion().
SnapshotReader::SnapshotReader(const SnapshotScope &scope, QString program)
    : m_scope(scope), m_program(program + QLatin1Char(' ') + QLatin1String(ProjectVersion()))
{
}

SnapshotReader::~SnapshotReader() = default;

void SnapshotReader::Start(Progress progress, Finished finished)
{
    m_progress = std::move(progress);
    m_finished = std::move(finished);
    m_cancelled = false;
    m_snapshot = Snapshot{};
    SnapshotHeader &h = m_snapshot.Header;
    h.model = QLatin1String(ModelName);
    h.address = SessionDevice.Address;
    if (SessionDevice.Port != 161)
        h.address += QLatin1Char(':') + QString::number(SessionDevice.Port);
    h.taken = QDateTime::currentDateTimeUtc();
    // Drops the milliseconds so the time holds whole seconds.
    h.taken.setTime(QTime(h.taken.time().hour(), h.taken.time().minute(), h.taken.time().second()));
    h.program = m_program;
    m_clock.start();
    // -1 so the Advance after the header moves to table 0.
    m_table = -1;
    ReadHeader();
}

// Blocks the caller in a nested event loop until the finished callback quits it; no progress is
// reported.
SnapshotReader::Outcome SnapshotReader::ReadNow(const SnapshotScope &scope, const QString &program)
{
    SnapshotReader reader(scope, program);
    Outcome outcome;
    QEventLoop loop;
    reader.Start({}, [&](const Outcome &o) {
        outcome = o;
        loop.quit();
    });
    loop.exec();
    return outcome;
}

void SnapshotReader::ReadHeader()
{
    // The header is read as one scalar get (SVT_SV, no keys) that keeps only the three system
    // objects, each with its own entry index as its position.
    m_request = std::make_unique<Request>(tables::Information3Vars.definitions, SVT_SV, 0);
    DiDARUVarList &list = m_request->Variables;
    for (int i = 0; i < list.Count(); ++i) {
        const QString oid = list.EntryAt(i).oid;
        if (oid == QLatin1String(SysObjectIdOid) || oid == QLatin1String(SysUpTimeOid) ||
            oid == QLatin1String(SysNameOid))
            m_request->Keep(i, i);
    }
    m_request->LeaveOutTheRest();
    Ask(true);
}

void SnapshotReader::ReadTable()
{
    const SnapshotTable &table = m_scope.Tables()[size_t(m_table)];
    const int keys = table.table->keyCount;
    // A keyed table is walked as rows (MVT_UMV); a table without keys is one get of scalars. A
    // column is matched to an entry by definition pointer, and its index c in the scope's columns
    // becomes the entry's position.
    m_request = std::make_unique<Request>(table.table->definitions, keys > 0 ? MVT_UMV : SVT_SV, keys);
    DiDARUVarList &list = m_request->Variables;
    for (int i = keys; i < list.Count(); ++i)
        for (size_t c = 0; c < table.columns.size(); ++c)
            if (table.columns[c].definition == &table.table->definitions[i])
                m_request->Keep(i, int(c));
    m_request->LeaveOutTheRest();
    Ask(true);
}

// m_firstStep lets SkipMissing tell a walk's first step. An exception thrown at once by ReadAsync
// ends the read as a failure.
void SnapshotReader::Ask(bool first)
{
    m_firstStep = first;
    try {
        m_request->ReadAsync([this](void *, const DiDARUError &error, DiDARUVarList &) { OnAnswer(error); }, nullptr,
                             first);
    } catch (const DiDARUException &e) {
        Fail(e.Message());
    }
}

// Does nothing before Start, after the end, or while a finish is already queued.
void SnapshotReader::Cancel()
{
    if (!Running() || m_cancelled)
        return;
    Outcome outcome;
    outcome.cancelled = true;
    Finish(std::move(outcome));
}

void SnapshotReader::OnAnswer(const DiDARUError &error)
{
    if (m_cancelled)
        return;
    // A missing object is left out and the exchange starts again from its first step while
    // anything is still readable; with nothing left, the read moves on to the next table.
    if (error.Code != 0) {
        if (!SkipMissing(error))
            Fail(error.Message);
        else if (AnythingToRead())
            Ask(true);
        else
            Later([this] { Advance(); });
        return;
    }
    const bool rows = m_request->Variables.IsTable();
    // Values are taken from every answer except a walk's finishing one; a scalar get takes them
    // from its finished answer.
    if (!(error.Finished && rows))
        TakeValues();
    if (error.Finished)
        Later([this] { Advance(); }); // this request is still handing out its answer
    else
        Ask(false);
}

void SnapshotReader::TakeValues()
{
    const DiDARUVarList &list = m_request->Variables;
    if (m_table < 0) {
        SnapshotHeader &h = m_snapshot.Header;
        for (int i = 0; i < list.Count(); ++i) {
            const VarEntry &entry = list.EntryAt(i);
            if (m_request->position[size_t(i)] < 0 || m_request->absent[size_t(i)])
                continue;
            // Only the three system objects have positions, so the last branch is sysName.
            if (entry.oid == QLatin1String(SysObjectIdOid))
                h.sysObjectID = entry.value;
            else if (entry.oid == QLatin1String(SysUpTimeOid))
                h.sysUpTime = entry.value;
            else
                h.sysName = entry.value;
        }
        return;
    }
    const SnapshotTable &table = m_scope.Tables()[size_t(m_table)];
    for (int i = 0; i < list.Count(); ++i) {
        const VarEntry &entry = list.EntryAt(i);
        const int position = m_request->position[size_t(i)];
        // An entry marked NotDoneMarker has no value to keep.
        if (position < 0 || m_request->absent[size_t(i)] || entry.value == QLatin1String(NotDoneMarker))
            continue;
        const QString instance = list.IsTable() ? entry.currentName.mid(entry.oid.size() + 1) : QStringLiteral("0");
        m_snapshot.Set(table, instance, position, entry.value);
    }
}

bool SnapshotReader::SkipMissing(const DiDARUError &error)
{
    DiDARUVarList &list = m_request->Variables;
    if (error.Code != CodeNoSuchName)
        return false;
    // For a walk, noSuchName means a missing table only at the first step. Every entry is then
    // marked invalid, AnythingToRead is false, and the table is skipped.
    if (list.IsTable()) {
        if (!m_firstStep)
            return false;
        for (int i = 0; i < list.Count(); ++i)
            list.EntryAt(i).access |= invalid;
        return true;
    }
    // ErrorIndex counts the readable entries that were asked, from 1. With readable entries 0, 3
    // and 5, an ErrorIndex of 2 marks entry 3.
    int asked = 0;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.IsReadable(i) && ++asked == error.ErrorIndex) {
            list.EntryAt(i).access |= invalid;
            return true;
        }
    }
    // An index that matches no readable entry is a failure.
    return false;
}

bool SnapshotReader::AnythingToRead() const
{
    const DiDARUVarList &list = m_request->Variables;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsReadable(i))
            return true;
    return false;
}

void SnapshotReader::Advance()
{
    // The header counts as one read. After the header m_table is 0, so progress reports 1 of
    // tables + 1.
    const int total = int(m_scope.Tables().size()) + 1;
    ++m_table;
    if (m_progress)
        m_progress(m_table + 1, total);
    if (m_cancelled)
        return;
    if (m_table == int(m_scope.Tables().size())) {
        // The read's duration in seconds, from the clock started in Start.
        m_snapshot.Header.seconds = m_clock.elapsed() / 1000.0;
        Outcome outcome;
        outcome.snapshot = std::move(m_snapshot);
        Finish(std::move(outcome));
        return;
    }
    ReadTable();
}

QString SnapshotReader::Where() const
{
    return m_table < 0 ? QStringLiteral("system group") : m_scope.Tables()[size_t(m_table)].caption;
}

void SnapshotReader::Fail(const QString &message)
{
    Outcome outcome;
    // Prefixed with where it failed, as in "Reading system group: …".
    outcome.error = QStringLiteral("Reading %1: %2").arg(Where(), message);
    Finish(std::move(outcome));
}

void SnapshotReader::Finish(Outcome outcome)
{
    // Set before the queued call, so any answer arriving in between is dropped.
    m_cancelled = true; // nothing more is taken
    Later([this, outcome] {
        m_request.reset();
        // Moved out first: the callback may destroy the reader, and after that only the local copy
        // is used.
        const Finished finished = std::move(m_finished);
        m_finished = nullptr;
        if (finished)
            finished(outcome); // may destroy the reader
    });
}

void SnapshotReader::Later(std::function<void()> f)
{
    // Queued on m_context, a member; when the reader is destroyed, Qt drops the calls still
    // pending for that object.
    QMetaObject::invokeMethod(&m_context, std::move(f), Qt::QueuedConnection);
}

} // namespace qsr
