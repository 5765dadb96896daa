#include "snmp/SnmpEventProcessor.h"

#include "snmp/SnmpEngine.h"

#include <QSocketNotifier>

namespace qsr {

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
    // Neither the tick nor the socket can start a step while one runs.
    m_timer.stop();
    if (m_notifier)
        m_notifier->setEnabled(false);
    engine->ProcessPendingEvents();
    if (m_enabled) {
        m_timer.start();
        watchSocket();
        if (m_notifier)
            m_notifier->setEnabled(true);
    }
}

} // namespace qsr
