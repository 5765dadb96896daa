#pragma once

#include "snmp/ErrorCatalog.h"
#include "testbed/SimulatorFixture.h"
#include "testbed/SnmpdAgent.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>

namespace qsr::test {

// The program code of the DiDARUException f throws; 0 when it throws none.
int ErrorCodeOf(const std::function<void()> &f);

// A suite with the process's SNMP session open (its boot counter in a
// temporary directory) and a private snmpd running; each test starts with
// the session records aimed at it over SNMPv2c.
class SnmpdSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static inline TempDir *bootDir = nullptr;
    static inline SnmpdAgent *agent = nullptr;
};

// The same with the switch simulator as the agent.
class SimulatorSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The lines of a walk of a column (dotted, with or without the leading
    // "."), "<instance suffix> <value>", through net-snmp's snmpwalk.
    static QStringList walk(const QString &column);
    // The value of one instance through snmpget; empty when it has none.
    static QString get(const QString &name);
    // An octet string's value in upper-case hexadecimal without separators.
    static QString hex(const QString &name);
    // Writes through snmpset: triples of name, type letter and value.
    static void set(const QStringList &triples);

    static inline TempDir *bootDir = nullptr;
    static inline SimulatorFixture *sim = nullptr;
};

} // namespace qsr::test
