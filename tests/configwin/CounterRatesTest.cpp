/*
 * Tests CounterRates, which keeps the last read of each row by key and turns two reads of a
 * counter column into a per-second rate, and TrafficHistory, which sums those rates into timed
 * points per row and line. Each test feeds reads through Take with a time in milliseconds and then
 * checks Rate, Points or Text. The history is handed the rates object right after that object took
 * a read, so a row has a rate, and a line a point, only from the row's second read on.
 */
#include "configwin/CounterRates.h"
#include "snmp/SnmpCodes.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

TEST(CounterRates, RatesBetweenTwoReads)
{
    // One counter column read twice; perSecond is the expected rate, or nullopt where none can be
    // given.
    struct Case {
        const char *what;
        uint32_t syntax;
        const char *before, *after;
        int64_t ms; // between the reads
        std::optional<double> perSecond;
    };
    // Wraps are undone modulo the counter's width: 2^32 - 4294967000 + 704 = 1000 counts in 1 s,
    // and 2^64 - 18446744073709551516 + 400 = 500 in 1 s. A value above 2^32 - 1 in a 32-bit
    // column, a text that is no number, and a gauge all give no rate.
    const Case cases[] = {
        {"32-bit growth", counter, "1000", "5000", 2000, 2000.0},
        {"unchanged", counter, "77", "77", 1000, 0.0},
        {"32-bit wrap", counter, "4294967000", "704", 1000, 1000.0},
        {"wrap from the top value", counter, "4294967295", "0", 500, 2.0},
        {"64-bit growth beyond 32 bits", counter64, "10000000000", "10500000000", 5000, 100000000.0},
        {"64-bit near the top", counter64, "18446744073709551000", "18446744073709551600", 1000, 600.0},
        {"64-bit wrap", counter64, "18446744073709551516", "400", 1000, 500.0},
        {"a 32-bit counter cannot exceed 32 bits", counter, "1", "4294967296", 1000, std::nullopt},
        {"not a number", counter, "(NULL)", "5", 1000, std::nullopt},
        {"not a counter", guage, "1", "5", 1000, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Column 0 is an integer key column and column 1 the column under test.
        CounterRates rates({integer, c.syntax});
        rates.Take(10000, {{"1", {"1", c.before}}});
        EXPECT_EQ(rates.Rate("1", 1), std::nullopt) << "no rate after one read";
        rates.Take(10000 + c.ms, {{"1", {"1", c.after}}});
        EXPECT_EQ(rates.Rate("1", 1), c.perSecond);
        EXPECT_EQ(rates.Rate("1", 0), std::nullopt) << "the key is no counter";
    }
}

TEST(CounterRates, RowsAreMatchedByKey)
{
    CounterRates rates({counter});
    // Row 2 is in both reads: (260 - 200) / 1 s = 60. Row 1 is missing from the second read and
    // row 3 from the first, so neither has a pair of values.
    rates.Take(0, {{"1", {"100"}}, {"2", {"200"}}});
    rates.Take(1000, {{"2", {"260"}}, {"3", {"5"}}});
    EXPECT_EQ(rates.Rate("2", 0), 60.0);
    EXPECT_EQ(rates.Rate("3", 0), std::nullopt) << "a new row has no rate yet";
    EXPECT_EQ(rates.Rate("1", 0), std::nullopt) << "a row that went has none";
    // A third read at the same time as the second leaves no elapsed time, and then no rate is
    // given.
    rates.Take(1000, {{"2", {"300"}}});
    EXPECT_EQ(rates.Rate("2", 0), std::nullopt) << "no time between the reads";
    // Text shows 2.5 with its decimal but rounds 48210.4 to a whole number.
    EXPECT_EQ(CounterRates::Text(2.5), "2.5/s");
    EXPECT_EQ(CounterRates::Text(48210.4), "48210/s");
}

// At 10 Gbit/s a 32-bit octet counter wraps more than once between reads
// 10 s apart; its 64-bit twin gives the true rate wherever both reads have it.
TEST(CounterRates, ANarrowCounterTakesTheRateOfItsWideTwin)
{
    struct Case {
        const char *what;
        const char *wideBefore, *wideAfter;
        double perSecond; // of the narrow counter
    };
    const Case cases[] = {
        {"the twin in both reads", "5000000000", "17500000000", 1250000000.0},
        {"no twin in the second read", "5000000000", "(NOTDONE)", 100.0},
        {"no twin in the first read", "(NOTDONE)", "17500000000", 100.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument pairs column 1, the 32-bit counter, with column 2, its 64-bit twin.
        // The narrow values grow by 1000 in 10 s, 100/s; the wide ones by 12500000000,
        // 1250000000/s, which the narrow column takes when both reads hold a twin value and
        // otherwise falls back to its own difference.
        CounterRates rates({integer, counter, counter64}, {{1, 2}});
        rates.Take(0, {{"1", {"1", "705032704", c.wideBefore}}});
        rates.Take(10000, {{"1", {"1", "705033704", c.wideAfter}}}); // 1000 more, modulo 2^32
        EXPECT_EQ(rates.Rate("1", 1), c.perSecond);
    }
}

TEST(TrafficHistory, ALineTakesTheFirstSumWhoseCountersAllHaveRates)
{
    enum { Unicast, NonUnicast, Multicast, Broadcast };
    struct Case {
        const char *what;
        QStringList second; // the second read; the first has every counter at 0
        std::optional<double> point;
    };
    const Case cases[] = {
        {"every counter", {"100", "900", "20", "3"}, 123.0},
        {"no multicast counter", {"100", "900", "(NOTDONE)", "3"}, 1000.0},
        {"no non-unicast counter either", {"100", "(NOTDONE)", "(NOTDONE)", "3"}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CounterRates rates({counter, counter, counter, counter});
        // One line with two sums tried in order: unicast + multicast + broadcast, then unicast +
        // non-unicast; the span is 60000 ms. From zeros over 1 s: 100 + 20 + 3 = 123; without
        // multicast, 100 + 900 = 1000; without non-unicast too, neither sum is complete and no
        // point is made.
        TrafficHistory history({{{Unicast, Multicast, Broadcast}, {Unicast, NonUnicast}}}, 60000);
        for (const auto &[ms, read] : {std::pair{0, QStringList{"0", "0", "0", "0"}}, std::pair{1000, c.second}}) {
            rates.Take(ms, {{"1", read}});
            history.Take(ms, rates, {"1"});
        }
        const std::vector<TrafficHistory::Point> &points = history.Points("1", 0);
        EXPECT_EQ(points.empty() ? std::nullopt : std::optional(points.back().value), c.point);
    }
}

TEST(TrafficHistory, LinesSumTheirRatesAndKeepTheirSpan)
{
    CounterRates rates({counter, counter, counter64});
    TrafficHistory history({{{0}}, {{1, 2}}}, 60000);
    int64_t ms = 0;
    const auto read = [&](const char *a, const char *b, const char *c) {
        rates.Take(ms, {{"7", {a, b, c}}});
        history.Take(ms, rates, {"7"});
        ms += 30000;
    };
    read("0", "0", "0");
    EXPECT_TRUE(history.Points("7", 0).empty()) << "no rates yet";
    read("3000", "600", "(NULL)");
    ASSERT_EQ(history.Points("7", 0).size(), 1u);
    EXPECT_EQ(history.Points("7", 0)[0].value, 100.0);
    EXPECT_TRUE(history.Points("7", 1).empty()) << "a line needs all its rates";
    read("6000", "1200", "300");
    read("9000", "1800", "600");
    const std::vector<TrafficHistory::Point> &sums = history.Points("7", 1);
    ASSERT_EQ(sums.size(), 1u) << "the first rate of the third variable came with the fourth read";
    EXPECT_EQ(sums.back().value, 30.0);
    EXPECT_EQ(history.Points("7", 0).size(), 3u);
    // At 120000 ms the point at 30000 is older than the 60000 ms span and goes; the one at exactly
    // 60000 stays.
    read("12000", "2400", "900");
    EXPECT_EQ(history.Points("7", 0).size(), 3u) << "points older than the span go";
    EXPECT_EQ(history.Points("7", 0).front().ms, 60000);
    EXPECT_TRUE(history.Points("8", 0).empty());
}

} // namespace
