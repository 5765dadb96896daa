#include "snmp/SnmpEventProcessor.h"

#include "snmp/SnmpEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSocketNotifier>

namespace qsr {

bool InsidePumpStep()
{
    const SnmpEngine *engine = SnmpEngine::instance();
    return engine && engine->delivering();
}

bool WaitWhileBusy(const std::function<bool()> &busy, int limitMs)
{
    if (InsidePumpStep())
        return !busy();
    const QDeadlineTimer deadline(limitMs);
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !busy();
}

SnmpEventProcessor &SnmpEventProcessor::instance()
{
    static SnmpEventProcessor pump;
    return pump;
}

SnmpEventProcessor::SnmpEventProcessor()
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &SnmpEventProcessor::step);
}

SnmpEventProcessor::~SnmpEventProcessor()
{
    Disable();
}

void SnmpEventProcessor::Enable()
{
    m_enabled = true;
    m_timer.start();
    watchSocket();
}

void SnmpEventProcessor::Disable()
{
    m_enabled = false;
    m_timer.stop();
    m_notifier.reset();
}

void SnmpEventProcessor::watchSocket()
{
    SnmpEngine *engine = SnmpEngine::instance();
    const int fd = engine ? engine->socket() : -1;
    if (fd < 0 || (m_notifier && m_notifier->socket() == fd))
        return;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SnmpEventProcessor::step);
}

void SnmpEventProcessor::step()
{
    SnmpEngine *engine = SnmpEngine::instance();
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
        const auto stepDone = qScopeGuard([this] { m_inStep = false; });
        engine->ProcessPendingEvents();
    }
    if (m_enabled) {
        watchSocket();
        if (m_notifier && !m_notifier->isEnabled())
            m_notifier->setEnabled(true);
    }
}

} // namespace qsr
