/*
 * Carries out a RestorePlan one step at a time, each step one asynchronous DiDARURequest. Start
 * resets the report and calls Send. Send builds the request from the next step's writes. OnAnswer
 * either records the failure and finishes, or counts the step and queues the next Send on the
 * event loop through m_context. Finish is queued as well: it drops the request, then hands a copy
 * of the report to the Finished callback, which may destroy the run. Cancel only sets a flag that
 * the next Send reads, and RunNow waits for all of this in a local QEventLoop.
 */
#include "snapshot/RestoreRun.h"

#include "snapshot/RestorePlan.h"
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/VariableDefinition.h"

#include <QEventLoop>

namespace qsr {

namespace {

// The writes of a step as one list of instances, each entry naming its own.
DiDARUVarList writeList(const RestoreStep &step)
{
    DiDARUVarList list;
    list.Kind = MVT_SV;
    for (const RestoreWrite &w : step.writes) {
        // The definition goes in as an array followed by an empty definition, and the entry
        // AddDefinitions appended last (Count() - 1) then receives this write's instance name and
        // value text.
        const VariableDefinition one[] = {*w.definition, {}};
        list.AddDefinitions(one);
        VarEntry &entry = list.EntryAt(list.Count() - 1);
        entry.oid = w.name;
        entry.access = readwrite;
        entry.value = w.value;
    }
    return list;
}

QString stepRange(int from, int to)
{
    // stepRange(4, 4) gives "Step 4"; stepRange(1, 3) gives "Steps 1 to 3".
    return from == to ? QStringLiteral("Step %1").arg(from) : QStringLiteral("Steps %1 to %2").arg(from).arg(to);
}

} // namespace

// With total 5, applied 3 and a refusal this yields "Steps 1 to 3 of 5 written. Step 4 refused:
// <error>. Step 5 not written."
QString RestoreRun::Report::Text() const
{
    QStringList parts;
    if (applied > 0)
        parts << QStringLiteral("%1 of %2 written.").arg(stepRange(1, applied)).arg(total);
    else
        parts << QStringLiteral("Nothing written.");
    // next is the first step not taken; a failed step uses it up, so the "not written" range
    // starts after it.
    int next = applied + 1;
    if (failed) {
        parts << (unanswered ? QStringLiteral("Step %1 not answered: it may or may not have been written (%2).")
                             : QStringLiteral("Step %1 refused: %2."))
                     .arg(next)
                     .arg(error);
        ++next;
    } else if (cancelled && next <= total) {
        parts << QStringLiteral("Cancelled.");
    }
    if (next <= total)
        parts << QStringLiteral("%1 not written.").arg(stepRange(next, total));
    return parts.join(QLatin1Char(' '));
}

RestoreRun::RestoreRun(const RestorePlan &plan) : m_plan(plan)
{
}

RestoreRun::~RestoreRun() = default;

RestoreRun::Report RestoreRun::RunNow(const RestorePlan &plan)
{
    RestoreRun run(plan);
    Report report;
    QEventLoop loop;
    // Finish always goes through a queued call, even when Send fails at once, so loop.quit() can
    // only run after loop.exec() has begun.
    run.Start({}, [&](const Report &r) {
        report = r;
        loop.quit();
    });
    loop.exec();
    return report;
}

void RestoreRun::Start(Progress progress, Finished finished)
{
    m_progress = std::move(progress);
    m_finished = std::move(finished);
    // The report and the cancel flag are reset, so a second Start begins again from step 1.
    m_report = Report{};
    m_report.total = int(m_plan.Steps().size());
    m_cancelled = false;
    Send();
}

void RestoreRun::Send()
{
    // Progress is reported before every request and once more at the end, when applied equals
    // total.
    if (m_progress)
        m_progress(m_report.applied, m_report.total);
    if (m_cancelled || m_report.applied == m_report.total) {
        // A cancel that arrives after the last step was answered is not reported as a
        // cancellation.
        m_report.cancelled = m_cancelled && m_report.applied < m_report.total;
        Finish();
        return;
    }
    // Assigning a new request destroys the previous one; this is only done from the queued Send,
    // after that request's answer has returned.
    m_request = std::make_unique<DiDARURequest>();
    m_request->Variables = writeList(m_plan.Steps()[size_t(m_report.applied)]);
    try {
        m_request->WriteAsync([this](void *, const DiDARUError &error, DiDARUVarList &) { OnAnswer(error); },
                              nullptr, false);
    } catch (const DiDARUException &e) {
        // A request that throws before it is sent counts as refused, not unanswered, and its
        // message becomes the report's error.
        m_report.failed = true;
        m_report.error = e.Message();
        Finish();
    }
}

void RestoreRun::OnAnswer(const DiDARUError &error)
{
    if (error.Code != 0) {
        m_report.failed = true;
        // Only a timeout marks the step as unanswered; Text then says it may or may not have been
        // written.
        m_report.unanswered = error.Code == CodeTimeout;
        m_report.error = error.Message;
        const RestoreStep &step = m_plan.Steps()[size_t(m_report.applied)];
        // ErrorIndex counts the step's writes from 1. With an index of 2, writes[1] is named, as
        // ", at <label> <instance>". An index of 0 or one out of range adds nothing.
        if (error.ErrorIndex > 0 && size_t(error.ErrorIndex) <= step.writes.size()) {
            const RestoreWrite &refused = step.writes[size_t(error.ErrorIndex - 1)];
            m_report.error += QStringLiteral(", at %1 %2")
                                  .arg(QString::fromLatin1(refused.definition->label).trimmed(), refused.name);
        }
        Finish();
        return;
    }
    ++m_report.applied;
    // The next request goes from the event loop: this one is still answering.
    QMetaObject::invokeMethod(&m_context, [this] { Send(); }, Qt::QueuedConnection);
}

void RestoreRun::Finish()
{
    // The callback is moved into a local and the member is cleared, so it runs once. The report is
    // copied, so both stay valid if the callback destroys the run.
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            // The request is released first, so Running() is already false when the callback looks
            // at the run.
            m_request.reset();
            const Finished finished = std::move(m_finished);
            m_finished = nullptr;
            const Report report = m_report;
            if (finished)
                finished(report); // may destroy the run
        },
        Qt::QueuedConnection);
}

} // namespace qsr
