/*
 * Tests a table page made by TConfigForm::AddTable: copying selected rows, CSV export with its
 * formula guard, columns in screen order, and reads from an SNMP simulator by get-next walk, by
 * get-bulk walk, and with a progress bar while a slow walk runs. The binding helper builds each
 * page's binding from a table and its key count. The simulator tests open a session aimed at a
 * simulator first, then wait on the page's memo or busy state.
 */
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "configwin/TConfigForm.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TableText.h"
#include "snmp/SessionParameters.h"
#include "testbed/SimulatorFixture.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/TempDir.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// A binding for form with keys passed as the key count of table; AddTable takes it over.
std::unique_ptr<DiDARURequest2Edits> binding(QWidget *form, const VariableDefinition *table, int keys)
{
    auto b = std::make_unique<DiDARURequest2Edits>(form);
    b->Request.Variables = DiDARUVarList(table, MVT_FMV, keys);
    return b;
}

TEST(TablePageTest, CopiesSelectedRowsAndExportsTheTable)
{
    const VariableDefinition table[] = {
        {"1.3.6.1.4.1.32473.999.1.1.1", "Nummer", integer, readonly},
        {"1.3.6.1.4.1.32473.999.1.1.2", "Name, \"kurz\"", displaystr, readonly},
        {"1.3.6.1.4.1.32473.999.1.1.3", "Gr\xf6\xdf" "e", displaystr, readonly}, // labels are Latin-1
        {"1.3.6.1.4.1.32473.999.1.1.4", "Hidden", displaystr, readonly},
        {},
    };
    TConfigForm form(nullptr);
    TSNMPListViewPanel *page = form.AddTable(binding(&form, table, 1), -1, {}, -1, {});
    QTreeWidget *list = page->ListPanel->ListView;
    // Column 3 is hidden, so neither the copy nor the export includes it.
    list->hideColumn(3);
    const QStringList rows[] = {
        {"1", "Port 1, uplink", "Gebäude \"Süd\"", "x"},
        {"2", "line\nbreak\tand tab", "=1+2", "x"},
        {"-3", "@home", "日本語", "x"},
    };
    for (const QStringList &texts : rows)
        list->addTopLevelItem(new QTreeWidgetItem(texts));

    // Rows are selected out of order; Copy writes the captions, then the selected rows in list
    // order, tab-separated and unquoted.
    list->topLevelItem(2)->setSelected(true);
    list->topLevelItem(0)->setSelected(true);
    page->RowsText->Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Nummer\tName, \"kurz\"\tGröße\n"
              "1\tPort 1, uplink\tGebäude \"Süd\"\n"
              "-3\t@home\t日本語\n");

    // The export takes every row, not only the selected ones, joins fields with commas and ends
    // lines with CR LF. Fields with a comma, a quote or a line break are quoted with inner quotes
    // doubled; =1+2 and @home get a leading ' while -3 does not.
    test::TempDir dir;
    QString error;
    ASSERT_TRUE(page->RowsText->ExportCsv(dir.file("table.csv"), &error)) << error.toStdString();
    QFile file(dir.file("table.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "Nummer,\"Name, \"\"kurz\"\"\",Größe\r\n"
              "1,\"Port 1, uplink\",\"Gebäude \"\"Süd\"\"\"\r\n"
              "2,\"line\nbreak\tand tab\",'=1+2\r\n"
              "-3,'@home,日本語\r\n");

    // Columns in their order on the screen.
    list->header()->moveSection(2, 0);
    // After the header moves column 2 to the front, Captions follows the screen order; the hidden
    // column stays out.
    EXPECT_EQ(page->RowsText->Captions(), QStringList({"Größe", "Nummer", "Name, \"kurz\""}));
    // A path in a missing directory fails and fills error.
    EXPECT_FALSE(page->RowsText->ExportCsv(dir.file("no/such/dir/table.csv"), &error));
    EXPECT_FALSE(error.isEmpty());

    // A symbolic link in the file's place is not written through unless chosen.
    const QString target = dir.write("target.txt", "kept");
    // Without the last argument an existing link is refused and its target left as it was; with
    // true the export writes through the link into the target.
    ASSERT_TRUE(QFile::link(target, dir.file("link.csv")));
    EXPECT_FALSE(page->RowsText->ExportCsv(dir.file("link.csv"), &error));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
    kept.close();
    EXPECT_TRUE(page->RowsText->ExportCsv(dir.file("link.csv"), &error, true)) << error.toStdString();
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("Gr"));
}

// Cells a spreadsheet would run as a formula, also after dropping a leading
// TAB or line break, are guarded with a "'".
TEST(TableTextTest, CsvGuardsCellsThatWouldRun)
{
    struct Case {
        const char *value, *field;
    };
    // A leading = or @ is guarded; + or - before a digit is not, but a lone - is. A leading tab,
    // CR or LF is passed over for the check and the guard goes before it; a CR or LF also makes
    // the field quoted, guard inside the quotes. A tab within the text, as in a\tb, changes
    // nothing.
    const Case cases[] = {
        {"=1+2", "'=1+2"},    {"-3", "-3"},           {"+5", "+5"},       {"@sum", "'@sum"},
        {"\t5", "'\t5"},     {"\t=1", "'\t=1"},      {"\r=1", "\"'\r=1\""}, {"\n@x", "\"'\n@x\""},
        {"a\tb", "a\tb"},    {"-", "'-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TableText::Csv({QString::fromUtf8(c.value)}, {}), QString::fromUtf8(c.field) + "\r\n") << c.value;
}

// The SNMP session open and aimed at a simulator started with the arguments, over SNMPv2c.
struct SimulatorSession {
    // Members are built in order, boots then sim, before the constructor opens the session on
    // boots' path and aims it at the simulator's address and port.
    test::TempDir boots;
    test::SimulatorFixture sim;

    explicit SimulatorSession(const QStringList &arguments) : sim(arguments)
    {
        OpenSnmpSession(boots.path());
        SessionDevice.Address = sim.address();
        SessionDevice.Port = sim.port();
        SessionSecurity.Version = 1;
    }
};

TEST(TablePageTest, LongWalksShowTheirProgress)
{
    // The simulator's --delay argument slows the answers so that the progress bar can be seen: it
    // shows while the binding is busy and hides once the walk ended with all 10 rows listed.
    const SimulatorSession session({"--delay", "100"});
    ASSERT_TRUE(session.sim.isRunning()) << session.sim.error().toStdString();

    TConfigForm form(nullptr);
    const VariableTable &table = tables::CableDiagnosticsInformation1Vars;
    TSNMPListViewPanel *page = form.AddTable(binding(&form, table.definitions, table.keyCount), -1, {}, -1, {});
    QProgressBar *progress = page->ListPanel->WalkProgress;
    form.show();
    EXPECT_TRUE(test::WaitFor([&] { return !progress->isHidden(); }));
    EXPECT_TRUE(page->Binding->Busy());
    EXPECT_TRUE(test::WaitFor([&] { return progress->isHidden(); }));
    EXPECT_EQ(page->ListPanel->ListView->topLevelItemCount(), 10);
}

// A table page in a window of its own, read once from the simulator.
struct ReadPage {
    TConfigForm form{nullptr};
    TSNMPListViewPanel *page;

    explicit ReadPage(const VariableTable &table)
        : page(form.AddTable(binding(&form, table.definitions, table.keyCount), -1, {}, -1, {}))
    {
        form.show();
        // The constructor returns once the memo reports a successful Get.
        EXPECT_TRUE(test::WaitFor([this] { return page->Memo()->toPlainText().contains("Get: Ok"); }));
    }
};

TEST(TablePageTest, GetBulkFillsTheRowsOfTheGetNextWalk)
{
    const SimulatorSession session({"--fdb-size", "200"});
    ASSERT_TRUE(session.sim.isRunning()) << session.sim.error().toStdString();

    const ReadPage getNext(tables::ForwardingTableVars);
    // SessionBulkWalk is set only while the second page is built and read, so the first page walks
    // by get-next and the second by get-bulk; it is cleared again so later pages walk by get-next.
    SessionBulkWalk = true;
    const ReadPage bulk(tables::ForwardingTableVars);
    SessionBulkWalk = false;
    EXPECT_TRUE(bulk.page->Binding->Request.UsesBulk());
    EXPECT_FALSE(bulk.page->Binding->Busy());
    // Both walks must give the same 200 rows, as many as the simulator was started with, and the
    // bulk binding must be idle afterwards.
    EXPECT_EQ(bulk.page->RowsText->Rows(false).size(), 200);
    EXPECT_EQ(bulk.page->RowsText->Rows(false), getNext.page->RowsText->Rows(false));
}

} // namespace
