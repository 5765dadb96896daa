// The spanning-tree windows: the bridge timers' rules, and both windows
// against the switch simulator, checked with snmpget.
#include "binding/DiDARURequest2Edits.h"
#include "features/StpTimerRules.h"
#include "features/TSTP_Info.h"
#include "features/TSTP_Port.h"
#include "snmp/ErrorCatalog.h"
#include "tests/features/DedicatedWindowSuite.h"
#include "tests/support/GuiHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Refusal returns an empty string when the values are accepted, and otherwise returns the message
// to show.
TEST(StpTimerRules, AcceptOrRefuseWithTheirMessages)
{
    struct Case {
        const char *priority, *maxAge, *helloTime, *forwardDelay;
        const char *refusal;
    };
    // The accepted rows need maxAge <= 2 x forwardDelay - 200 and maxAge >= 2 x helloTime + 200,
    // with the priority at most 65535.
    const Case cases[] = {
        {"32768", "2000", "200", "1500", ""},
        {"0", "600", "100", "400", ""},                // both rules met exactly
        {"61440", "4000", "1000", "2100", ""},         // 2 x 2100 - 200 = 4000, 4000 >= 2 x 1000 + 200
        {"32768", "2000", "", "1500", "Don't Leave Empty Fileds !"},
        {"", "2000", "200", "1500", "Don't Leave Empty Fileds !"},
        {"", "", "", "", "Don't Leave Empty Fileds !"},
        {"32768", "2000", "200", "1000", "Data Error !"}, // 2 x 1000 - 200 = 1800 < 2000
        {"32768", "600", "300", "1500", "Data Error !"},  // 600 < 2 x 300 + 200
        {"32768", "4000", "200", "2099", "Data Error !"}, // 1 short of the first rule
        {"99999", "3000", "200", "1500", "Data Error !"}, // the timers are checked first
        {"65536", "2000", "200", "1500", "Priority value is wrong!"},
        {"65535", "2000", "200", "1500", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.priority) + " " + c.maxAge + " " + c.helloTime + " " + c.forwardDelay);
        EXPECT_EQ(StpTimerRules::Refusal(c.priority, c.maxAge, c.helloTime, c.forwardDelay), c.refusal);
    }
    // Text that is not a number raises DiDARUException instead of giving a refusal.
    EXPECT_THROW(StpTimerRules::Refusal("32768", "20x0", "200", "1500"), DiDARUException);
}

class SpanningTreeWindowsTest : public test::SimulatorSuite {
protected:
    // Makes the row the current item, as a click would, which enables Set in the port window.
    static void select(QTreeWidget *list, int row) { list->setCurrentItem(list->topLevelItem(row)); }
};

TEST_F(SpanningTreeWindowsTest, BridgeSettingsAreCheckedThenWritten)
{
    TSTP_Info window(nullptr);
    ASSERT_TRUE(test::ShowAndRead(window));
    EXPECT_EQ(window.windowTitle(), "Spanning Tree Control : " + sim->address());
    EXPECT_EQ(window.ET_ForwardDelay->text(), "1500");
    EXPECT_EQ(window.Combo_STPVersion->currentText(), "RSTP");

    // The refusal comes before any request: the status shows it at once, the binding is not busy,
    // and the switch keeps 1500.
    window.ET_ForwardDelay->setText("1000");
    window.BT_Set->click();
    EXPECT_EQ(window.StatusPanel->text(), "Data Error !");
    EXPECT_FALSE(window.Binding()->Busy());
    EXPECT_EQ(get(".1.3.6.1.2.1.17.2.14.0"), "1500");

    // These values pass the rules: 1800 lies between 2 x 300 + 200 = 800 and 2 x 1200 - 200 =
    // 2200.
    const std::pair<QLineEdit *, const char *> settings[] = {
        {window.ET_Priority, "4096"},  {window.ET_AgingTime, "1800"},   {window.ET_HelloTime, "300"},
        {window.ET_ForwardDelay, "1200"}, {window.ED_TxHoldCount, "5"},
    };
    for (const auto &[edit, value] : settings)
        edit->setText(value);
    window.Combo_STPVersion->setCurrentText("STP Compatibility");
    window.BT_Set->click();
    // The write is asynchronous, so the test waits until the binding is no longer busy before it
    // checks the switch.
    ASSERT_TRUE(test::WaitFor([&] { return !window.Binding()->Busy(); }));
    EXPECT_TRUE(window.StatusPanel->text().startsWith("Set: Ok.")) << window.StatusPanel->text().toStdString();
    // "STP Compatibility" is written to 17.2.16 as 0. The aging-time edit goes to 17.2.12,
    // together with the timers.
    const std::pair<const char *, const char *> written[] = {
        {".1.3.6.1.2.1.17.2.16.0", "0"},    {".1.3.6.1.2.1.17.2.2.0", "4096"},  {".1.3.6.1.2.1.17.2.12.0", "1800"},
        {".1.3.6.1.2.1.17.2.13.0", "300"}, {".1.3.6.1.2.1.17.2.14.0", "1200"}, {".1.3.6.1.2.1.17.2.17.0", "5"},
    };
    for (const auto &[oid, value] : written)
        EXPECT_EQ(get(oid), value) << oid;
}

TEST_F(SpanningTreeWindowsTest, PortSettingsAreWrittenAndReadBack)
{
    TSTP_Port window(nullptr);
    // The title is set at construction, before any read.
    EXPECT_EQ(window.windowTitle(), "STP Port Table :" + sim->address());
    ASSERT_TRUE(test::ShowAndRead(window));
    ASSERT_EQ(window.LV_STP_Port->topLevelItemCount(), 10);
    // Set stays disabled until a row is selected.
    EXPECT_FALSE(window.BT_Set->isEnabled());

    // Row 3 is port 4, as the ".4" ending of the OIDs checked below shows.
    select(window.LV_STP_Port, 3);
    ASSERT_TRUE(window.BT_Set->isEnabled());
    EXPECT_EQ(window.ET_Priority->text(), "128");
    // An empty priority refuses the whole write, so the path cost typed beside it is not written
    // either.
    window.ET_Priority->clear();
    window.ET_PathCost->setText("2000");
    window.BT_Set->click();
    EXPECT_EQ(window.StatusPanel->text(), "Please Input Value!");
    EXPECT_EQ(get(".1.3.6.1.2.1.17.2.19.1.6.4"), "1"); // the lower end of its range

    window.ET_Priority->setText("64");
    window.Combo_Status->setCurrentText("disabled");
    window.Combo_Edge->setCurrentText("true");
    window.Combo_P2P->setCurrentText("forceFalse");
    window.BT_Set->click();
    ASSERT_TRUE(test::WaitIdle(window));
    // A successful Set is followed by a read, which leaves "Get: Ok." in the status.
    EXPECT_TRUE(window.StatusPanel->text().startsWith("Get: Ok.")) << window.StatusPanel->text().toStdString();
    const std::pair<const char *, const char *> written[] = {
        {".1.3.6.1.2.1.17.2.15.1.2.4", "64"}, {".1.3.6.1.2.1.17.2.19.1.6.4", "2000"},
        {".1.3.6.1.2.1.17.2.15.1.4.4", "2"},  {".1.3.6.1.2.1.17.2.19.1.2.4", "1"},
        {".1.3.6.1.2.1.17.2.19.1.4.4", "1"},  {".1.3.6.1.2.1.17.2.15.1.2.5", "128"},
    };
    for (const auto &[oid, value] : written)
        EXPECT_EQ(get(oid), value) << oid;
    // Read back; the focus mark stays at the row's position, nothing selected.
    ASSERT_EQ(window.LV_STP_Port->topLevelItemCount(), 10);
    EXPECT_EQ(window.LV_STP_Port->topLevelItem(3)->text(1), "64");
    EXPECT_EQ(window.LV_STP_Port->currentItem(), window.LV_STP_Port->topLevelItem(3));
    EXPECT_TRUE(window.LV_STP_Port->selectedItems().isEmpty());
    EXPECT_FALSE(window.BT_Set->isEnabled());
}

// The list read after "Set" has fewer rows than the position of the row clicked.
TEST_F(SpanningTreeWindowsTest, PortSetOnAListThatShrinks)
{
    // A second simulator, started with --stuck-table for StpPortVars, answers the list with a
    // single row.
    test::SimulatorFixture shrunk({QStringLiteral("--stuck-table"), QStringLiteral("StpPortVars")});
    ASSERT_TRUE(shrunk.isRunning()) << shrunk.error().toStdString();
    TSTP_Port window(nullptr);
    ASSERT_TRUE(test::ShowAndRead(window));
    ASSERT_EQ(window.LV_STP_Port->topLevelItemCount(), 10);
    select(window.LV_STP_Port, 9);
    // The window reads its ten rows from the main simulator, then Set and the read after it go to
    // the shrunk one.
    window.Binding()->Request.Port = shrunk.port();
    window.BT_Set->click();
    ASSERT_TRUE(test::WaitIdle(window));
    EXPECT_EQ(window.LV_STP_Port->topLevelItemCount(), 1);
    // Row 9 no longer exists after the read, so no current item is kept.
    EXPECT_EQ(window.LV_STP_Port->currentItem(), nullptr);
    EXPECT_TRUE(window.StatusPanel->text().startsWith("Get: Ok.")) << window.StatusPanel->text().toStdString();
}

} // namespace
