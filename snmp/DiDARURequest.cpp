/*
 * Runs SNMP reads and writes of a variable list, single values or table walks, synchronously or
 * asynchronously through the shared engine. Reads build a target and PDU from the list; TakeRow
 * and TakeStep store the answer into the entries and keep each column's highest name, so a walk
 * advances row by row. A GETBULK answer is kept in m_bulk and handed out as get-next steps without
 * further exchanges. A write is sent once, its echo is compared, and after a time-out the written
 * names are read back to decide the outcome. Asynchronous answers reach the request through shared
 * AnswerContexts, which the destructor detaches.
 */
#include "snmp/DiDARURequest.h"

#include "snmp/AnswerSizes.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxNumList.h"
#include "snmp/KxOptionList.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEventProcessor.h"
#include "snmp/ValueCodec.h"
#include "snmp/ValueText.h"
#include "snmp/WriteEffect.h"

#include <QScopeGuard>

namespace qsr {

namespace {

// Turns a status into its code and message, appends the note and privacy hint, records the
// variable index (-1 for none) and throws; it never returns.
[[noreturn]] void raiseStatus(int status, int varIndex = -1, const QString &note = {}, bool privacy = false)
{
    const auto [code, message] = TranslateStatus(status);
    DiDARUException error(code, WithPrivacyHint(WithNote(message, note), status, privacy));
    error.SetVarIndex(varIndex);
    throw error;
}

// The engine session; -8 once it has been shut down (or before it was opened).
SnmpEngine &openEngine()
{
    SnmpEngine *engine = SnmpEngine::Instance();
    if (!engine)
        raiseStatus(EngineStatus::SessionClosed);
    return *engine;
}

QByteArray contextEngineIdOctets(const QString &text)
{
    // With a "0x" prefix, the rest is read as hex octets, so "0x8000" gives two octets; when the
    // hex does not parse, the whole text, prefix included, is sent as Latin-1.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        if (const std::optional<QByteArray> octets = ValueText::HexToOctets(QStringView(text).mid(2)))
            return *octets;
    }
    return text.toLatin1();
}

// A PDU error status, or varbinds that cannot answer the request: the agent
// does not take GETBULK as it should.
bool refusesBulk(int status)
{
    return (status >= 1 && status <= 18) || status == EngineStatus::InvalidPdu;
}

// The outcome an answer brings: its status's code and message, and where it came from.
DiDARUError outcomeOf(const SnmpAnswer &answer, bool privacy = false)
{
    // Finished is left for the caller to set, since whether an outcome ends the exchange depends
    // on what comes next.
    DiDARUError error;
    std::tie(error.Code, error.Message) = TranslateStatus(answer.status);
    error.Message = WithPrivacyHint(WithNote(error.Message, answer.note), answer.status, privacy);
    error.ErrorIndex = answer.errorIndex;
    error.AgentAddress = answer.agentAddress;
    error.AgentPort = answer.agentPort;
    return error;
}

bool isNoSuch(VbType type)
{
    return type == VbType::NoSuchObject || type == VbType::NoSuchInstance;
}

// Compares only the payload field the type uses; any type not listed, such as an exception type,
// matches on name and type alone.
bool sameValue(const Varbind &a, const Varbind &b)
{
    if (a.name != b.name || a.type != b.type)
        return false;
    switch (a.type) {
    case VbType::Integer: case VbType::Counter32: case VbType::Gauge32: case VbType::TimeTicks:
    case VbType::UInteger32:
        return a.integer == b.integer;
    case VbType::Counter64:
        return a.counter64 == b.counter64;
    case VbType::OctetString: case VbType::Opaque: case VbType::IpAddress:
        return a.octets == b.octets;
    case VbType::ObjectId:
        return a.objectId == b.objectId;
    default:
        return true;
    }
}

// The answer to a set echoes what was written; the 0-based position of the
// first varbind it does not echo, with the code that says how, or nothing.
std::optional<std::pair<int, int>> setAnswerMismatch(const std::vector<Varbind> &sent, const SnmpAnswer &answer)
{
    // Varbinds beyond those sent are ignored. For example, 3 sent and 2 answered gives position 2
    // with ObjectNotWritten.
    for (size_t p = 0; p < sent.size(); ++p) {
        if (p >= answer.varbinds.size())
            return std::pair(int(p), int(LayerCode::ObjectNotWritten));
        const Varbind &echo = answer.varbinds[p];
        if (isNoSuch(echo.type))
            return std::pair(int(p), int(LayerCode::ObjectNotWritten));
        if (!sameValue(sent[p], echo))
            return std::pair(int(p), int(LayerCode::OtherValueWritten));
    }
    return std::nullopt;
}

// Ends an exchange with what an exception raised while taking its answer says.
void endWith(DiDARUError &error, const DiDARUException &e)
{
    // Finished tells the callback that no further answer follows for this exchange.
    error.Code = e.Code();
    error.Message = e.Message();
    error.Finished = true;
}

} // namespace

QString WithNote(const QString &message, const QString &note)
{
    // For example, message "timeout" with note "x" gives "timeout (x)".
    return note.isEmpty() ? message : message + QStringLiteral(" (") + note + QLatin1Char(')');
}

namespace {

// A write sends once, whatever the request's retries.
SnmpTarget sentOnce(SnmpTarget target)
{
    // A lost answer is then settled by a get of the same names, using the target that still has
    // its retries.
    target.retries = 0;
    return target;
}

// The names of a PDU's varbinds, for a get.
std::vector<Varbind> namesOf(const std::vector<Varbind> &pdu)
{
    // Only the names are copied, so the get carries no values.
    std::vector<Varbind> names(pdu.size());
    for (size_t i = 0; i < pdu.size(); ++i)
        names[i].name = pdu[i].name;
    return names;
}

// What was sent, to send it again: a walk's step after a time-out, or a
// GETBULK step with get-next.
struct SentExchange {
    PduKind kind;
    SnmpTarget target;
    std::vector<Varbind> pdu;
    // Stays 0 for any kind other than GETBULK.
    int repetitions = 0;
};

} // namespace

// A write's values and what it sent, to read them back after a lost answer.
struct DiDARURequest::Written {
    DiDARUVarList values;     // as sent: selection, value source and conversions applied
    std::vector<int> entries; // the entry each varbind of pdu carries
    std::vector<Varbind> pdu;
    // The target with the request's retries; the set itself goes out with retries set to 0.
    SnmpTarget readTarget;
    // Set once the read-back get is sent, so that FollowUp judges the next answer with
    // WriteOutcome instead of as a set answer.
    bool readingBack = false;
};

// Shared with the engine's callback, so it outlives the send; request is set to null once the
// request is destroyed.
struct DiDARURequest::AnswerContext {
    DiDARURequest *request;
    bool takeValues;
    Callback callback;
    void *userData;
    SentExchange sent;
    int resumes = 0; // time-outs this walk step came through
    std::shared_ptr<Written> written;
};

DiDARURequest::DiDARURequest()
{
    ReloadSessionParameters();
}

DiDARURequest::~DiDARURequest()
{
    // Active false stops new steps, m_destroying makes OnAnswer ignore answers, and the wait lasts
    // at most StopWaitMs for the answers in flight.
    Active = false;
    m_destroying = true;
    WaitWhileBusy([this] { return Outstanding > 0; }, StopWaitMs);
    // Answers still to come find no request.
    for (const auto &weak : m_contexts)
        if (auto context = weak.lock())
            context->request = nullptr;
}

void DiDARURequest::ReloadSessionParameters()
{
    // Overwrites any address, security, timeout or bulk setting changed on this request with the
    // session's values.
    Timeout = DefaultRequestTimeout;
    Retries = DefaultRequestRetries;
    UseParameters(SessionDevice, SessionScope, SessionSecurity);
    BulkWalk = SessionBulkWalk;
}

void DiDARURequest::UseParameters(const DiDARUDevice &device, const DiDARUScope &scope, const DiDARUSecurity &security)
{
    Address = device.Address;
    Port = device.Port;
    ContextEngineID = scope.ContextEngineID;
    ContextName = scope.ContextName;
    Version = security.Version;
    ReadCommunity = security.ReadCommunity;
    WriteCommunity = security.WriteCommunity;
    SecurityModel = security.SecurityModel;
    SecurityLevel = security.SecurityLevel;
    SecurityName = security.SecurityName;
    AuthPassword = security.AuthPassword;
    PrivPassword = security.PrivPassword;
    AuthProtocol = security.AuthProtocol;
    PrivProtocol = security.PrivProtocol;
}

bool DiDARURequest::IsSendableText(const QString &text)
{
    // True when every character fits in one Latin-1 octet, so toLatin1 keeps it: 'ü' (0xfc)
    // passes, '€' does not.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xff; });
}

SnmpTarget DiDARURequest::BuildTarget(bool walkStep)
{
    SnmpEngine &engine = openEngine();
    SnmpTarget target;
    // Walk steps reuse the address resolved before while Address is unchanged; any other exchange
    // resolves it again. Clearing m_resolvedFor first keeps a failed resolution from leaving an
    // old match.
    if (!walkStep || m_resolvedFor != Address) {
        m_resolvedFor.clear();
        if (!SnmpEngine::ResolveIpv4(Address, m_resolvedIpv4))
            throw LayerError(LayerCode::InvalidAddress);
        m_resolvedFor = Address;
    }
    target.ipv4 = m_resolvedIpv4;
    target.port = Port;
    target.version = Version;
    target.retries = Retries;
    target.timeout = Timeout;
    target.securityLevel = SecurityLevel;
    target.contextName = ContextName.toLatin1();
    target.contextEngineId = contextEngineIdOctets(ContextEngineID);
    // For version 3 the user is registered with the engine each time a target is built, and a
    // nonzero status raises; other versions carry the communities instead.
    if (Version == 3) {
        target.securityModel = SecurityModel;
        target.securityName = SecurityName.toLatin1();
        const int status = engine.UsmAddUserName(target.securityName, AuthProtocol, PrivProtocol,
                                                 AuthPassword.toLatin1(), PrivPassword.toLatin1());
        if (status != 0)
            raiseStatus(status);
    } else {
        target.readCommunity = ReadCommunity.toLatin1();
        target.writeCommunity = WriteCommunity.toLatin1();
    }
    return target;
}

// Chooses the entries and names for each kind of request. Get also resets each entry's current and
// highest names, so a walk starts over; get-next and GETBULK continue from currentName; set
// appends the row index for tables and loads each value.
std::vector<Varbind> DiDARURequest::BuildPdu(PduKind mode)
{
    std::vector<Varbind> pdu;
    const uint8_t kind = Variables.Kind;
    for (int i = 0; i < Variables.Count(); ++i) {
        VarEntry &entry = Variables.EntryAt(i);
        Varbind vb;
        switch (mode) {
        case PduKind::Get:
            if (!AskedInGet(i))
                continue;
            entry.currentName.clear();
            if (size_t(i) < m_highestNames.size())
                m_highestNames[size_t(i)].clear();
            vb.name = kind == SVT_SV ? ColumnName(i) + QLatin1String(".0") : ColumnName(i);
            break;
        case PduKind::GetNext:
        case PduKind::GetBulk: // the names a get-next asks
            if (!Variables.IsReadable(i))
                continue;
            if (kind == SVT_SV || kind == MVT_SV)
                throw LayerError(LayerCode::GetNextOnSingleValue);
            // An entry with no current name asks for the column itself, and the get-next then
            // answers with its first row.
            vb.name = entry.currentName.isEmpty() ? ColumnName(i) : entry.currentName;
            break;
        case PduKind::Set:
            if (!SentInSet(i))
                continue;
            if (kind == SVT_SV)
                vb.name = ColumnName(i) + QLatin1String(".0");
            else if (kind == MVT_SV)
                vb.name = ColumnName(i);
            else if (IsTableKind(kind))
                vb.name = ColumnName(i) + QLatin1Char('.') + EncodeRowIndex();
            else
                throw LayerError(LayerCode::BadListKind);
            // The entry index tells the caller which value could not be encoded.
            try {
                LoadValue(i, vb);
            } catch (DiDARUException &e) {
                e.SetVarIndex(i);
                throw;
            }
            break;
        }
        pdu.push_back(std::move(vb));
    }
    return pdu;
}

// Scalar kinds are read with one get and table kinds are walked with get-next; any other kind
// raises BadListKind.
static PduKind readKind(uint8_t listKind)
{
    if (listKind == SVT_SV || listKind == MVT_SV)
        return PduKind::Get;
    if (IsTableKind(listKind))
        return PduKind::GetNext;
    throw LayerError(LayerCode::BadListKind);
}

bool DiDARURequest::UsesPrivacy() const
{
    return Version == 3 && SecurityLevel == SecurityLevelAuthPriv;
}

// GETBULK is used only when the session enables it, this request has not seen it refused, the list
// is a table and Version is 1 or 3.
bool DiDARURequest::UsesBulk() const
{
    return BulkWalk && !m_bulkRefused && Variables.IsTable() && (Version == 1 || Version == 3);
}

// The octet budget is kept per address and port, and Repetitions divides it by the estimated row
// size; the result of the resolution is not checked, and ipv4 starts at 0.
int DiDARURequest::BulkRepetitions() const
{
    uint32_t ipv4 = 0;
    SnmpEngine::ResolveIpv4(Address, ipv4);
    return BulkSteps::Repetitions(Variables, AnswerSizes::Of(ipv4, Port));
}

// For example, with 10 repetitions and 100-octet rows, the count is taken from
// AnswerSizes::Smaller(1000); 0 is returned when that is not fewer than 10, which tells the caller
// to stop shrinking.
int DiDARURequest::SmallerRepetitions(int repetitions) const
{
    const int smaller = BulkSteps::Repetitions(
        Variables, AnswerSizes::Smaller(repetitions * BulkSteps::RowOctets(Variables)));
    return smaller < repetitions ? smaller : 0;
}

// Whole rows are the varbinds divided by the columns asked. For 4 columns, 10 repetitions and 28
// varbinds, that is 7 rows; when the last varbind is not endOfMibView, 7 rows' octets are learned
// as the budget. A success with fewer repetitions than the budget allows, after a tooBig, is
// learned instead. Take has already ensured the answer is not empty.
void DiDARURequest::LearnAnswerSize(const SnmpTarget &target, const SnmpAnswer &answer, size_t asked,
                                    int repetitions) const
{
    const int row = BulkSteps::RowOctets(Variables);
    const size_t whole = answer.varbinds.size() / asked;
    const bool cutShort = whole < size_t(repetitions) && answer.varbinds.back().type != VbType::EndOfMibView;
    if (cutShort)
        AnswerSizes::Learn(target.ipv4, target.port, int(whole) * row);
    else if (repetitions < BulkSteps::Repetitions(Variables, AnswerSizes::Of(target.ipv4, target.port)))
        AnswerSizes::Learn(target.ipv4, target.port, repetitions * row); // answered after a tooBig
}

bool DiDARURequest::ReadNow(bool first)
{
    if (!Active)
        return false;
    if (first)
        Variables.ClearAbsent();
    // A first read clears the kept chains; a later step is answered from them when every name it
    // asks lies within its chain, with no exchange.
    if (first) {
        m_bulk.Clear();
    } else if (!m_bulk.Empty()) {
        if (const std::optional<SnmpAnswer> step = m_bulk.StepFor(BuildPdu(PduKind::GetNext)))
            return TakeBulkStep(*step, nullptr);
    }
    const SnmpTarget target = BuildTarget(!first);
    const std::vector<Varbind> pdu = BuildPdu(first ? PduKind::Get : PduKind::GetNext);
    const PduKind kind = readKind(Variables.Kind);
    SnmpAnswer answer;
    if (UsesBulk() && !pdu.empty()) {
        int repetitions = BulkRepetitions();
        // Each round either keeps the answer and takes its first step, raises a status that is not
        // a refusal, or retries with fewer repetitions after tooBig. A refusal, or no smaller
        // count, breaks out to get-next.
        for (;;) {
            const int status = ReadExchange(PduKind::GetBulk, target, pdu, answer, repetitions);
            if (status == 0 && m_bulk.Take(answer, pdu, repetitions)) {
                LearnAnswerSize(target, answer, pdu.size(), repetitions);
                // Take has left every chain with at least one name, so StepFor has an answer for
                // the names it was given.
                return TakeBulkStep(*m_bulk.StepFor(pdu), nullptr);
            }
            if (status != 0 && !refusesBulk(status))
                raiseStatus(status, -1, answer.note, UsesPrivacy());
            repetitions = status == EngineStatus::TooBig ? SmallerRepetitions(repetitions) : 0;
            if (repetitions == 0)
                break;
        }
        m_bulkRefused = true; // this step and the rest go with get-next
    }
    int status = ReadExchange(kind, target, pdu, answer);
    // SNMPv1 names one object the switch lacks at a time; ask for the others.
    while (kind == PduKind::Get && TranslateStatus(status).first == CodeNoSuchName && MarkAbsent(answer.errorIndex))
        status = ReadExchange(kind, target, BuildPdu(PduKind::Get), answer);
    const int code = TranslateStatus(status).first;
    // For a table, noSuchName goes to TakeRow as the SNMPv1 end of the walk rather than being
    // raised.
    if (code != 0 && !(code == CodeNoSuchName && Variables.IsTable()))
        raiseStatus(status, -1, answer.note, UsesPrivacy());
    Notice = answer.note;
    return TakeRow(answer, code, nullptr);
}

// For tables, a timed-out exchange is repeated up to WalkResumes more times on top of the engine's
// own retries, stopping if the request is deactivated. Scalar reads get no extra tries. The answer
// is reset each time so that no part of an earlier try remains.
int DiDARURequest::ReadExchange(PduKind kind, const SnmpTarget &target, const std::vector<Varbind> &pdu,
                                SnmpAnswer &answer, int repetitions)
{
    const int resumes = Variables.IsTable() ? WalkResumes : 0;
    for (int resumed = 0;; ++resumed) {
        answer = SnmpAnswer{};
        const int status = openEngine().Exchange(kind, target, pdu, answer, repetitions);
        if (status != EngineStatus::Timeout || resumed == resumes || !Active)
            return status;
    }
}

std::shared_ptr<DiDARURequest::Written> DiDARURequest::KeepWritten(const SnmpTarget &target,
                                                                   const std::vector<Varbind> &pdu) const
{
    // The list is copied as it is prepared, because the callers restore the saved list right
    // after.
    auto written = std::make_shared<Written>();
    written->values = Variables;
    written->entries = SetEntries();
    written->pdu = pdu;
    written->readTarget = target;
    return written;
}

SnmpAnswer DiDARURequest::WriteOutcome(const Written &written, const SnmpAnswer &read)
{
    SnmpAnswer outcome;
    // Starts as a time-out, so any read-back that settles nothing still reports the write's
    // time-out.
    outcome.status = EngineStatus::Timeout;
    outcome.agentAddress = read.agentAddress;
    outcome.agentPort = read.agentPort;
    // SNMPv1 answers a get of a row that is gone with noSuchName.
    const bool gone = read.status == 2;
    // The outcome cannot be known when the read-back failed for a reason other than a gone row,
    // returned a different number of varbinds, or when the entries do not line up with the PDU.
    if ((read.status != 0 && !gone) || (!gone && read.varbinds.size() != written.pdu.size()) ||
        written.entries.size() != written.pdu.size()) {
        outcome.note = QStringLiteral("the answer was lost; whether the switch took the write is not known");
        if (!read.note.isEmpty())
            outcome.note += QStringLiteral("; ") + read.note;
        return outcome;
    }
    bool holds = true;
    // Each written entry has the read value decoded into a copy of it, and WriteEffect::Shows
    // compares the written value with that copy; a gone row passes hasValue false. A decode
    // failure or a mismatch ends the loop.
    for (size_t k = 0; k < written.entries.size() && holds; ++k) {
        VarEntry shown = written.values.EntryAt(written.entries[k]);
        const bool hasValue = !gone && read.varbinds[k].HasValue();
        if (hasValue) {
            try {
                ValueCodec::StoreValue(shown, read.varbinds[k]);
            } catch (const DiDARUException &) {
                holds = false;
                break;
            }
        }
        holds = WriteEffect::Shows(written.values.EntryAt(written.entries[k]).value, shown.value, hasValue);
    }
    if (!holds) {
        outcome.note = QStringLiteral("the answer was lost; the switch does not hold what was written");
        return outcome;
    }
    outcome.status = 0;
    outcome.note = QStringLiteral("the answer was lost; the switch holds what was written");
    if (!gone)
        outcome.varbinds = read.varbinds;
    return outcome;
}

void DiDARURequest::ReadAsync(Callback callback, void *userData, bool first)
{
    if (!Active)
        return;
    if (first)
        Variables.ClearAbsent();
    // A GETBULK answer is kept only for the steps handed out from it at once.
    if (first || !m_deliveringBulk) {
        m_bulk.Clear();
    } else if (std::optional<SnmpAnswer> step = m_bulk.StepFor(BuildPdu(PduKind::GetNext))) {
        m_deferred = Deferred{std::move(callback), userData, std::move(*step)};
        ++Outstanding;
        return;
    }
    const SnmpTarget target = BuildTarget(!first);
    std::vector<Varbind> pdu = BuildPdu(first ? PduKind::Get : PduKind::GetNext);
    const PduKind kind = readKind(Variables.Kind);
    if (UsesBulk() && !pdu.empty())
        SendAsync(PduKind::GetBulk, target, std::move(pdu), true, std::move(callback), userData,
                  BulkRepetitions());
    else
        SendAsync(kind, target, std::move(pdu), true, std::move(callback), userData);
}

void DiDARURequest::PrepareWrite(const QString &selection, const ValueSource *valueSource)
{
    // The selection lists entry positions separated by commas. Entries not listed get the invalid
    // mark; a listed entry loses it and takes the source value at its place in the list, so "2,0"
    // gives entry 2 ValueAt(0) and entry 0 ValueAt(1).
    if (!selection.isEmpty()) {
        KxIntList positions;
        positions.Separator = QLatin1Char(',');
        positions.Parse(selection);
        for (int i = 0; i < Variables.Count(); ++i) {
            VarEntry &entry = Variables.EntryAt(i);
            const int k = positions.IndexOf(i);
            if (k < 0) {
                entry.access |= invalid;
                continue;
            }
            entry.access &= ~uint32_t(invalid);
            if (valueSource)
                entry.value = valueSource->ValueAt(k);
        }
    }
    for (int i = 0; i < Variables.Count(); ++i)
        ApplyConversion(i, false);
}

bool DiDARURequest::WriteNow(bool readBack, const QString &selection, const ValueSource *valueSource)
{
    if (!Active)
        return false;
    // The copy undoes the selection marks, source values and conversions after the write, whether
    // it succeeds or throws.
    const DiDARUVarList saved(Variables);
    SnmpAnswer answer;
    int status = 0;
    int failedEntry = -1;
    std::optional<DiDARUException> notWritten;
    Notice.clear();
    try {
        PrepareWrite(selection, valueSource);
        const SnmpTarget target = BuildTarget();
        const std::vector<Varbind> pdu = BuildPdu(PduKind::Set);
        status = openEngine().Exchange(PduKind::Set, sentOnce(target), pdu, answer);
        // On a time-out the names are read back and WriteOutcome decides the status and note; a
        // success is still checked against its echo.
        if (status == EngineStatus::Timeout) {
            const std::shared_ptr<Written> written = KeepWritten(target, pdu);
            SnmpAnswer read;
            openEngine().Exchange(PduKind::Get, target, namesOf(pdu), read);
            answer = WriteOutcome(*written, read);
            status = answer.status;
        } else if (status == 0) {
            notWritten = CheckWritten(pdu, SetEntries(), answer);
        }
        // errorIndex counts sent varbinds from 1. With entries 3, 5 and 7 sent, index 2 gives
        // entry 5, and an index out of range gives -1.
        if (status != 0)
            failedEntry = SetEntryAt(answer.errorIndex);
    } catch (...) {
        Variables.Assign(saved);
        throw;
    }
    Variables.Assign(saved);
    if (status != 0)
        raiseStatus(status, failedEntry, answer.note, UsesPrivacy());
    if (notWritten)
        throw *notWritten;
    Notice = answer.note;
    // Only with readBack are the echoed values stored, through TakeRow.
    return readBack ? TakeRow(answer, 0, nullptr) : false;
}

void DiDARURequest::WriteAsync(Callback callback, void *userData, bool takeValues, const QString &selection,
                               const ValueSource *valueSource)
{
    if (!Active)
        return;
    // Preparation runs now and the list is restored before sending; the Written copy keeps what
    // was sent for a read-back after a time-out.
    const DiDARUVarList saved(Variables);
    SnmpTarget target;
    std::vector<Varbind> pdu;
    std::shared_ptr<Written> written;
    try {
        PrepareWrite(selection, valueSource);
        target = BuildTarget();
        pdu = BuildPdu(PduKind::Set);
        written = KeepWritten(target, pdu);
    } catch (...) {
        Variables.Assign(saved);
        throw;
    }
    Variables.Assign(saved);
    SendAsync(PduKind::Set, sentOnce(target), std::move(pdu), takeValues, std::move(callback), userData, 0, 0,
              std::move(written));
}

void DiDARURequest::SendAsync(PduKind kind, const SnmpTarget &target, std::vector<Varbind> pdu, bool takeValues,
                              Callback callback, void *userData, int repetitions, int resumes,
                              std::shared_ptr<Written> written)
{
    // The engine's callback holds the context; the request keeps only weak pointers to it,
    // dropping expired ones before adding.
    auto context = std::make_shared<AnswerContext>(AnswerContext{
        this, takeValues, std::move(callback), userData, {kind, target, pdu, repetitions}, resumes, std::move(written)});
    const int status = openEngine().Send(
        kind, target, pdu,
        [context](const SnmpAnswer &answer) {
            if (context->request)
                context->request->OnAnswer(*context, answer);
        },
        repetitions);
    // A failed send raises before Outstanding is counted, so nothing waits for an answer that will
    // not come.
    if (status != 0)
        raiseStatus(status);
    std::erase_if(m_contexts, [](const std::weak_ptr<AnswerContext> &w) { return w.expired(); });
    m_contexts.push_back(context);
    ++Outstanding;
}

void DiDARURequest::OnAnswer(AnswerContext &context, const SnmpAnswer &answer)
{
    // Counted before the callback, which may destroy the request.
    --Outstanding;
    // A closed session or a request being destroyed gets no callback.
    if (answer.status == EngineStatus::SessionClosed || m_destroying)
        return;
    // The order matters: read-backs and time-out resends come first, then GETBULK answers, then an
    // SNMPv1 get that names a missing object is asked again without it, and only then is the
    // outcome reported.
    if (FollowUp(context, answer))
        return;
    if (context.sent.kind == PduKind::GetBulk && TakeBulkAnswer(context, answer))
        return;
    if (context.sent.kind == PduKind::Get && TranslateStatus(answer.status).first == CodeNoSuchName &&
        MarkAbsent(answer.errorIndex)) {
        AskAgain(context);
        return;
    }
    DiDARUError error = outcomeOf(answer, UsesPrivacy());
    if (context.sent.kind == PduKind::Set && error.Code == 0 && context.written)
        if (const std::optional<DiDARUException> e = CheckWritten(context.sent.pdu, context.written->entries, answer)) {
            error.Code = e->Code();
            error.Message = e->Message();
        }
    const bool table = Variables.IsTable();
    // A row is taken on success when values are wanted, and for a table on noSuchName, which
    // TakeStep treats as the SNMPv1 end of the walk.
    if ((error.Code == 0 && context.takeValues) || (error.Code == CodeNoSuchName && table)) {
        error.Finished = false;
        try {
            TakeRow(answer, error.Code, &error);
        } catch (const DiDARUException &e) {
            endWith(error, e);
        }
    } else {
        error.Finished = true;
    }
    context.callback(context.userData, error, Variables);
}

// Returns true when it has dealt with the answer. A read-back answer is settled and reported as
// finished; a time-out of a write starts the read-back; a time-out of a table step is sent again
// up to WalkResumes times. A send that raises is reported through the callback.
bool DiDARURequest::FollowUp(AnswerContext &context, const SnmpAnswer &answer)
{
    const SentExchange &sent = context.sent;
    try {
        if (context.written && context.written->readingBack) {
            SnmpAnswer outcome = WriteOutcome(*context.written, answer);
            DiDARUError error = outcomeOf(outcome, UsesPrivacy());
            error.Finished = true;
            if (outcome.status == 0 && context.takeValues) {
                try {
                    TakeRow(outcome, 0, nullptr);
                } catch (const DiDARUException &e) {
                    endWith(error, e);
                }
            }
            context.callback(context.userData, error, Variables);
            return true;
        }
        if (answer.status != EngineStatus::Timeout || !Active)
            return false;
        if (context.written) {
            context.written->readingBack = true;
            SendAsync(PduKind::Get, context.written->readTarget, namesOf(sent.pdu), context.takeValues,
                      context.callback, context.userData, 0, 0, context.written);
            return true;
        }
        if (!Variables.IsTable() || context.resumes >= WalkResumes)
            return false;
        SendAsync(sent.kind, sent.target, sent.pdu, context.takeValues, context.callback, context.userData,
                  sent.repetitions, context.resumes + 1);
        return true;
    } catch (const DiDARUException &e) {
        DiDARUError error;
        endWith(error, e);
        context.callback(context.userData, error, Variables);
        return true;
    }
}

// Returns false only for an error status that is not a refusal, so OnAnswer reports it. A refusal
// or tooBig is handled here with a smaller GETBULK or a get-next of the same names.
bool DiDARURequest::TakeBulkAnswer(AnswerContext &context, const SnmpAnswer &answer)
{
    const SentExchange &bulk = context.sent;
    if (answer.status == 0 && m_bulk.Take(answer, bulk.pdu, bulk.repetitions)) {
        LearnAnswerSize(bulk.target, answer, bulk.pdu.size(), bulk.repetitions);
        DeliverBulkSteps(context.callback, context.userData, *m_bulk.StepFor(bulk.pdu));
        return true;
    }
    if (answer.status != 0 && !refusesBulk(answer.status))
        return false;
    const int smaller = answer.status == EngineStatus::TooBig ? SmallerRepetitions(bulk.repetitions) : 0;
    try {
        if (smaller > 0) {
            SendAsync(PduKind::GetBulk, bulk.target, bulk.pdu, context.takeValues, context.callback,
                      context.userData, smaller);
        } else {
            // The same step again with get-next, and so the rest of the walk.
            m_bulkRefused = true;
            SendAsync(PduKind::GetNext, bulk.target, bulk.pdu, context.takeValues, context.callback,
                      context.userData);
        }
    } catch (const DiDARUException &e) {
        DiDARUError error;
        endWith(error, e);
        context.callback(context.userData, error, Variables);
    }
    return true;
}

void DiDARURequest::DeliverBulkSteps(Callback callback, void *userData, SnmpAnswer step)
{
    m_deliveringBulk = true;
    // Runs however the loop ends. If a callback parked a step and then threw, that step's count in
    // Outstanding is taken back, since it will not be delivered.
    const auto delivered = qScopeGuard([this] {
        m_deliveringBulk = false;
        if (m_deferred) // a callback asked for a step and then threw
            --Outstanding;
        m_deferred.reset();
    });
    for (;;) {
        DiDARUError error = outcomeOf(step); // a step has no status of its own
        try {
            TakeBulkStep(step, &error);
        } catch (const DiDARUException &e) {
            endWith(error, e);
        }
        callback(userData, error, Variables);
        // A callback that asked for the next step left it in m_deferred; it is delivered in the
        // next round, with its own callback and user data.
        if (!m_deferred)
            return; // the walk ended, stopped, or started anew
        --Outstanding;
        callback = std::move(m_deferred->callback);
        userData = m_deferred->userData;
        step = std::move(m_deferred->step);
        m_deferred.reset();
    }
}

bool DiDARURequest::TakeBulkStep(const SnmpAnswer &step, DiDARUError *asyncError)
{
    // The chains are dropped when the step stores no row or throws, since the walk then ends or
    // starts over; they are kept only after a row.
    auto dropRest = qScopeGuard([this] { m_bulk.Clear(); });
    const bool row = TakeRow(step, 0, asyncError);
    if (row)
        dropRest.dismiss();
    return row;
}

bool DiDARURequest::TakeRow(const SnmpAnswer &answer, int code, DiDARUError *asyncError)
{
    const bool row = TakeStep(answer, code, asyncError);
    // A table step that stores no row and has no error marks as absent the columns that gave
    // nothing in this walk.
    if (!row && Variables.IsTable() && (!asyncError || asyncError->Code == 0))
        MarkAbsentColumns();
    return row;
}

// For example, with readable columns A, B and C, where only A and C have a highest name, B is
// marked absent. When no column gave a row, as for an empty table, nothing is marked.
void DiDARURequest::MarkAbsentColumns()
{
    std::vector<int> empty;
    bool anyRow = false;
    for (int i = 0; i < Variables.Count(); ++i) {
        if (!Variables.IsReadable(i))
            continue;
        if (size_t(i) < m_highestNames.size() && !m_highestNames[size_t(i)].isEmpty())
            anyRow = true;
        else
            empty.push_back(i);
    }
    if (anyRow)
        for (const int i : empty)
            Variables.EntryAt(i).absent = true;
}

bool DiDARURequest::TakeStep(const SnmpAnswer &answer, int code, DiDARUError *asyncError)
{
    int readable = 0;
    int done = 0;
    QString rowIndex;
    if (m_highestNames.size() < size_t(Variables.Count()))
        m_highestNames.resize(size_t(Variables.Count()));
    // Pass 1: which varbind answers each readable entry, and whether its
    // column is done. A column that ended at a hole restarts from the row
    // key; it must still move past the last name it gave in this walk.
    std::vector<const Varbind *> answered(size_t(Variables.Count()), nullptr);
    // p pairs the answer's varbinds, in order, with the entries asked.
    size_t p = 0;
    for (int i = 0; i < Variables.Count(); ++i) {
        if (!AskedInGet(i))
            continue;
        ++readable;
        if (p >= answer.varbinds.size()) {
            // Fewer varbinds than asked for: a broken answer.
            const auto [c, message] = TranslateStatus(EngineStatus::InvalidPdu);
            throw DiDARUException(c, message);
        }
        const Varbind &vb = answer.varbinds[p++];
        const VarEntry &entry = Variables.EntryAt(i);
        if (code == CodeNoSuchName) {
            // SNMPv1 end of a walk: the agent echoes the names it was asked.
            const bool ended = entry.currentName == vb.name;
            // A synchronous read ends when the agent echoes the name it was asked and raises
            // otherwise. An asynchronous one sets code 0 for an echo and marks the error finished
            // either way.
            if (!asyncError) {
                if (ended)
                    return false;
                raiseStatus(2);
            }
            if (ended)
                std::tie(asyncError->Code, asyncError->Message) = TranslateStatus(0);
            asyncError->Finished = true;
            return false;
        }
        const QString column = ColumnName(i);
        const QString &highest = m_highestNames[size_t(i)];
        // The name to move past is the highest one this column gave in the walk, else its current
        // name, else the column itself.
        const QString previous = !highest.isEmpty() ? highest : entry.currentName.isEmpty() ? column : entry.currentName;
        if (IsColumnDone(column, previous, vb.name)) {
            ++done;
            continue;
        }
        answered[size_t(i)] = &vb;
        // The row is the lowest index any live column returned: a column
        // whose next name lies beyond it has a hole in this row.
        const QString index = vb.name.size() > column.size() ? vb.name.mid(column.size() + 1) : QString();
        // For example, when columns return rows 7.1 and 8, row 7.1 is taken, and the column at 8
        // has a hole there.
        if (rowIndex.isEmpty() || (Variables.IsTable() && ValueText::CompareOids(index, rowIndex) < 0))
            rowIndex = index;
    }
    // The index of the row taken before, from its keys as pass 2 finds them;
    // none before a first row. Only a done column asks again from it.
    QString previousRow;
    if (done > 0 && Variables.IsTable()) {
        try {
            // The keys still hold the row taken before, because pass 2 has not decoded the new
            // one; if they cannot be encoded, the index stays empty and the column asks again from
            // its start.
            previousRow = EncodeRowIndex();
        } catch (const DiDARUException &) {
        }
    }
    // Pass 2: store the columns of that row; the others show no value in it.
    for (int i = 0; i < Variables.Count(); ++i) {
        if (!AskedInGet(i))
            continue;
        VarEntry &entry = Variables.EntryAt(i);
        const QString column = ColumnName(i);
        const Varbind *vb = answered[size_t(i)];
        const bool inRow = vb && (!Variables.IsTable() || vb->name.mid(column.size() + 1) == rowIndex);
        if (!inRow) {
            entry.value = QString::fromLatin1(NotDoneMarker);
            // Done: ask again from the row before; a hole: from this row.
            const QString &from = vb ? rowIndex : previousRow;
            // For example, a done column with row 7 before it asks again from "col.7"; a column
            // with a hole at row 7.1 asks from "col.7.1", so it gives its row 8 again at the next
            // step.
            entry.currentName = from.isEmpty() ? column : column + QLatin1Char('.') + from;
            continue;
        }
        StoreValue(i, *vb);
        // Only scalar entries whose answer is noSuchObject or noSuchInstance are marked absent.
        entry.absent = !Variables.IsTable() && isNoSuch(vb->type);
        entry.currentName = vb->name;
        m_highestNames[size_t(i)] = vb->name;
    }
    // A row is stored when at least one readable column was not done. The asynchronous outcome is
    // finished when no row was stored or the list is not a table.
    const bool rowStored = readable > done;
    if (asyncError)
        asyncError->Finished = !rowStored || !Variables.IsTable();
    if (!rowStored)
        return false;
    if (Variables.IsTable())
        DecodeRowIndex(rowIndex);
    for (int i = 0; i < Variables.Count(); ++i)
        ApplyConversion(i, true);
    // True only for a table row, so that a scalar read is not stepped further.
    return Variables.IsTable();
}

void DiDARURequest::AskAgain(AnswerContext &context)
{
    try {
        // The get is built again, so the entries just marked absent are left out.
        SendAsync(PduKind::Get, BuildTarget(), BuildPdu(PduKind::Get), context.takeValues, context.callback,
                  context.userData);
    } catch (const DiDARUException &e) {
        DiDARUError error;
        endWith(error, e);
        context.callback(context.userData, error, Variables);
    }
}

bool DiDARURequest::AskedInGet(int i) const
{
    return Variables.IsReadable(i) && !Variables.EntryAt(i).absent;
}

// errorIndex counts asked entries from 1: with entries 0, 2 and 3 asked, index 2 marks entry 2.
// Returns true only when some entry is still asked; a table list is never marked.
bool DiDARURequest::MarkAbsent(int errorIndex)
{
    if (Variables.IsTable())
        return false;
    int position = 0;
    for (int i = 0; i < Variables.Count(); ++i)
        if (AskedInGet(i) && ++position == errorIndex) {
            Variables.EntryAt(i).absent = true;
            // Nothing left to ask: the read fails as the switch answered it.
            for (int j = 0; j < Variables.Count(); ++j)
                if (AskedInGet(j))
                    return true;
            return false;
        }
    return false;
}

std::vector<int> DiDARURequest::SetEntries() const
{
    std::vector<int> entries;
    for (int i = 0; i < Variables.Count(); ++i)
        if (SentInSet(i))
            entries.push_back(i);
    return entries;
}

std::optional<DiDARUException> DiDARURequest::CheckWritten(const std::vector<Varbind> &written,
                                                           const std::vector<int> &entries,
                                                           const SnmpAnswer &answer) const
{
    const auto mismatch = setAnswerMismatch(written, answer);
    if (!mismatch)
        return std::nullopt;
    const auto [position, code] = *mismatch;
    // A position past the entries gives entry -1 and an empty label.
    const int entry = size_t(position) < entries.size() ? entries[size_t(position)] : -1;
    const QString label = entry >= 0 ? Variables.EntryAt(entry).label : QString();
    // The label of the entry replaces "[LABEL]" in the message template chosen by the code.
    DiDARUException error(code, LayerMessages.At(-code - 500).replace(QLatin1String("[LABEL]"), label));
    error.SetVarIndex(entry);
    return error;
}

bool DiDARURequest::SentInSet(int i) const
{
    if (IsTableKind(Variables.Kind) && i < Variables.KeyCount)
        return false; // keys travel in the instance of the other columns
    return Variables.IsWritable(i) && !Variables.EntryAt(i).absent;
}

int DiDARURequest::SetEntryAt(int errorIndex) const
{
    int position = 0;
    for (int i = 0; i < Variables.Count(); ++i)
        if (SentInSet(i) && ++position == errorIndex)
            return i;
    return -1;
}

bool DiDARURequest::IsColumnDone(const QString &columnName, const QString &previousName, const QString &returnedName)
{
    if (!Variables.IsTable())
        return false;
    // Inside the column only when the name continues it by whole
    // sub-identifiers, and only when it moved forward: an agent that repeats
    // or goes back ends the column instead of looping.
    if (!ValueText::OidInSubtree(returnedName, columnName))
        return true;
    return ValueText::CompareOids(returnedName, previousName) <= 0;
}

QString DiDARURequest::EncodeRowIndex()
{
    QStringList parts;
    // Keys whose encoding is empty are left out, and the others are joined with dots.
    for (int i = 0; i < Variables.KeyCount && i < Variables.Count(); ++i) {
        const QString part = EncodeIndexValue(i);
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1Char('.'));
}

void DiDARURequest::DecodeRowIndex(const QString &indexText)
{
    QString rest = indexText;
    // Each key takes its part of the index from the front of rest; an index that runs out before
    // the last key raises BadKeyCount, and anything left after the last key is ignored.
    for (int i = 0; i < Variables.KeyCount; ++i) {
        if (rest.isEmpty() || i >= Variables.Count())
            throw LayerError(LayerCode::BadKeyCount);
        // A key that is not read gets its current name from the whole row index.
        if (!Variables.IsReadable(i))
            Variables.EntryAt(i).currentName = ColumnName(i) + QLatin1Char('.') + indexText;
        rest = DecodeIndexValue(i, rest);
    }
}

QString DiDARURequest::DecodeIndexValue(int entry, const QString &indexText)
{
    // Only the last key can be implied.
    const bool lastImplied = entry + 1 == Variables.KeyCount && Variables.IsImpliedIndex(entry);
    return ValueCodec::DecodeIndexValue(Variables.EntryAt(entry), indexText, lastImplied);
}

QString DiDARURequest::EncodeIndexValue(int entry)
{
    const bool lastImplied = entry + 1 == Variables.KeyCount && Variables.IsImpliedIndex(entry);
    return ValueCodec::EncodeIndexValue(Variables.EntryAt(entry), lastImplied);
}

void DiDARURequest::StoreValue(int entry, const Varbind &vb)
{
    ValueCodec::StoreValue(Variables.EntryAt(entry), vb);
}

void DiDARURequest::LoadValue(int entry, Varbind &vb)
{
    // LoadValue returns a whole new varbind, so the name is kept aside and put back.
    const QString name = vb.name;
    vb = ValueCodec::LoadValue(Variables.EntryAt(entry));
    vb.name = name;
}

QString DiDARURequest::SubstituteValues(const QString &expression, bool quoteTexts, QChar marker)
{
    QString text = expression;
    // Each marker followed by digits is replaced by the value of the entry with that number, and
    // the search starts again from the beginning of the text. For example, "#1+2" with entry 1 an
    // integer holding 5 gives "5+2".
    for (int at = text.indexOf(marker); at >= 0; at = text.indexOf(marker)) {
        int end = at + 1;
        while (end < text.size() && text[end].isDigit())
            ++end;
        const int n = text.mid(at + 1, end - at - 1).toInt();
        text.remove(at, end - at);
        if (n < 0 || n >= Variables.Count())
            throw LayerError(LayerCode::BadSyntaxInExpression);
        const VarEntry &entry = Variables.EntryAt(n);
        // An entry with options has its label turned back into the value it stands for.
        const QString value = entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
        if (value == QLatin1String(NullMarker))
            throw LayerError(LayerCode::NullInExpression);
        QString inserted;
        switch (entry.syntax) {
        case boolean: case bool8: case bool16:
            inserted = value == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case integer: case counter: case guage: case counter64: case uinteger: case double_:
        case int8: case uint8: case int16: case uint16:
            inserted = value;
            break;
        case timeticks:
            // Time ticks text is converted to a number, and 0 is used when it does not parse.
            inserted = QString::number(ValueText::TextToTimeTicks(value).value_or(0));
            break;
        case bcdatetime:
            inserted = ValueText::RealToText(ValueText::DateTimeTextToDays(value).value_or(0));
            break;
        default:
            if (!quoteTexts)
                throw LayerError(LayerCode::BadSyntaxInExpression);
            inserted = QLatin1Char('"') + value + QLatin1Char('"');
        }
        text.insert(at, inserted);
    }
    return text;
}

void DiDARURequest::ApplyConversion(int entry, bool received)
{
    // No list of this console carries a conversion expression.
    const VarEntry &e = Variables.EntryAt(entry);
    // Any nonempty expression raises, so a list that carries one fails in PrepareWrite or after a
    // row is stored.
    const QString &expression = received ? e.receiveConversion : e.sendConversion;
    if (!expression.isEmpty())
        throw LayerError(LayerCode::BadSyntaxInExpression);
}

// Only an empty filter matches.
bool DiDARURequest::MatchesFilter(const QString &text)
{
    // No list of this console carries a row filter.
    return text.isEmpty();
}

} // namespace qsr
