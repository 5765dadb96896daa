#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

class QSocketNotifier;

namespace qsr {

// The event pump: lets the engine deliver answers and time-outs on the
// user-interface thread, every 20 ms and as soon as the socket is readable.
// Steps never nest: a step started from inside another returns at once.
class SnmpEventProcessor : public QObject {
    Q_OBJECT
public:
    static SnmpEventProcessor &instance();

    void Enable();
    void Disable();
    bool isEnabled() const { return m_enabled; }

    void step();

private:
    SnmpEventProcessor();
    ~SnmpEventProcessor() override;
    void watchSocket();

    bool m_enabled = false;
    bool m_inStep = false;
    QTimer m_timer;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace qsr
