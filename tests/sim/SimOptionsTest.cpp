#include "sim/SimOptions.h"

#include <gtest/gtest.h>

using qsr::sim::SimOptions;

// The simulator answers on loopback addresses only: its communities and users
// are known to everyone.
TEST(SimOptionsTest, ListensOnLoopbackAddressesOnly)
{
    struct Row {
        QStringList arguments;
        const char *address; // nullptr: refused
    };
    const Row rows[] = {
        {{}, "127.0.0.1"},
        {{QStringLiteral("--address"), QStringLiteral("127.0.0.2")}, "127.0.0.2"},
        {{QStringLiteral("--address"), QStringLiteral("127.200.1.254")}, "127.200.1.254"},
        {{QStringLiteral("--address"), QStringLiteral("192.0.2.1")}, nullptr},
        {{QStringLiteral("--address"), QStringLiteral("0.0.0.0")}, nullptr},
        {{QStringLiteral("--address"), QStringLiteral("127.1")}, nullptr},
        {{QStringLiteral("--address"), QStringLiteral("localhost")}, nullptr},
        {{QStringLiteral("--address"), QStringLiteral("::1")}, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        // Starts at -1, so a parse that fails without setting the status cannot pass the check for
        // 2, and a missing result prints -1.
        int status = -1;
        const std::optional<SimOptions> options =
            SimOptions::parse(QStringList{QStringLiteral("qsr-switch-sim")} + row.arguments, &status);
        if (!row.address) {
            EXPECT_FALSE(options);
            // 2 is the usage-error status, the same code the program-options test expects for an
            // unknown switch.
            EXPECT_EQ(status, 2);
            continue;
        }
        ASSERT_TRUE(options) << status;
        EXPECT_EQ(options->address, QLatin1String(row.address));
    }
}
