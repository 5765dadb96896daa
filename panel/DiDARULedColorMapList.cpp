/*
 * Holds a key-to-colour list copied from a terminated static table and looks colours up by key.
 * The four front-panel maps are built here from three tables, with different blink masks.
 */
#include "panel/DiDARULedColorMapList.h"

namespace qsr {

DiDARULedColorMapList::DiDARULedColorMapList(const LedColorRow *table, uint8_t valueMask, uint8_t blinkMask,
                                             LedColor offColor, LedColor missingColor)
    : ValueMask(valueMask), BlinkMask(blinkMask), OffColor(offColor), MissingColor(missingColor)
{
    AddEntries(table);
}

void DiDARULedColorMapList::AddEntries(const LedColorRow *table)
{
    // Copies rows up to the colour -1 terminator, and a null table adds nothing. Keys are cut to
    // one byte.
    for (const LedColorRow *row = table; row && row->color != -1; ++row)
        Entries.push_back({uint8_t(row->key), LedColor(row->color)});
}

int DiDARULedColorMapList::IndexOf(uint8_t key) const
{
    for (size_t i = 0; i < Entries.size(); ++i)
        if (Entries[i].key == key)
            return int(i);
    return -1;
}

LedColor DiDARULedColorMapList::ColorOf(uint8_t key) const
{
    const int i = IndexOf(key);
    // A key with no entry gives black, not OffColor or MissingColor.
    return i < 0 ? LedBlack : Entries[size_t(i)].color;
}

namespace {

// Keys 0 to 5; the maps differ in keys 2 and 3. Keys 6 and 7 stay black.
const LedColorRow GreenGreenColors[] = {
    {0, LedWhite}, {1, LedWhite}, {2, LedGreen}, {3, LedGreen}, {4, LedBlue}, {5, LedRed}, {0, -1},
};
const LedColorRow WhiteGreenColors[] = {
    {0, LedWhite}, {1, LedWhite}, {2, LedWhite}, {3, LedGreen}, {4, LedBlue}, {5, LedRed}, {0, -1},
};
const LedColorRow GreenWhiteColors[] = {
    {0, LedWhite}, {1, LedWhite}, {2, LedGreen}, {3, LedWhite}, {4, LedBlue}, {5, LedRed}, {0, -1},
};

} // namespace

// All four maps take the colour from the low three bits. A and B blink on bit 7, C on bit 3 and D
// on bit 2. Example: 0x82 through LedMapA is key 2, green and blinking.
const DiDARULedColorMapList LedMapA(GreenGreenColors, 0x07, 0x80, LedBlack, LedWhite);
const DiDARULedColorMapList LedMapB(WhiteGreenColors, 0x07, 0x80, LedBlack, LedWhite);
const DiDARULedColorMapList LedMapC(GreenWhiteColors, 0x07, 0x08, LedBlack, LedWhite);
const DiDARULedColorMapList LedMapD(WhiteGreenColors, 0x07, 0x04, LedBlack, LedWhite);

} // namespace qsr
