/*
 * Checks WriteEffect::Shows, which decides whether a write took effect from the written text, the
 * text read back, and whether the read gave a value at all. A plain value must read back equal.
 * Row-status commands count as shown when the row reaches the state they lead to, and destroy and
 * invalid count as shown when the row is gone.
 */
#include "snmp/WriteEffect.h"

#include <gtest/gtest.h>

using namespace qsr;

// What a read after a write shows when the write took effect.
TEST(WriteEffectTest, ReadShowsTheValueOrTheStateTheCommandLeadsTo)
{
    struct Case {
        const char *written, *read;
        bool readHasValue, shows;
    };
    const Case cases[] = {
        {"forty", "forty", true, true},
        {"forty", "fourty", true, false},
        {"", "", false, false}, // nothing to read is not the empty text
        {"createAndGo", "active", true, true},
        {"createAndGo", "notInService", true, false},
        {"createAndGo", "", false, false},
        {"createAndWait", "notReady", true, true},
        {"createAndWait", "notInService", true, true},
        {"destroy", "", false, true},
        {"destroy", "active", true, false},
        {"createRequest", "underCreation", true, true},
        {"invalid", "", false, true},
        {"active", "active", true, true},
        {"notInService", "active", true, false},
    };
    // The streamed texts name the failing case.
    for (const Case &c : cases)
        EXPECT_EQ(WriteEffect::Shows(QLatin1String(c.written), QLatin1String(c.read), c.readHasValue), c.shows)
            << c.written << " / " << c.read;
}
