#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace qsr {

// The event pump: lets the engine deliver answers and time-outs on the
// user-interface thread, every 20 ms and as soon as the socket is readable.
// Steps never nest.
class SnmpEventProcessor : public QObject {
    Q_OBJECT
public:
    static SnmpEventProcessor &instance();

    void Enable();
    void Disable();
    bool isEnabled() const { return m_timer.isActive(); }

    // One step of the pump; a call from inside a step returns at once.
    void step();

private:
    SnmpEventProcessor();
    void watchSocket();

    QTimer m_timer;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_inStep = false;
};

} // namespace qsr
