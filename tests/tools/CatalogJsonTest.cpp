#include "catalog-dump/VariableJson.h"
#include "snmp/KxOptionList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

const KxOptionList Levels{{1, "noAuthNoPriv"}, {3, "authPriv"}};
const KxOptionList Masks{{{"80", "Port 1"}}, KxOptionList::TextValues};

const VariableDefinition Fixture[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name ", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.12.1.3.1.5", "Level", integer, readwrite, &Levels},
    {"", "Mask", octetstr, writeonly | hidden, &Masks},
    {"1.3.6.1.4.1.1", "Ratio", double_, readonly | 0x80},
    {},
};

QJsonArray parsed(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

TEST(CatalogJson, WritesEveryRecordWithNamesAndOptions)
{
    const QJsonArray expected = parsed(R"([
        {"index": 0, "oid": "1.3.6.1.6.3.12.1.2.1.1", "label": "Name ", "syntax": "displaystr",
         "access": ["notaccess", "implied"], "options": []},
        {"index": 1, "oid": "1.3.6.1.6.3.12.1.3.1.5", "label": "Level", "syntax": "integer",
         "access": ["readwrite"], "options": [{"value": 1, "label": "noAuthNoPriv"}, {"value": 3, "label": "authPriv"}]},
        {"index": 2, "oid": "", "label": "Mask", "syntax": "octetstr",
         "access": ["writeonly", "hidden"], "options": [{"value": "80", "label": "Port 1"}]},
        {"index": 3, "oid": "1.3.6.1.4.1.1", "label": "Ratio", "syntax": "double",
         "access": ["readonly", "0x80"], "options": []}
    ])");
    ASSERT_EQ(expected.size(), 4);
    EXPECT_EQ(VariablesToJson(Fixture), expected);
    EXPECT_EQ(VariablesToJson(nullptr), QJsonArray());
}

TEST(CatalogJson, NamesSyntaxCodesTheProgramsWay)
{
    EXPECT_EQ(SyntaxName(guage), "guage");
    EXPECT_EQ(SyntaxName(uint16), "uint16");
    EXPECT_EQ(SyntaxName(0x99), "0x99");
    EXPECT_EQ(AccessNames(readonly | writeonly), QStringList{"readwrite"});
    EXPECT_EQ(AccessNames(0), QStringList());
}

} // namespace
