/*
 * Connects the LED bank to the request machinery. Rows that arrive become per-variable octets that
 * the bank decodes, and read failures darken every LED. Two owner-parented timers drive the
 * polling and the blink repaint. ShowColors pushes each change in the bank to the shapes.
 */
#include "panel/DiDARURequest2Leds.h"

#include "binding/ValueConversions.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxNumList.h"
#include "snmp/KxOptionList.h"

#include <QFrame>

namespace qsr {

DiDARURequest2Leds::DiDARURequest2Leds(QWidget *owner)
    : DiDARURequest2Controls(owner), m_pollTimer(new QTimer(owner)), m_blinkTimer(new QTimer(owner))
{
    // m_timerContext is the connection context, so the handlers are dropped when the binding goes,
    // even though the timers live on with the owner.
    QObject::connect(m_pollTimer, &QTimer::timeout, &m_timerContext, [this] { OnPollTimer(); });
    QObject::connect(m_blinkTimer, &QTimer::timeout, &m_timerContext, [this] { PaintLeds(); });
    m_blinkTimer->start(BlinkInterval);
}

DiDARURequest2Leds::~DiDARURequest2Leds()
{
    StopPolling();
}

void DiDARURequest2Leds::AddLed(int varIndex, int bytePosition, const DiDARULedColorMapList &map, LedShape *shape)
{
    m_bank.AddLed(varIndex, bytePosition, map);
    m_shapes.emplace_back(shape);
    shape->SetColor(map.OffColor);
    shape->show();
}

void DiDARURequest2Leds::AddLedGroup(int varIndex, const QString &positions, const DiDARULedColorMapList &map,
                                     QFrame *panel, int firstLeft, int gap, int width, int height)
{
    KxIntList list;
    list.Separator = QLatin1Char(',');
    list.Parse(positions);
    for (int i = 0; i < list.Count(); ++i) {
        auto *shape = new LedShape(panel);
        shape->setGeometry(firstLeft + i * (gap + width), 1, width, height);
        shape->show();
        AddLed(varIndex, list.ItemAt(i), map, shape);
    }
    panel->setFrameShape(QFrame::NoFrame);
}

void DiDARURequest2Leds::StartPolling(int period)
{
    // period is in hundredths of a second, so 50 gives 500 ms. The timer starts before the first
    // read and keeps running if that read throws.
    m_pollTimer->start(period * 10);
    try {
        Read();
    } catch (const DiDARUException &) {
        SetAllOff();
        throw;
    }
}

void DiDARURequest2Leds::StopPolling()
{
    // The timers belong to the owner and may already be deleted, hence the QPointer checks.
    if (m_pollTimer)
        m_pollTimer->stop();
    if (m_blinkTimer)
        m_blinkTimer->stop();
    SetAllOff();
}

void DiDARURequest2Leds::SetAllOff()
{
    m_bank.SetAllOff();
    ShowColors();
}

void DiDARURequest2Leds::PaintLeds()
{
    m_bank.Paint();
    ShowColors();
}

void DiDARURequest2Leds::ShowColors()
{
    for (int i = 0; i < LedCount(); ++i)
        if (LedShape *shape = m_shapes[size_t(i)]) {
            shape->SetColor(m_bank.Shown(i));
            shape->show();
        }
}

void DiDARURequest2Leds::RowReceived()
{
    std::vector<QByteArray> octets;
    for (int i = 0; i < Request.Variables.Count(); ++i)
        octets.push_back(ValueOctets(i));
    m_bank.ValueArrived(octets);
    ShowColors();
}

void DiDARURequest2Leds::ReadFailed(const DiDARUError &error)
{
    SetAllOff();
    ShowStatus(error.Message);
}

void DiDARURequest2Leds::OnPollTimer()
{
    if (Busy())
        return; // the previous poll's answer is still to come
    try {
        Read();
    } catch (const DiDARUException &e) {
        SetAllOff();
        ShowStatus(e.Message());
    }
}

QByteArray DiDARURequest2Leds::ValueOctets(int varIndex) const
{
    const VarEntry &entry = Request.Variables.EntryAt(varIndex);
    // Option labels are mapped back to value text before the syntax conversion, so the bank gets
    // raw status bytes.
    const QString text = entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
    return ValueConversions::TextToValue(text, entry.syntax);
}

} // namespace qsr
