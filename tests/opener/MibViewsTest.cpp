// The console's own views of the standard MIB groups behind the sibling
// entries, against a stock agent and the simulator.
#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "configwin/TCounterWatch.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TTrafficChart.h"
#include "opener/FeatureWindow.h"
#include "snmp/SessionParameters.h"
#include "testbed/SnmpTool.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/TablePageDriver.h"

#include <QChart>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Empty when there is no current binding or its status target is not a QPlainTextEdit.
QString statusOf(const TConfigForm &form)
{
    auto *memo = form.CurrentBinding ? qobject_cast<QPlainTextEdit *>(form.CurrentBinding->StatusTarget()) : nullptr;
    return memo ? memo->toPlainText() : QString();
}

// The view of a view switch, shown, after its first read.
std::unique_ptr<TConfigForm> openView(const char *viewSwitch)
{
    // The view is looked up by its view-switch string, such as "/TMIB_Info".
    const CatalogEntry *view = FindMibView(viewSwitch);
    EXPECT_NE(view, nullptr) << viewSwitch;
    std::unique_ptr<TConfigForm> form(FeatureWindow(nullptr, QStringLiteral("127.0.0.1")).Build(*view));
    form->show();
    // Waits for a status line and an idle binding, so the status checked below is the finished
    // read's.
    EXPECT_TRUE(test::WaitFor([&] { return !statusOf(*form).isEmpty() && !form->CurrentBinding->Busy(); }))
        << viewSwitch;
    // A stock agent may lack some objects: the read says how many.
    EXPECT_TRUE(statusOf(*form).startsWith("Get: Ok.")) << viewSwitch << statusOf(*form).toStdString();
    return form;
}

// The texts of one list column, top to bottom.
QStringList column(const QTreeWidget *list, int c)
{
    QStringList texts;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        texts << list->topLevelItem(r)->text(c);
    return texts;
}

class MibViewsOnSnmpdTest : public test::SnmpdSuite {
};

// Every view reads a stock agent, whatever of its objects that agent has;
// the system and interface views show the agent's own.
TEST_F(MibViewsOnSnmpdTest, EveryViewReadsAStockAgent)
{
    // Each form is destroyed at the end of its iteration, before the next view opens.
    for (const CatalogEntry &v : MibViewCatalog())
        openView(v.viewSwitch);

    auto info = openView("/TMIB_Info");
    auto *system = info->findChild<TSNMPEditorPanel *>();
    // Row 0 of the system view must show text read from the agent.
    EXPECT_FALSE(qobject_cast<QLineEdit *>(system->EditsPanel->Rows[0].Editor)->text().isEmpty());

    for (const char *viewSwitch : {"/TMIB_IFTable", "/TMIB_IFCounters"}) {
        SCOPED_TRACE(viewSwitch);
        auto form = openView(viewSwitch);
        auto *page = form->findChild<TSNMPListViewPanel *>();
        // ColumnOf maps variable 1 to its list column; the stock agent's interface list must
        // include "lo".
        const QStringList descriptions = column(page->ListPanel->ListView, page->Binding->ColumnOf(1));
        EXPECT_TRUE(descriptions.contains(QStringLiteral("lo"))) << descriptions.join(',').toStdString();
    }
}

// An agent that lacks the deprecated non-unicast counters, or the extension
// table with the 64-bit and multicast counters: rates and packet lines come
// from the counters it has.
TEST_F(MibViewsOnSnmpdTest, InterfaceChartDrawsFromTheCountersTheAgentHas)
{
    for (const char *community : {"nonucast", "nowide"}) {
        SCOPED_TRACE(community);
        // The read community is set before the window is built, so the view reads with it.
        SessionSecurity.ReadCommunity = QLatin1String(community);
        auto form = openView("/TMIB_IFCounters");
        auto *page = form->findChild<TSNMPListViewPanel *>();
        auto *watch = page->findChild<TCounterWatch *>();
        // A second read is needed because rates come from the difference between two reads.
        page->RefreshClick();
        ASSERT_TRUE(test::WaitFor([&] { return !page->Binding->Busy(); }));
        // Rates come from the counters the agent has, and each of the four chart lines gets one
        // point from the second read.
        EXPECT_FALSE(page->ListPanel->ListView->topLevelItem(0)->text(watch->RateColumn(2)).isEmpty());
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(watch->ChartView()->Series(line)->count(), 1) << watch->ChartView()->Series(line)->name().toStdString();
    }
}

class MibViewsTest : public test::SimulatorSuite {
};

// A counter view offers an automatic refresh, shows beside each counter its
// rate between the last two reads and charts the chosen row's traffic.
TEST_F(MibViewsTest, CounterViewsShowRatesAndTraffic)
{
    auto form = openView("/TMIB_IFCounters");
    auto *page = form->findChild<TSNMPListViewPanel *>();
    auto *watch = page->findChild<TCounterWatch *>();
    ASSERT_NE(watch, nullptr);
    QTreeWidget *list = page->ListPanel->ListView;
    // The list column of counter variable 2 and the column of its rate.
    const int octets = page->Binding->ColumnOf(2);
    const int rate = watch->RateColumn(2);
    ASSERT_GE(rate, 0);
    EXPECT_EQ(list->headerItem()->text(rate), "In Octets/s");
    // Compared by visual index, so the rate column must sit right after its counter on screen.
    EXPECT_EQ(list->header()->visualIndex(rate), list->header()->visualIndex(octets) + 1) << "beside its counter";
    EXPECT_EQ(watch->RateColumn(1), -1) << "no rate for the description";
    // From variable 14 on, counters are not shown in the list and get no rate column.
    for (int hidden = 14; hidden < page->Binding->Request.Variables.Count(); ++hidden)
        EXPECT_EQ(watch->RateColumn(hidden), -1) << "no rate column for a counter not shown";
    EXPECT_TRUE(list->topLevelItem(0)->text(rate).isEmpty()) << "one read gives no rate";
    EXPECT_FALSE(watch->Timer().isActive()) << "the automatic refresh is off until chosen";

    // Choice 1 of the automatic refresh runs every 2000 ms; the wait allows up to 6000 ms for a
    // second read to give a rate.
    watch->AutoRefresh()->setCurrentIndex(1);
    EXPECT_EQ(watch->Timer().interval(), 2000);
    ASSERT_TRUE(test::WaitFor(
        [&] { return !page->Binding->Busy() && list->topLevelItem(0) && !list->topLevelItem(0)->text(rate).isEmpty(); },
        6000));
    const QStringList rates = column(list, rate);
    // chopped(2) removes "/s" before the number is read, so "12.5/s" gives 12.5.
    EXPECT_TRUE(rates[0].endsWith("/s") && rates[0].chopped(2).toDouble() > 0) << rates[0].toStdString();
    EXPECT_EQ(rates[5], "0.0/s") << "port 6 has no link";
    // The chart follows the first row until another is chosen; selecting the third item switches
    // it to port "3".
    EXPECT_EQ(watch->ChartRow(), "1");
    EXPECT_EQ(watch->ChartView()->Series(0)->count(), 1);
    EXPECT_EQ(watch->ChartView()->Series(2)->name(), "In packets/s");

    list->setCurrentItem(list->topLevelItem(2));
    EXPECT_EQ(watch->ChartRow(), "3");
    EXPECT_EQ(watch->ChartView()->chart()->title(), "Traffic of Port 3");
    // With the timer off, the manual refresh below must keep the chosen row and add points to its
    // chart.
    watch->AutoRefresh()->setCurrentIndex(0);
    EXPECT_FALSE(watch->Timer().isActive());
    const qsizetype points = watch->ChartView()->Series(0)->count();
    page->RefreshClick();
    ASSERT_TRUE(test::WaitFor([&] { return !page->Binding->Busy(); }));
    EXPECT_TRUE(list->currentItem() && list->currentItem()->text(page->Binding->ColumnOf(0)) == "3")
        << "the chosen row stays selected";
    EXPECT_EQ(watch->ChartView()->chart()->title(), "Traffic of Port 3") << "and keeps its chart";
    EXPECT_GT(watch->ChartView()->Series(0)->count(), points) << "drawn again with the new read";
    EXPECT_TRUE(page->ButtonPanel->DeleteButton->isEnabled()) << "as a click leaves it";

    // An editor page shows the rates right of its counters.
    auto ip = openView("/TMIB_IPCounters");
    auto *counters = ip->findChild<TSNMPEditorPanel *>();
    counters->findChild<TCounterWatch *>()->AutoRefresh()->setCurrentIndex(1);
    const TEditsPanel::Row &receives = counters->EditsPanel->Rows[2];
    ASSERT_NE(receives.Note, nullptr);
    EXPECT_EQ(counters->EditsPanel->Rows[0].Note, nullptr) << "no rate for a setting";
    ASSERT_TRUE(test::WaitFor([&] { return !receives.Note->text().isEmpty(); }, 6000));
    EXPECT_TRUE(receives.Note->text().endsWith("/s"));
    // The note must start right of its editor's right edge.
    EXPECT_GT(receives.Note->x(), receives.Editor->geometry().right());
}

// Alarm rows are made with createRequest and removed with invalid, as RMON has it.
TEST_F(MibViewsTest, RmonAlarmRowIsCreatedAndDestroyed)
{
    auto form = openView("/TRmon_AlarmEvent");
    auto *alarms = form->Pages->widget(0)->findChild<TSNMPListViewPanel *>();
    ASSERT_NE(alarms, nullptr);
    // Lists the RMON alarm table with snmpwalk and the read community, and returns the tool's
    // printed output.
    const auto walk = [] {
        return test::SnmpTool::run(QStringLiteral("snmpwalk"),
                                   sim->communityArguments(QStringLiteral("2c"), sim->readCommunity())
                                       << QStringLiteral("1.3.6.1.2.1.16.3.1.1"))
            .out;
    };
    test::TablePageDriver driver(alarms);
    driver.AddRow({{0, "7"}, {1, "15"}, {2, "1.3.6.1.2.1.2.2.1.10.2"}, {3, "deltaValue"}, {10, "tester"}});
    const QString made = walk();
    EXPECT_TRUE(made.contains(QLatin1String(".1.3.6.1.2.1.16.3.1.1.12.7 = INTEGER: 3"))) << "underCreation"
                                                                                         << made.toStdString();
    EXPECT_TRUE(made.contains(QLatin1String(".1.3.6.1.2.1.16.3.1.1.3.7 = OID: .1.3.6.1.2.1.2.2.1.10.2")));
    // The row is found by the list column of variable 0, the alarm index.
    ASSERT_TRUE(driver.Select(alarms->Binding->ColumnOf(0), QStringLiteral("7")));
    driver.DeleteSelected();
    const QString left = walk();
    EXPECT_FALSE(left.contains(QLatin1String(".1.3.6.1.2.1.16.3.1.1.12.7 ="))) << left.toStdString();
    // Alarm 1, already in the simulator, must survive the delete of alarm 7.
    EXPECT_TRUE(left.contains(QLatin1String(".1.3.6.1.2.1.16.3.1.1.12.1 = INTEGER: 1"))) << "the other alarm stays";
}

} // namespace
