#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qsr {

// A colour as the panel keeps it: 0x00BBGGRR.
using LedColor = uint32_t;

inline constexpr LedColor LedBlack = 0x00000000;
inline constexpr LedColor LedWhite = 0x00FFFFFF;
inline constexpr LedColor LedGreen = 0x0000FF00;
inline constexpr LedColor LedBlue = 0x00FF0000;
inline constexpr LedColor LedRed = 0x000000FF;

// One row of a static colour table; a table ends with a row whose colour is -1.
struct LedColorRow {
    int32_t key;
    int32_t color;
};

// Turns an LED status byte into a colour and a blink flag.
class DiDARULedColorMapList {
public:
    struct Entry {
        uint8_t key;
        LedColor color;
    };

    DiDARULedColorMapList(const LedColorRow *table, uint8_t valueMask, uint8_t blinkMask, LedColor offColor,
                          LedColor missingColor);

    // Appends a copy of every row before the terminator.
    void AddEntries(const LedColorRow *table);
    // Index of the first entry with this key, or -1.
    int IndexOf(uint8_t key) const;
    // Colour of the first entry with this key, or black.
    LedColor ColorOf(uint8_t key) const;
    void Clear() { Entries.clear(); }

    uint8_t ValueMask;     // bits of the status byte that select the colour
    uint8_t BlinkMask;     // any of these bits set: the LED blinks
    LedColor OffColor;     // dark LED: resting, dark blink phase, failed read
    LedColor MissingColor; // the value has no byte for the LED
    std::vector<Entry> Entries;
};

// The four maps of the front panel.
extern const DiDARULedColorMapList LedMapA;
extern const DiDARULedColorMapList LedMapB;
extern const DiDARULedColorMapList LedMapC;
extern const DiDARULedColorMapList LedMapD;

} // namespace qsr
