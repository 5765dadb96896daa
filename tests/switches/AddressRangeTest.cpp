/*
 * Table-driven check of AddressRange::Parse. Each row gives the input text, and either the
 * expected count with the first and last address, or -1 for input that must be refused.
 */
#include "switches/AddressRange.h"

#include <gtest/gtest.h>

using namespace qsr;

TEST(AddressRangeTest, BlocksAndRanges)
{
    struct Row {
        const char *text;
        int count; // -1: refused
        const char *first;
        const char *last;
    };
    const Row rows[] = {
        {"127.0.0.0/29", 6, "127.0.0.1", "127.0.0.6"}, // without network and broadcast addresses
        {"127.0.0.5/29", 6, "127.0.0.1", "127.0.0.6"}, // any address of the block
        {"10.0.0.0/22", 1022, "10.0.0.1", "10.0.3.254"},
        {"10.0.0.0/31", 2, "10.0.0.0", "10.0.0.1"},
        {"10.0.0.9/32", 1, "10.0.0.9", "10.0.0.9"},
        {"10.0.0.250-10.0.1.5", 12, "10.0.0.250", "10.0.1.5"},
        {"10.0.0.1 \u2013 10.0.0.3", 3, "10.0.0.1", "10.0.0.3"},
        {"10.0.0.7", 1, "10.0.0.7", "10.0.0.7"},
        {"10.0.0.0-10.0.3.255", 1024, "10.0.0.0", "10.0.3.255"},
        {"10.0.0.0/21", -1, "", ""},
        {"10.0.0.0-10.0.4.0", -1, "", ""},
        {"10.0.0.9-10.0.0.1", -1, "", ""},
        {"10.0.0.0/33", -1, "", ""},
        {"10.0.0/24", -1, "", ""},
        {"switch.example.com", -1, "", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        QString error;
        const std::optional<AddressRange> range = AddressRange::Parse(QString::fromUtf8(row.text), &error);
        // A refusal must come with a non-empty error message.
        if (row.count < 0) {
            EXPECT_FALSE(range);
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        ASSERT_TRUE(range) << error.toStdString();
        EXPECT_EQ(range->Count(), row.count);
        // Only the ends are checked, through At(0) and At(Count() - 1).
        EXPECT_EQ(range->At(0), QLatin1String(row.first));
        EXPECT_EQ(range->At(range->Count() - 1), QLatin1String(row.last));
    }
}
