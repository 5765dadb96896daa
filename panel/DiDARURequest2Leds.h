#pragma once

#include "binding/DiDARURequest2Controls.h"
#include "panel/LedBank.h"
#include "panel/LedShape.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class QFrame;

namespace qsr {

// The binding of the front-panel LEDs: reads its variable list every poll
// period (skipping a tick while the previous read is outstanding), decodes one
// byte of a status value per LED and repaints the LEDs every 60 ms so that
// blinking LEDs flash after each value. The timers and the LED shapes belong
// to the owner.
class DiDARURequest2Leds : public DiDARURequest2Controls {
public:
    static constexpr int BlinkInterval = 60; // ms

    explicit DiDARURequest2Leds(QWidget *owner);
    ~DiDARURequest2Leds() override;

    // An LED showing byte bytePosition of variable varIndex through map; it starts dark.
    void AddLed(int varIndex, int bytePosition, const DiDARULedColorMapList &map, LedShape *shape);
    // One rectangle LED per position of the comma-separated list, in a row on
    // panel: left firstLeft + i × (gap + width), top 1.
    void AddLedGroup(int varIndex, const QString &positions, const DiDARULedColorMapList &map, QFrame *panel,
                     int firstLeft, int gap, int width, int height);

    // Polls every period hundredths of a second and reads once at once. A
    // failure of that first read turns the LEDs off and is raised; the poll
    // timer keeps running.
    void StartPolling(int period);
    void StopPolling();
    void SetAllOff();
    // One repaint step: the shapes take the colours of the LED bank.
    void PaintLeds();

    LedBank &Bank() { return m_bank; }
    int LedCount() const { return int(m_shapes.size()); }
    LedShape *Shape(int i) const { return m_shapes[size_t(i)]; }
    QTimer *PollTimer() const { return m_pollTimer; }
    QTimer *BlinkTimer() const { return m_blinkTimer; }

protected:
    void RowReceived() override;
    void ReadFailed(const DiDARUError &error) override;

private:
    void OnPollTimer();
    // Paints every shape in the colour the bank shows for its LED.
    void ShowColors();
    // Variable i's value octets, its text taken back through its option list.
    QByteArray ValueOctets(int varIndex) const;

    LedBank m_bank;
    std::vector<QPointer<LedShape>> m_shapes;
    QPointer<QTimer> m_pollTimer;
    QPointer<QTimer> m_blinkTimer;
    QObject m_timerContext; // the timers' handlers go with the binding
};

} // namespace qsr
