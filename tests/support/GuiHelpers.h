#pragma once

#include "snmp/SnmpEventProcessor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace qsr::test {

// Runs act on the next modal window that opens (a dialog or message box),
// from inside its own loop, but never from inside a step of the SNMP event
// pump (a row handler pumping events): answers could not arrive while act
// waits there. Gives up after timeoutMs; deleting the returned timer stops
// the wait sooner (a caller whose act refers to its own locals and that may
// see no window at all must, before it returns).
inline QPointer<QTimer> WhenModal(std::function<void(QWidget *)> act, int timeoutMs = 20000)
{
    // Owned by the application: one still waiting when the tests end is freed.
    auto *timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act, timeoutMs] {
        QWidget *modal = InsidePumpStep() ? nullptr : QApplication::activeModalWidget();
        if (!modal && clock.elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(modal);
    });
    timer->start(20);
    return timer;
}

// Processes events until done() holds or timeoutMs passed; returns done().
inline bool WaitFor(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace qsr::test
