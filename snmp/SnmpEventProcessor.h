#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace qsr {

// How long a request, a binding or a window that is being closed waits for
// the answers still to come, in milliseconds.
constexpr int StopWaitMs = 6000;

// True while the engine hands out answers: a handler is running.
bool InsidePumpStep();
// Processes events while busy() holds, for at most limitMs. Inside a pump step
// no answer can arrive, so there it does not wait at all. True when busy() no
// longer holds.
bool WaitWhileBusy(const std::function<bool()> &busy, int limitMs);

// The event pump: lets the engine deliver answers and time-outs on the
// user-interface thread, every 20 ms and as soon as the socket is readable.
// Steps never nest: a step started from inside another returns at once.
class SnmpEventProcessor : public QObject {
    Q_OBJECT
public:
    static SnmpEventProcessor &Instance();

    void Enable();
    void Disable();
    bool IsEnabled() const { return m_enabled; }

    void Step();

private:
    SnmpEventProcessor();
    ~SnmpEventProcessor() override;
    void WatchSocket();

    bool m_enabled = false;
    bool m_inStep = false;
    QTimer m_timer;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace qsr
