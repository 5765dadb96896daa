#include "snmp/AnswerSizes.h"
#include "snmp/BulkSteps.h"
#include "snmp/DiDARUVarList.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

#define T "1.3.6.1.4.1.32473.999.1.1"

Varbind vb(const QString &name, VbType type = VbType::Integer)
{
    Varbind v;
    v.name = name;
    v.type = type;
    return v;
}

std::vector<Varbind> names(const QStringList &list)
{
    std::vector<Varbind> vbs;
    for (const QString &n : list)
        vbs.push_back(vb(n));
    return vbs;
}

// The names of a step's answer; "none" when the chains do not hold it.
QStringList step(BulkSteps &steps, const QStringList &asked)
{
    const std::optional<SnmpAnswer> a = steps.StepFor(names(asked));
    if (!a)
        return {"none"};
    QStringList result;
    for (const Varbind &v : a->varbinds)
        result << (v.type == VbType::EndOfMibView ? v.name + " end" : v.name);
    return result;
}

TEST(BulkStepsTest, GetNextAnswersComeFromTheChains)
{
    BulkSteps steps;
    // Three repetitions of two columns, the last cut short by the agent.
    ASSERT_TRUE(steps.Take(SnmpAnswer{.varbinds = {vb(T ".2.1"), vb(T ".3.1"), vb(T ".2.2"), vb(T ".3.2"), vb(T ".2.3")}},
                           names({T ".2", T ".3"}), 3));
    EXPECT_EQ(step(steps, {T ".2", T ".3"}), QStringList({T ".2.1", T ".3.1"}));
    EXPECT_EQ(step(steps, {T ".2.1", T ".3.1"}), QStringList({T ".2.2", T ".3.2"}));
    // A column that held back at a hole asks from the row again.
    EXPECT_EQ(step(steps, {T ".2.2", T ".3.1"}), QStringList({T ".2.3", T ".3.2"}));
    EXPECT_EQ(step(steps, {T ".2.2", T ".3.2"}), QStringList({"none"})); // beyond the chain of .3
    EXPECT_EQ(step(steps, {T ".1", T ".3"}), QStringList({"none"}));     // before the chain of .2

    // Past the end of the view every name is followed by the end.
    ASSERT_TRUE(steps.Take(SnmpAnswer{.varbinds = {vb(T ".2.9"), vb(T ".2.9", VbType::EndOfMibView)}}, names({T ".2.8"}), 2));
    EXPECT_EQ(step(steps, {T ".2.8"}), QStringList({T ".2.9"}));
    EXPECT_EQ(step(steps, {T ".2.9"}), QStringList({T ".2.9 end"}));
    EXPECT_EQ(step(steps, {T ".2.99"}), QStringList({T ".2.99 end"}));
}

TEST(BulkStepsTest, AnswersThatCannotBeGetBulkAnswersAreRefused)
{
    struct Case {
        const char *what;
        std::vector<Varbind> varbinds;
    };
    const Case cases[] = {
        {"not one whole repetition", {vb(T ".2.1")}},
        {"more repetitions than asked", {vb(T ".2.1"), vb(T ".3.1"), vb(T ".2.2"), vb(T ".3.2"), vb(T ".2.3"), vb(T ".3.3")}},
        {"a first name that is not after the one asked", {vb(T ".2.1"), vb(T ".2")}},
        {"a first name that goes back", {vb(T ".1.9"), vb(T ".3.1")}},
    };
    for (const Case &c : cases) {
        BulkSteps steps;
        EXPECT_FALSE(steps.Take(SnmpAnswer{.varbinds = c.varbinds}, names({T ".2", T ".3"}), 2)) << c.what;
        EXPECT_TRUE(steps.Empty()) << c.what;
    }
}

TEST(BulkStepsTest, AChainEndsWhereItsNamesStopMovingForward)
{
    struct Case {
        const char *what;
        std::vector<Varbind> varbinds;
    };
    const Case cases[] = {
        {"stands still", {vb(T ".2.1"), vb(T ".3.1"), vb(T ".2.1"), vb(T ".3.2")}},
        {"goes back", {vb(T ".2.1"), vb(T ".3.1"), vb(T ".1.9"), vb(T ".3.2")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BulkSteps steps;
        ASSERT_TRUE(steps.Take(SnmpAnswer{.varbinds = c.varbinds}, names({T ".2", T ".3"}), 2));
        EXPECT_EQ(step(steps, {T ".2", T ".3"}), QStringList({T ".2.1", T ".3.1"}));
        // What follows the name before the faulty one is not known: it is asked again.
        EXPECT_EQ(step(steps, {T ".2.1", T ".3.1"}), QStringList({"none"}));
    }
}

TEST(BulkStepsTest, RepetitionsFillTheOctetsGiven)
{
    const VariableDefinition narrow[] = {
        {T ".1", "Index", integer, notaccess},
        {T ".2", "Value", integer, readonly},
        {},
    };
    const VariableDefinition wide[] = {
        {T ".1", "Address", macaddress, notaccess},
        {T ".2", "Name", displaystr, readonly},
        {T ".3", "Description", displaystr, readonly},
        {T ".4", "Owner", displaystr, readonly},
        {T ".5", "Counter", counter64, readonly},
        {},
    };
    const DiDARUVarList narrowList(narrow, MVT_FMV, 1);
    const DiDARUVarList wideList(wide, MVT_FMV, 1);
    const int many = BulkSteps::Repetitions(narrowList, AnswerSizes::Frame);
    const int few = BulkSteps::Repetitions(wideList, AnswerSizes::Frame);
    EXPECT_GE(many, 40);
    EXPECT_LE(many, 64);
    EXPECT_GE(few, 2);
    EXPECT_LT(few, 10);
    EXPECT_NEAR(BulkSteps::Repetitions(narrowList, AnswerSizes::Largest), many * AnswerSizes::Largest / AnswerSizes::Frame,
                AnswerSizes::Largest / AnswerSizes::Frame);
    EXPECT_EQ(BulkSteps::Repetitions(wideList, 1), 1); // a row too wide for the answer is still asked for
}

} // namespace
