/*
 * Drives the SNMP engine from the Qt event loop. A 20 ms timer and a read notifier on the engine's
 * socket both call Step, which runs ProcessPendingEvents once and uses m_inStep to refuse nesting.
 * While enabled, each step looks for the socket again, so Enable may run before the engine has
 * one. WaitWhileBusy spins the event loop for callers that must wait for answers, but not while a
 * handler is being run.
 */
#include "snmp/SnmpEventProcessor.h"

#include "snmp/SnmpEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSocketNotifier>

namespace qsr {

bool InsidePumpStep()
{
    const SnmpEngine *engine = SnmpEngine::Instance();
    return engine && engine->Delivering();
}

bool WaitWhileBusy(const std::function<bool()> &busy, int limitMs)
{
    // Inside a pump step ProcessPendingEvents returns at once, so processing events could deliver
    // nothing; the current state is reported without waiting.
    if (InsidePumpStep())
        return !busy();
    const QDeadlineTimer deadline(limitMs);
    // Events are processed in slices of at most 20 ms between checks of busy() and the deadline.
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !busy();
}

SnmpEventProcessor &SnmpEventProcessor::Instance()
{
    static SnmpEventProcessor pump;
    return pump;
}

SnmpEventProcessor::SnmpEventProcessor()
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &SnmpEventProcessor::Step);
}

SnmpEventProcessor::~SnmpEventProcessor()
{
    Disable();
}

void SnmpEventProcessor::Enable()
{
    m_enabled = true;
    m_timer.start();
    WatchSocket();
}

void SnmpEventProcessor::Disable()
{
    m_enabled = false;
    m_timer.stop();
    m_notifier.reset();
}

void SnmpEventProcessor::WatchSocket()
{
    SnmpEngine *engine = SnmpEngine::Instance();
    const int fd = engine ? engine->Socket() : -1;
    // Without an engine socket nothing is watched; the same socket keeps its notifier, and a
    // different one replaces it.
    if (fd < 0 || (m_notifier && m_notifier->socket() == fd))
        return;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SnmpEventProcessor::Step);
}

void SnmpEventProcessor::Step()
{
    SnmpEngine *engine = SnmpEngine::Instance();
    if (!engine)
        return;
    if (m_inStep) {
        // Called from inside a step (a handler pumping events): the socket
        // waits until the outer step is done, so it does not fire in vain.
        if (m_notifier)
            m_notifier->setEnabled(false);
        return;
    }
    m_inStep = true;
    {
        // The guard clears m_inStep even when ProcessPendingEvents throws, so later steps are not
        // refused for good.
        const auto stepDone = qScopeGuard([this] { m_inStep = false; });
        engine->ProcessPendingEvents();
    }
    // A notifier disabled by a nested call is switched back on here, after WatchSocket has picked
    // up a socket that appeared or changed meanwhile.
    if (m_enabled) {
        WatchSocket();
        if (m_notifier && !m_notifier->isEnabled())
            m_notifier->setEnabled(true);
    }
}

} // namespace qsr
