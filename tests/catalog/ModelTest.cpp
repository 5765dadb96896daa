/*
 * Checks the model catalog. PortCountOf accepts only whole model keys, in any letter case, and
 * gives 0 for anything else. Each ModelTable row shows its key with a hyphen after the family
 * letters.
 */
#include "catalog/tables/Model.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

TEST(Model, PortCountOfLooksUpWholeNamesInAnyCase)
{
    // Near misses give 0: a hyphenated name, a key cut short, a trailing space or the empty
    // string.
    const std::pair<const char *, int> cases[] = {
        {"QSR7110F", 10}, {"qsr7110f", 10}, {"QSR7110FL", 10}, {"QSR7116", 16}, {"qvr7126", 26},
        {"QSR-7110F", 0}, {"QSR7110", 0},   {"QSR7110F ", 0},  {"", 0},
    };
    for (const auto &[name, ports] : cases)
        EXPECT_EQ(PortCountOf(QLatin1String(name)), ports) << name;
    EXPECT_EQ(PortCountOf(QLatin1String(ModelKey)), 10);
}

TEST(Model, DisplayFormsHaveAHyphenAfterTheFamily)
{
    ASSERT_EQ(ModelTable().size(), 10u);
    for (const ModelRow &m : ModelTable())
        EXPECT_EQ(QLatin1String(m.displayName), QLatin1String(m.key).left(3) + QLatin1Char('-') + QLatin1String(m.key).mid(3));
    EXPECT_STREQ(ModelTable()[0].displayName, ModelName);
}

} // namespace
