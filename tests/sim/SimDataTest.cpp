// The simulator's data against the console's variable tables, and the index
// encodings it serves rows under. No network.
#include "catalog/tables/VariableTables.h"
#include "sim/IndexCodec.h"
#include "sim/ScalarNode.h"
#include "sim/TableNode.h"
#include "sim/SimData.h"
#include "sim/StoreBuilder.h"
#include "sim/TriggerActions.h"
#include "sim/VlanTables.h"
#include "snmp/SnmpCodes.h"

#include <gtest/gtest.h>

using namespace qsr;
using namespace qsr::sim;

// Every console table is served as the registry describes it: scalars as
// scalars, the columns of a table under rows of the table's key count.
TEST(SimData, EveryConsoleTableIsServedWithItsKeyCount)
{
    MibStore store;
    StoreBuilder builder(store);
    builder.addTables(AllVariableTables());
    builder.addTables(SimulatorTables());
    for (const VariableTable &table : AllVariableTables()) {
        for (int i = table.keyCount; i < DefinitionCount(table.definitions); ++i) {
            const VariableDefinition &d = table.definitions[i];
            const std::optional<Oid> name = parseOid(d.oid);
            ASSERT_TRUE(name && name->size() > 1) << table.name << " " << d.label;
            if (table.keyCount == 0) {
                const MibNode *node = store.nodeFor(*name);
                EXPECT_TRUE(dynamic_cast<const ScalarNode *>(node) && node->root() == *name)
                    << table.name << ": " << d.label << " is not a scalar";
            } else {
                const TableNode *node = store.table(Oid(name->begin(), name->end() - 1));
                ASSERT_NE(node, nullptr) << table.name << ": " << d.label << " is not a column";
                EXPECT_EQ(node->codec().keyCount(), size_t(table.keyCount)) << table.name << ": " << d.label;
            }
        }
    }
}

// Values, rows, holes and triggers that name missing objects or do not fit
// their syntax show up as warnings; the VLAN tables are all there to follow
// each other.
TEST(SimData, StoreBuildsWithoutWarnings)
{
    MibStore store;
    StoreBuilder builder(store);
    builder.addTables(AllVariableTables());
    builder.addTables(SimulatorTables());
    builder.applyData(InitialValues(), Rows(), Holes());
    EXPECT_TRUE(builder.warnings().isEmpty()) << builder.warnings().join(QLatin1Char('\n')).toStdString();
    const TriggerActions triggers(store, Triggers());
    EXPECT_TRUE(triggers.warnings().isEmpty()) << triggers.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(VlanTables(store).valid());
}

TEST(SimData, IndexEncodingsFollowTheKeySyntaxes)
{
    struct Case {
        uint32_t syntax;
        bool implied;
        const char *value;
        const char *subids;
    };
    const Case cases[] = {
        {integer, false, "7", "7"},
        {displaystr, false, "AB", "2.65.66"},
        {displaystr, true, "AB", "65.66"},
        {octetstr, false, "41424344", "4.65.66.67.68"},
        {macaddress, false, "00005E005301", "0.0.94.0.83.1"},
        {ipaddress, false, "10.0.0.1", "10.0.0.1"},
        {objectid, false, "1.3.6", "3.1.3.6"},
        {objectid, true, "1.3.6", "1.3.6"},
        {guage, false, "4094", "4094"},
    };
    for (const Case &c : cases) {
        const IndexCodec codec({{ObjectSyntax(c.syntax, nullptr, QString()), c.implied}});
        const std::optional<SimValue> value = codec.key(0).syntax.parse(QLatin1String(c.value));
        ASSERT_TRUE(value) << c.value;
        const std::optional<Oid> index = codec.encode({*value});
        ASSERT_TRUE(index) << c.value;
        EXPECT_EQ(oidText(*index), c.subids) << c.value;
        const std::optional<std::vector<SimValue>> back = codec.decode(*index);
        ASSERT_TRUE(back) << c.subids;
        EXPECT_EQ(back->front(), *value) << c.subids;
    }
}

TEST(SimData, MalformedIndexesAreRejected)
{
    const IndexCodec integerAndMac({{ObjectSyntax(integer, nullptr, QString()), false},
                                    {ObjectSyntax(macaddress, nullptr, QString()), false}});
    const char *bad[] = {"1.0.0.94.0.83",         // MAC one octet short
                         "1.0.0.94.0.83.1.9",     // one sub-identifier left over
                         "1.0.0.94.0.83.300",     // not an octet
                         "2147483648.0.0.94.0.83.1"}; // beyond INTEGER
    for (const char *index : bad)
        EXPECT_FALSE(integerAndMac.decode(*parseOid(index))) << index;
    EXPECT_FALSE(IndexCodec({{ObjectSyntax(displaystr, nullptr, QString()), false}}).decode({5, 65, 66}));
}
