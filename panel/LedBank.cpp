/*
 * Keeps each LED's decoded state apart from its painted colour. ValueArrived decodes octets into
 * state. Paint derives the shown colour on each tick, counting blinks in the BlinkCount that all
 * LEDs share.
 */
#include "panel/LedBank.h"

namespace qsr {

LedState DecodeLed(const QByteArray &octets, int bytePosition, const DiDARULedColorMapList &map)
{
    if (bytePosition < 0 || octets.size() <= bytePosition)
        return {map.MissingColor, false};
    const auto b = uint8_t(octets[bytePosition]);
    return {map.ColorOf(b & map.ValueMask), (b & map.BlinkMask) != 0};
}

int LedBank::AddLed(int variableIndex, int bytePosition, const DiDARULedColorMapList &map)
{
    m_leds.push_back({variableIndex, bytePosition, &map, {map.OffColor, false}, map.OffColor});
    return Count() - 1;
}

void LedBank::ValueArrived(std::span<const QByteArray> octets)
{
    BlinkCount = 0;
    for (Led &led : m_leds) {
        // A variable index outside the octets decodes as empty, giving the missing colour.
        const bool known = led.variableIndex >= 0 && size_t(led.variableIndex) < octets.size();
        led.state = DecodeLed(known ? octets[size_t(led.variableIndex)] : QByteArray(), led.bytePosition, *led.map);
    }
    Paint();
}

void LedBank::Paint()
{
    bool anyBlinking = false;
    for (Led &led : m_leds) {
        if (!led.state.blinking) {
            led.shown = led.state.color;
            continue;
        }
        anyBlinking = true;
        // A blinking LED flips between lit and dark until BlinkCount passes BlinkLimit. With limit
        // 6, counts 0 to 6 alternate, and from 7 on the LED stays lit.
        const bool light = led.shown == led.map->OffColor || BlinkLimit < BlinkCount;
        led.shown = light ? led.state.color : led.map->OffColor;
    }
    if (anyBlinking)
        ++BlinkCount;
}

void LedBank::SetAllOff()
{
    for (Led &led : m_leds) {
        led.state = {led.map->OffColor, false};
        led.shown = led.map->OffColor;
    }
}

} // namespace qsr
