#pragma once

#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "tests/support/SimulatorFixture.h"
#include "tests/support/SnmpdAgent.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>

namespace qsr::test {

// The program code of the DiDARUException f throws; 0 when it throws none.
int ErrorCodeOf(const std::function<void()> &f);

// The text values of a list's entries.
QStringList ValuesOf(const DiDARUVarList &list);

// Reads through the event pump, as a window does: a table step by step to
// its end, a scalar list once. Returns every successful row (a table's
// closing step excluded); last receives the final outcome.
std::vector<QStringList> WalkAsync(DiDARURequest &r, DiDARUError *last = nullptr);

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

    static inline TempDir *bootDir = nullptr;
    static inline SimulatorFixture *sim = nullptr;
};

} // namespace qsr::test
