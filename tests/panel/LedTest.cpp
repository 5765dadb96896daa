/*
 * Tests the LED decoding stack. DecodeLed turns one byte of a status value into a colour and blink
 * flag through one of the maps A to D. DiDARULedColorMapList is built from row tables. LedBank
 * holds LEDs bound to a variable and byte position; it takes each arriving value and, on each
 * Paint, advances any blinking. The bank tests call Paint by hand so that blink ticks can be
 * counted exactly.
 */
#include "panel/DiDARULedColorMapList.h"
#include "panel/LedBank.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qsr;

namespace {

TEST(LedColorMap, DecodesStatusBytes)
{
    struct Case {
        const char *map;
        const DiDARULedColorMapList &list;
        QByteArray octets;
        int position;
        LedColor color;
        bool blinking;
    };
    // With 21 bytes the positions run from 0 to 20, so position 21 is one past the end.
    const QByteArray status21(21, '\x03');
    // A position past the end of the value, or an empty value, decodes to steady white. The same
    // byte can decode differently by map: 0x02 is green under A and C but white under B, and 0x83
    // blinks under A and B but is steady under D.
    const Case cases[] = {
        {"A", LedMapA, "\x83", 0, LedGreen, true},
        {"A", LedMapA, "\x03", 0, LedGreen, false},
        {"A", LedMapA, "\x06", 0, LedBlack, false},
        {"A", LedMapA, "\x07", 0, LedBlack, false},
        {"A", LedMapA, QByteArray(1, '\0'), 0, LedWhite, false},
        {"A", LedMapA, "\x01", 0, LedWhite, false},
        {"A", LedMapA, "\x02", 0, LedGreen, false},
        {"A", LedMapA, "\x84", 0, LedBlue, true},
        {"A", LedMapA, "\x0d", 0, LedRed, false},
        {"B", LedMapB, "\x02", 0, LedWhite, false},
        {"B", LedMapB, "\x83", 0, LedGreen, true},
        {"C", LedMapC, "\x02", 0, LedGreen, false},
        {"C", LedMapC, "\x0b", 0, LedWhite, true},
        {"C", LedMapC, "\x82", 0, LedGreen, false},
        {"D", LedMapD, "\x04", 0, LedBlue, true},
        {"D", LedMapD, "\x05", 0, LedRed, true},
        {"D", LedMapD, "\x03", 0, LedGreen, false},
        {"D", LedMapD, "\x83", 0, LedGreen, false},
        {"byte 21 of 21 bytes", LedMapA, status21, 21, LedWhite, false},
        {"byte 20 of 21 bytes", LedMapA, status21, 20, LedGreen, false},
        {"empty value", LedMapD, QByteArray(), 0, LedWhite, false},
        {"position of another byte", LedMapA, QByteArray("\x03\x85", 2), 1, LedRed, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.map) + " " + c.octets.toHex().toStdString() + " @" + std::to_string(c.position));
        const LedState s = DecodeLed(c.octets, c.position, c.list);
        EXPECT_EQ(s.color, c.color);
        EXPECT_EQ(s.blinking, c.blinking);
    }
}

TEST(LedColorMap, BuildsFromStaticTables)
{
    // A table ends at its first row whose colour is -1, so this table yields no entries, and
    // ColorOf falls back to black.
    const LedColorRow empty[] = {{3, -1}};
    const DiDARULedColorMapList none(empty, 0x07, 0x80, LedBlack, LedWhite);
    EXPECT_TRUE(none.Entries.empty());
    EXPECT_EQ(none.ColorOf(3), LedBlack);

    // The first row of a key wins; keys compare as one byte.
    const LedColorRow twice[] = {{2, int32_t(LedRed)}, {2, int32_t(LedBlue)}, {0x105, int32_t(LedGreen)}, {9, -1}};
    DiDARULedColorMapList map(twice, 0x07, 0x80, LedBlack, LedWhite);
    // IndexOf gives the entry index of the first matching row, and -1 for a key with no row, which
    // includes the terminator's key.
    EXPECT_EQ(map.IndexOf(2), 0);
    EXPECT_EQ(map.ColorOf(2), LedRed);
    EXPECT_EQ(map.ColorOf(5), LedGreen);
    EXPECT_EQ(map.IndexOf(9), -1);
    // AddEntries appends without dropping duplicates, so three rows from each pass give 6 entries.
    map.AddEntries(twice);
    EXPECT_EQ(map.Entries.size(), 6u);
    // After Clear every lookup falls back to black again.
    map.Clear();
    EXPECT_EQ(map.ColorOf(2), LedBlack);
}

// Colours shown after each step: the value, then blink ticks.
std::vector<LedColor> shownAfter(LedBank &bank, int led, int ticks)
{
    // The first element is the colour before any Paint, so n ticks give n + 1 colours.
    std::vector<LedColor> shown{bank.Shown(led)};
    for (int i = 0; i < ticks; ++i) {
        bank.Paint();
        shown.push_back(bank.Shown(led));
    }
    return shown;
}

TEST(LedBank, BlinksForSevenRepaintsAfterAValueThenStaysLit)
{
    LedBank bank;
    // AddLed takes a value index, a byte position and a map, and returns the LED's index. Every
    // LED is black until a value arrives.
    const int blinking = bank.AddLed(0, 0, LedMapA);
    const int steady = bank.AddLed(0, 1, LedMapA);
    const int black = bank.AddLed(0, 2, LedMapA);
    EXPECT_EQ(bank.Shown(blinking), LedBlack);

    // Under map A the three bytes decode to blinking green, steady green and black, one byte for
    // each of the three LEDs.
    const std::vector<QByteArray> value = {QByteArray("\x83\x03\x86", 3)};
    bank.ValueArrived(value);
    constexpr LedColor G = LedGreen, K = LedBlack;
    // The LED is green at once. Paints one to six alternate black and green, ending on green, and
    // it stays green after that.
    EXPECT_EQ(shownAfter(bank, blinking, 9), (std::vector<LedColor>{G, K, G, K, G, K, G, G, G, G}));
    EXPECT_EQ(shownAfter(bank, steady, 2), (std::vector<LedColor>{G, G, G}));
    EXPECT_EQ(shownAfter(bank, black, 2), (std::vector<LedColor>{K, K, K}));

    // The next value starts blinking again from what the LED shows.
    bank.ValueArrived(value);
    // Right after the repeated value the LED reads black, and then it alternates with each Paint.
    EXPECT_EQ(shownAfter(bank, blinking, 2), (std::vector<LedColor>{K, G, K}));
}

TEST(LedBank, CountsRepaintsOnlyWhileSomethingBlinks)
{
    LedBank bank;
    bank.AddLed(0, 0, LedMapA);
    const std::vector<QByteArray> steady = {QByteArray("\x03")};
    bank.ValueArrived(steady);
    bank.Paint();
    // BlinkCount stays 0 for a steady value and is 2 after a single Paint of a blinking one.
    EXPECT_EQ(bank.BlinkCount, 0);
    const std::vector<QByteArray> blinking = {QByteArray("\x83")};
    bank.ValueArrived(blinking);
    bank.Paint();
    EXPECT_EQ(bank.BlinkCount, 2);
}

TEST(LedBank, FailedReadsAndShortValues)
{
    LedBank bank;
    bank.AddLed(0, 0, LedMapA);
    // Byte 21 lies past the end of the 21-byte value, so that LED shows white.
    bank.AddLed(0, 21, LedMapB);
    // The value list has only variable 0, so an LED bound to variable 1 also shows white.
    bank.AddLed(1, 0, LedMapA); // a variable the value does not hold
    const std::vector<QByteArray> value = {QByteArray(21, '\x84')};
    bank.ValueArrived(value);
    EXPECT_EQ(bank.Shown(0), LedBlue);
    EXPECT_EQ(bank.Shown(1), LedWhite);
    EXPECT_EQ(bank.Shown(2), LedWhite);

    // SetAllOff makes every LED black and stops blinking. A later Paint does not relight it; only
    // the next value does.
    bank.SetAllOff();
    for (int i = 0; i < bank.Count(); ++i) {
        EXPECT_EQ(bank.Shown(i), LedBlack);
        EXPECT_FALSE(bank.At(i).state.blinking);
    }
    bank.Paint();
    EXPECT_EQ(bank.Shown(0), LedBlack);

    bank.ValueArrived(value);
    EXPECT_EQ(bank.Shown(0), LedBlue);
}

} // namespace
