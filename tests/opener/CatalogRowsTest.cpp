/*
 * Adds and deletes rows through the console's table pages with TablePageDriver, then walks or gets
 * the simulator with net-snmp's tools to see what really changed. open builds a catalog entry's
 * window, chooses the tab, finds the list page on it and waits for the first read, so a test
 * starts on a page that has already been read. Refused adds are checked inside the driver's
 * callback, while the Add dialog is still open.
 */
#include "configwin/TConfigForm.h"
#include "opener/FeatureWindow.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "testbed/SnmpTool.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/TablePageDriver.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Rows made and removed through the console's table pages, checked with
// net-snmp's tools against the simulator.
class CatalogRowsTest : public test::SimulatorSuite {
protected:

    // Opens an entry's window and its table page number `tab`, read once.
    std::unique_ptr<TConfigForm> open(const char *component, int tab, TSNMPListViewPanel **page)
    {
        std::unique_ptr<TConfigForm> form(FeatureWindow(nullptr, sim->address()).Build(*FindCatalogEntry(component)));
        form->show();
        // A window without Pages has a single page, and any list panel in it qualifies.
        if (form->Pages)
            form->Pages->setCurrentIndex(tab);
        const auto pages = form->findChildren<TSNMPListViewPanel *>();
        *page = nullptr;
        // The loop keeps the last matching panel and leaves page null when none matches, which
        // callers assert.
        for (TSNMPListViewPanel *p : pages)
            if (!form->Pages || form->Pages->widget(tab)->isAncestorOf(p))
                *page = p;
        // The wait's result is not checked here; a page that never reads shows up in the memo
        // printed by later failures.
        test::WaitFor([&] { return form->CurrentBinding && !form->CurrentBinding->Busy() && memo(*page).contains("Get:"); });
        return form;
    }
    static QString memo(TSNMPListViewPanel *page) { return page ? page->Memo()->toPlainText() : QString(); }
};

TEST_F(CatalogRowsTest, SystemLogServersAreAddedAndDeleted)
{
    const QString ipColumn = ".1.3.6.1.4.1.32473.12.12.2.1.2";
    TSNMPListViewPanel *page;
    auto form = open("SyslogEntry1", 0, &page);
    ASSERT_NE(page, nullptr);
    test::TablePageDriver driver(page);
    driver.AddRow({{0, "7"}, {1, "10.90.90.7"}, {2, "local3"}});
    EXPECT_TRUE(walk(ipColumn).contains("7 10.90.90.7")) << memo(page).toStdString();
    ASSERT_TRUE(driver.Select(0, "7"));
    driver.DeleteSelected();
    // Joining the lines lets one search cover the whole walk, whatever the row's index.
    EXPECT_FALSE(walk(ipColumn).join(' ').contains("10.90.90.7"));
}

// A write refused before it is sent (a key that is not a number) or by the
// switch (a name longer than it takes) keeps the Add dialog open with what was
// typed, reports with the write's status line and puts the focus on the value.
TEST_F(CatalogRowsTest, RefusedAddKeepsItsDialogAndPointsAtTheValue)
{
    // 300 characters, longer than the switch accepts for a community name.
    const QString tooLong(300, QLatin1Char('n'));
    struct Case {
        const char *component;
        std::map<int, QString> values;
        int refusedRow;
        QString message;
        const char *column; // walked to see that no row came of it
    };
    // The first case is refused before sending, because its key is not a number (row 0); the
    // second is refused by the switch with status 8 on the name (row 1).
    const Case cases[] = {
        {"SyslogEntry1", {{0, "x1"}, {1, "10.90.90.8"}}, 0, LayerError(LayerCode::BadPartialValue).Message(),
         ".1.3.6.1.4.1.32473.12.12.2.1.2"},
        {"Community1", {{0, "qsrlong"}, {1, tooLong}, {2, sim->readCommunity()}}, 1,
         TranslateStatus(8 /* wrongLength */).second, ".1.3.6.1.6.3.18.1.1.1.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.component);
        TSNMPListViewPanel *page;
        auto form = open(c.component, 0, &page);
        ASSERT_NE(page, nullptr);
        const QStringList before = walk(c.column);
        bool stayedOpen = false;
        // The callback runs only while the dialog stays open after Set, so stayedOpen shows it was
        // not closed.
        test::TablePageDriver(page).AddRow(c.values, {}, [&](QWidget *dialog) {
            stayedOpen = true;
            const TEditsPanel::Row &row = page->EditsPanel->Rows[size_t(c.refusedRow)];
            EXPECT_EQ(dialog->focusWidget(), row.Editor);
            EXPECT_EQ(qobject_cast<QLineEdit *>(row.Editor)->text(), c.values.at(c.refusedRow));
            const QString last = memo(page).split('\n').last();
            // The status line is the write's message followed by ". Receive at ".
            EXPECT_TRUE(last.startsWith("Set: " + c.message + ". Receive at ")) << last.toStdString();
        });
        EXPECT_TRUE(stayedOpen);
        // The column must read as it did before the add.
        EXPECT_EQ(walk(c.column), before);
    }
}

TEST_F(CatalogRowsTest, CommunitiesMadeInTheConsoleWork)
{
    TSNMPListViewPanel *page;
    auto form = open("Community1", 0, &page);
    ASSERT_NE(page, nullptr);
    test::TablePageDriver driver(page);
    driver.AddRow({{0, "qsrcomm"}, {1, "qsrsecret"}, {2, sim->readCommunity()}});
    EXPECT_FALSE(walk(".1.3.6.1.6.3.18.1.1.1.2").filter("qsrsecret").isEmpty()) << memo(page).toStdString();
    const QStringList get = sim->communityArguments("2c", "qsrsecret") + QStringList{"-Oqv", ".1.3.6.1.2.1.1.5.0"};
    // A get with the new community succeeding shows the row works as a community, not just that it
    // is stored; after the delete the same get must fail.
    EXPECT_TRUE(test::SnmpTool::run("snmpget", get).ok());

    ASSERT_TRUE(driver.Select(0, "qsrcomm"));
    driver.DeleteSelected();
    EXPECT_TRUE(walk(".1.3.6.1.6.3.18.1.1.1.2").filter("qsrsecret").isEmpty());
    EXPECT_FALSE(test::SnmpTool::run("snmpget", get).ok());
}

TEST_F(CatalogRowsTest, ViewsAreAddedWithTheirTwoKeys)
{
    TSNMPListViewPanel *page;
    auto form = open("ViewBaseAccessControlMode1", 2, &page);
    ASSERT_NE(page, nullptr);
    test::TablePageDriver driver(page);
    // Column 2 is left empty; only the two keys and the type are given.
    driver.AddRow({{0, "qsrview"}, {1, "1.3.6.1.2.1.1"}, {3, "included"}});
    // view name "qsrview" (length-prefixed), subtree 1.3.6.1.2.1.1 (count-prefixed)
    const QString row = "7.113.115.114.118.105.101.119.7.1.3.6.1.2.1.1";
    EXPECT_TRUE(walk(".1.3.6.1.6.3.16.1.5.2.1.6").contains(row + " 1")) << memo(page).toStdString();
    ASSERT_TRUE(driver.Select(0, "qsrview"));
    driver.DeleteSelected();
    EXPECT_TRUE(walk(".1.3.6.1.6.3.16.1.5.2.1.6").filter(row).isEmpty());
}

} // namespace
