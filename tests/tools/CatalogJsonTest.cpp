/*
 * Checks the JSON the catalog dump writes. VariablesToJson turns a definition array into one
 * object per record, with index, OID, label, syntax name, access flags and options. EntryToJson
 * turns a CatalogEntry into an object of its pages and adjustments, using VariablesToJson for each
 * page's variables. Expected documents are written as raw JSON text, so a changed key name or a
 * changed form of any case shows up as a difference of the whole object.
 */
#include "catalog-dump/CatalogJson.h"
#include "catalog-dump/VariableJson.h"
#include "snmp/KxOptionList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Options given with numbers are written with numeric values.
const KxOptionList Levels{{1, "noAuthNoPriv"}, {3, "authPriv"}};
// TextValues makes the option value a string, as the "80" in the expected output shows.
const KxOptionList Masks{{{"80", "Port 1"}}, KxOptionList::TextValues};

// Four records and an empty one that ends the array; the empty record is not written, so four come
// out. They cover a label with a trailing blank, an empty OID, two access flags on one record, and
// an access bit with no name, which is written as hex text.
const VariableDefinition Fixture[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Name ", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.12.1.3.1.5", "Level", integer, readwrite, &Levels},
    {"", "Mask", octetstr, writeonly | hidden, &Masks},
    {"1.3.6.1.4.1.1", "Ratio", double_, readonly | 0x80},
    {},
};

// Returns an empty array when the text is not a JSON array.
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
    // Guards the expected text itself: a typo in the raw JSON would parse to an empty array and
    // make the comparison below meaningless.
    ASSERT_EQ(expected.size(), 4);
    EXPECT_EQ(VariablesToJson(Fixture), expected);
    // A null definition pointer gives an empty array.
    EXPECT_EQ(VariablesToJson(nullptr), QJsonArray());
}

TEST(CatalogJson, WritesAnEntryWithItsPagesAndAdjustments)
{
    const KxOptionList Status{{4, "createAndGo"}, {6, "destroy"}};
    const VariableDefinition Rows[] = {
        {"1.3.6.1.4.1.9.1", "Index", integer, notaccess},
        {"1.3.6.1.4.1.9.2", "Status", integer, readwrite, &Status},
        {},
    };
    // Only the used fields are set. The expected output shows which unset fields are left out and
    // which are written with defaults, such as listKind SVT_SV and keyCount 0 on the first page.
    CatalogEntry entry{.component = "Rows1", .kind = EntryKind::Pages, .captionKind = CaptionKind::Prefix,
                       .caption = "Rows : ", .height = 450, .hideEditButton = true};
    entry.pages[0] = {.tab = "Settings", .tableName = "FixtureVars", .variables = Fixture, .editorWidth = 150};
    entry.pages[1] = {.tab = "Rows", .table = true, .tableName = "RowsVars", .variables = Rows,
                      .listKind = MVT_UMV, .keyCount = 1, .statusVar = 1, .addStatus = "createAndGo",
                      .deleteStatus = "destroy"};
    // The three values are written under adjustments as page, var and format, in the initializer's
    // order.
    entry.formats[0] = {1, 0, "%i{n1x8}"};

    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "component": "Rows1", "kind": "pages", "captionKind": "prefix", "caption": "Rows : ",
        "pages": [
            {"tab": "Settings", "page": "editor", "variableTable": "FixtureVars", "listKind": "SVT_SV",
             "keyCount": 0, "editorWidth": 150, "variables": []},
            {"tab": "Rows", "page": "table", "variableTable": "RowsVars", "listKind": "MVT_UMV", "keyCount": 1,
             "status": {"var": 1, "add": "createAndGo", "delete": "destroy"}, "variables": []}
        ],
        "adjustments": {"height": 450, "formats": [{"page": 1, "var": 0, "format": "%i{n1x8}"}],
                        "hideEditButton": true}
    })").object();
    QJsonObject got = EntryToJson(entry);
    QJsonArray pages = got[QStringLiteral("pages")].toArray();
    ASSERT_EQ(pages.size(), 2);
    // Each page's variables must equal VariablesToJson of its own table. They are then blanked so
    // the rest of the object can be compared with short expected text.
    EXPECT_EQ(pages[0].toObject()[QStringLiteral("variables")].toArray(), VariablesToJson(Fixture));
    EXPECT_EQ(pages[1].toObject()[QStringLiteral("variables")].toArray(), VariablesToJson(Rows));
    for (int i = 0; i < pages.size(); ++i) {
        QJsonObject page = pages[i].toObject();
        page[QStringLiteral("variables")] = QJsonArray();
        pages[i] = page;
    }
    got[QStringLiteral("pages")] = pages;
    EXPECT_EQ(got, expected);

    // A sibling entry writes only its component, kind and viewSwitch.
    const QJsonObject sibling = EntryToJson({.component = "IfTable1", .kind = EntryKind::Sibling,
                                             .viewSwitch = "/TMIB_IFTable"});
    EXPECT_EQ(sibling, QJsonDocument::fromJson(R"({"component": "IfTable1", "kind": "sibling",
                                                    "viewSwitch": "/TMIB_IFTable"})").object());

    // No component is set, so the output must lack that key rather than carry an empty string.
    CatalogEntry view{.kind = EntryKind::Table, .captionKind = CaptionKind::Title, .caption = "Counters",
                      .viewSwitch = "/TMIB_IFCounters", .counters = true};
    // Each traffic line's bool chooses the axis, true for packets and false for octets. Each Sum
    // lists variable indexes added together, written as nested arrays such as [[1, 2], [1]].
    view.pages[0] = {.table = true, .tableName = "RowsVars", .variables = Rows, .listKind = MVT_FMV, .keyCount = 1,
                     .traffic = {"Traffic of %1", 0,
                                 {TrafficLine{"In packets/s", true, {TrafficLine::Sum(1, 2), TrafficLine::Sum(1)}},
                                  TrafficLine{"In octets/s", false, {TrafficLine::Sum(3)}}}},
                     .wideCounters = {WideCounter{1, 3}}};
    const QJsonObject counters = EntryToJson(view);
    EXPECT_TRUE(counters[QStringLiteral("counters")].toBool());
    EXPECT_FALSE(counters.contains(QStringLiteral("component")));
    const QJsonObject page = counters[QStringLiteral("pages")].toArray()[0].toObject();
    EXPECT_EQ(page[QStringLiteral("traffic")].toObject(),
              QJsonDocument::fromJson(R"({"title": "Traffic of %1", "labelVar": 0,
                  "lines": [{"caption": "In packets/s", "axis": "packets", "sums": [[1, 2], [1]]},
                            {"caption": "In octets/s", "axis": "octets", "sums": [[3]]}]})").object());
    // Each WideCounter pairs a narrow counter's index with its wide counterpart.
    EXPECT_EQ(page[QStringLiteral("wideCounters")].toArray(),
              QJsonDocument::fromJson(R"([{"narrow": 1, "wide": 3}])").array());
}

} // namespace
