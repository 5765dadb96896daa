#pragma once

#include "panel/DiDARULedColorMapList.h"

#include <QByteArray>
#include <span>
#include <vector>

namespace qsr {

// Colour and blink flag of one LED after a status byte.
struct LedState {
    LedColor color;
    bool blinking;
};

// The LED's byte of the status octets through its map: the missing colour when
// the octets are too short, else the colour of the masked key and the blink bits.
LedState DecodeLed(const QByteArray &octets, int bytePosition, const DiDARULedColorMapList &map);

// The LEDs of an LED binding and their blinking, without the shapes and
// timers: after each step, Shown() is the colour each shape is painted in.
class LedBank {
public:
    struct Led {
        int variableIndex; // variable holding the status octets
        int bytePosition;  // this LED's byte in them
        const DiDARULedColorMapList *map;
        LedState state; // from the last decoded byte
        LedColor shown; // colour of the shape
    };

    // Adds a dark LED; returns its index.
    int AddLed(int variableIndex, int bytePosition, const DiDARULedColorMapList &map);

    // A value arrived: octets[i] are the octets of variable i. Restarts the
    // blink count, decodes every LED and repaints.
    void ValueArrived(std::span<const QByteArray> octets);
    // One repaint (the 60 ms tick): a blinking LED flips between its colour
    // and the map's off colour until BlinkLimit repaints after the value, then
    // stays lit.
    void Paint();
    // Every LED dark and steady, as after a failed read.
    void SetAllOff();

    int Count() const { return int(m_leds.size()); }
    const Led &At(int i) const { return m_leds[size_t(i)]; }
    LedColor Shown(int i) const { return m_leds[size_t(i)].shown; }

    int BlinkLimit = 6;
    int BlinkCount = 0; // repaints since the last value, counted while an LED blinks

private:
    std::vector<Led> m_leds;
};

} // namespace qsr
