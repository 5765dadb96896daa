#include "binding/DiDARURequest2Controls.h"

#include "binding/ProgramMessage.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEventProcessor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <optional>
#include <utility>

namespace qsr {

namespace {

QString okText() { return LayerMessages.At(0); }

// "hh:nn:ss ampm": the 12-hour clock with the locale's AM or PM designator.
QString clockText(const QTime &time)
{
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QLocale locale;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? locale.amText() : locale.pmText());
}

// Counts a blocking operation for Busy while it runs, whatever way it ends.
class BlockingScope {
public:
    explicit BlockingScope(int &count) : m_count(count) { ++m_count; }
    ~BlockingScope() { --m_count; }

private:
    int &m_count;
};

// Frees a binding once no handler and no blocking exchange of it is running.
void deleteWhenIdle(DiDARURequest2Controls *binding)
{
    if (InsidePumpStep() || binding->InBlockingExchange())
        QTimer::singleShot(20, QCoreApplication::instance(), [binding] { deleteWhenIdle(binding); });
    else
        delete binding;
}

} // namespace

bool StopAndWait(DiDARURequest2Controls &binding, int limitMs)
{
    binding.Request.Active = false;
    // Only an answer still on its way can end the busy state; an exchange the
    // session dropped (closed with answers outstanding) never will.
    WaitWhileBusy([&binding] { return binding.Busy() && binding.Request.Outstanding > 0; }, limitMs);
    return !binding.Busy();
}

void ReleaseBinding(std::unique_ptr<DiDARURequest2Controls> binding, int limitMs)
{
    if (!binding)
        return;
    if (StopAndWait(*binding, limitMs) && !InsidePumpStep())
        binding.reset();
    else
        deleteWhenIdle(binding.release());
}

DiDARURequest2Controls::DiDARURequest2Controls(QWidget *owner) : m_owner(owner)
{
}

// The request's destructor waits for outstanding answers; it hands none of
// them to this binding any more.
DiDARURequest2Controls::~DiDARURequest2Controls() = default;

void DiDARURequest2Controls::CancelRead()
{
    ++m_walk;
    m_reading = m_walkPending = m_dropAhead = false;
}

void DiDARURequest2Controls::Abandon()
{
    CancelRead();
    Request.Active = false;
    m_abandoned = true;
}

bool DiDARURequest2Controls::Busy() const
{
    return m_reading || m_readExchanges > 0 || m_writeExchanges > 0 || m_blocking > 0;
}

QString DiDARURequest2Controls::StatusLine(int kind, const QString &listName, const QString &outcome,
                                           const QTime &time)
{
    QString line = StatusTemplates.At(kind);
    const qsizetype error = line.indexOf(QLatin1String("[ERROR]"));
    const qsizetype varList = line.indexOf(QLatin1String("[VARLIST]"));
    if (listName.isEmpty() && error >= 0 && error <= varList)
        // Drops everything from after "[ERROR]" to the end of "[VARLIST]": " Request:[VARLIST]".
        line.remove(error + 7, varList - error + 2);
    else
        line.replace(QLatin1String("[VARLIST]"), listName);
    line.replace(QLatin1String("[ERROR]"), outcome);
    line.replace(QLatin1String("[TIME]"), clockText(time));
    return line;
}

QString DiDARURequest2Controls::NamedMessage(const DiDARUException &error) const
{
    const int i = error.VarIndex();
    if (i < 0 || i >= Request.Variables.Count())
        return error.Message();
    return Request.Variables.EntryAt(i).label + QStringLiteral(": ") + error.Message();
}

QString DiDARURequest2Controls::ReadOutcome(int absentCount)
{
    if (absentCount <= 0)
        return okText();
    return QStringLiteral("%1. %2 %3 not on this switch")
        .arg(okText())
        .arg(absentCount)
        .arg(absentCount == 1 ? QLatin1String("object") : QLatin1String("objects"));
}

void DiDARURequest2Controls::WatchValuesRead(QObject *context, std::function<void(bool read)> watcher)
{
    watcher(m_valuesRead);
    m_readWatchers.emplace_back(context, std::move(watcher));
}

void DiDARURequest2Controls::EnableWhenRead(QWidget *control)
{
    WatchValuesRead(control, [control](bool read) { control->setEnabled(read); });
}

void DiDARURequest2Controls::SetValuesRead(bool read)
{
    m_valuesRead = read;
    ShowValuesRead(read);
    std::erase_if(m_readWatchers, [](const auto &watcher) { return !watcher.first; });
    // A watcher may add another; the copy keeps the loop safe.
    const auto watchers = m_readWatchers;
    for (const auto &[context, watcher] : watchers)
        if (context)
            watcher(read);
}

void DiDARURequest2Controls::ReadFailedNow(const DiDARUError &error)
{
    SetValuesRead(false);
    ReadFailed(error);
}

QString DiDARURequest2Controls::OneLine(const QString &message)
{
    return QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

void DiDARURequest2Controls::ShowStatus(const QString &text)
{
    QObject *target = m_statusTarget;
    if (!target)
        return;
    // The message's first line goes into the template; further lines follow
    // it, in a memo on lines of their own.
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    QString line = StatusLine(LastKind, Request.Variables.Name, text.left(lineBreak), QTime::currentTime());
    if (lineBreak >= 0)
        line += text.mid(lineBreak);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
        memo->appendPlainText(line);
    else if (auto *bar = qobject_cast<QStatusBar *>(target))
        bar->showMessage(OneLine(line));
    else if (auto *panel = qobject_cast<QLabel *>(target))
        panel->setText(OneLine(line));
}

void DiDARURequest2Controls::ReportMessage(const QString &message)
{
    if (m_statusTarget)
        ShowStatus(message);
    else
        ShowProgramMessage(m_owner, message);
}

void DiDARURequest2Controls::ReadFailed(const DiDARUError &error)
{
    LastKind = 0;
    ReportMessage(error.Message);
}

void DiDARURequest2Controls::WriteFailed(const DiDARUError &error)
{
    LastKind = 1;
    ReportMessage(error.Message);
}

void DiDARURequest2Controls::Read()
{
    LastKind = 0;
    BeforeRead();
    ++m_walk; // abandons any older walk of this binding
    if (RequestMode == rmBlocking) {
        m_reading = m_walkPending = false;
        ReadBlocking();
        return;
    }
    m_reading = true;
    if (m_readExchanges > 0) {
        // The abandoned walk's answer is still on its way; start once it is in.
        m_walkPending = true;
        return;
    }
    StartWalk();
}

void DiDARURequest2Controls::ReadBlocking()
{
    try {
        BlockingScope scope(m_blocking);
        if (Request.Variables.IsTable()) {
            for (bool row = Request.ReadNow(true); row; row = Request.ReadNow(false))
                if (Request.RowAccepted())
                    RowReceived();
        } else {
            Request.ReadNow(true);
            if (Request.RowAccepted())
                RowReceived();
        }
        AfterRead();
    } catch (...) {
        SetValuesRead(false);
        throw;
    }
    SetValuesRead(true);
    if (m_statusTarget)
        ShowStatus(WithNote(ReadOutcome(Request.Variables.AbsentCount()), Request.Notice));
}

void DiDARURequest2Controls::StartWalk()
{
    m_walkPending = false;
    m_dropAhead = false;
    if (!Request.Active) {
        m_reading = false;
        return;
    }
    try {
        SendReadStep(true);
    } catch (...) {
        m_reading = false;
        SetValuesRead(false);
        throw;
    }
}

void DiDARURequest2Controls::SendReadStep(bool first)
{
    const uint64_t walk = m_walk;
    Request.ReadAsync([this, walk](void *, const DiDARUError &outcome, DiDARUVarList &) { OnReadAnswer(walk, outcome); },
                      this, first);
    ++m_readExchanges;
}

void DiDARURequest2Controls::OnReadAnswer(uint64_t walk, const DiDARUError &outcome)
{
    --m_readExchanges;
    if (walk == m_walk) {
        HandleReadOutcome(walk, outcome);
        return;
    }
    // An abandoned walk: its answer is dropped.
    if (m_walkPending && m_readExchanges == 0) {
        try {
            StartWalk();
        } catch (const DiDARUException &e) {
            LastKind = 0;
            ReportMessage(e.Message());
        }
    }
}

void DiDARURequest2Controls::HandleReadOutcome(uint64_t walk, const DiDARUError &outcome)
{
    try {
        if (outcome.Code != 0) {
            m_dropAhead = false;
            m_reading = false;
            ReadFailedNow(outcome);
            if (OnGetDone)
                OnGetDone(*this, outcome);
            return;
        }
        if (std::exchange(m_dropAhead, false)) {
            // Asked for before the walk was stopped while showing the row before.
            DiDARUError end;
            end.Finished = true;
            FinishRead(end);
            return;
        }
        const bool table = Request.Variables.IsTable();
        // The agent looks up the next row while this one is shown; a step
        // that cannot be sent ends the walk after the row.
        bool more = table && !outcome.Finished && Request.Active;
        std::optional<DiDARUException> unsent;
        if (more) {
            try {
                SendReadStep(false);
            } catch (const DiDARUException &e) {
                unsent = e;
                more = false;
            }
        }
        if (!(table && outcome.Finished) && Request.RowAccepted())
            RowReceived();
        if (walk != m_walk) // a newer read began while the row was shown
            return;
        if (unsent)
            throw *unsent;
        if (!more)
            FinishRead(outcome);
        else if (!Request.Active) // stopped while the row was shown: it was the last
            m_dropAhead = true;
    } catch (const DiDARUException &e) {
        if (walk != m_walk)
            return;
        ++m_walk; // the step asked for ahead ends nothing more
        m_reading = false;
        DiDARUError failure;
        failure.Code = e.Code();
        failure.Message = e.Message();
        ReadFailedNow(failure);
    }
}

void DiDARURequest2Controls::FinishRead(const DiDARUError &outcome)
{
    AfterRead();
    m_reading = false;
    SetValuesRead(true);
    if (!m_statusTarget)
        return;
    LastKind = 0;
    // The outcome's message is "Ok" with what the exchange found out beyond it.
    QString text = outcome.Message.isEmpty() ? okText() : outcome.Message;
    if (text.startsWith(okText()))
        text.replace(0, okText().size(), ReadOutcome(Request.Variables.AbsentCount()));
    ShowStatus(text);
    if (OnGetDone)
        OnGetDone(*this, outcome);
}

void DiDARURequest2Controls::Write(bool refreshAfter, bool collect)
{
    LastKind = 1;
    RefreshAfterSet = refreshAfter;
    BeforeWrite();
    if (collect)
        CollectValues();
    if (RequestMode == rmBlocking) {
        WriteBlocking();
        return;
    }
    if (!Request.Active)
        return;
    Request.WriteAsync([this](void *, const DiDARUError &outcome, DiDARUVarList &) { OnWriteAnswer(outcome); }, this,
                       false);
    ++m_writeExchanges;
}

void DiDARURequest2Controls::WriteBlocking()
{
    {
        BlockingScope scope(m_blocking);
        Request.WriteNow(false);
        AfterWrite();
    }
    if (m_statusTarget)
        ShowStatus(WithNote(okText(), Request.Notice));
    if (Request.Variables.IsTable() && RefreshAfterSet)
        Read();
}

void DiDARURequest2Controls::OnWriteAnswer(const DiDARUError &outcome)
{
    --m_writeExchanges;
    if (m_abandoned)
        return;
    try {
        LastKind = 1;
        if (outcome.Code != 0) {
            WriteFailed(outcome);
            if (OnSetDone)
                OnSetDone(*this, outcome);
            return;
        }
        AfterWrite();
        LastKind = 1;
        if (m_statusTarget)
            ShowStatus(outcome.Message.isEmpty() ? okText() : outcome.Message);
        if (OnSetDone)
            OnSetDone(*this, outcome);
        if (Request.Variables.IsTable() && RefreshAfterSet)
            Read();
    } catch (const DiDARUException &e) {
        ReportMessage(e.Message());
    }
}

} // namespace qsr
