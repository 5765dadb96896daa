/*
 * Opens catalog windows through FeatureWindow against the simulator. A parameterised test builds
 * each entry that FeatureWindow::Builds accepts and expects its first read to report Ok. The
 * adjustment tests build particular entries without showing them and check the titles, sizes, tab
 * pages, edit formats, hidden buttons and row-status settings that their catalog rows give, as
 * well as how the IP configuration box hides address rows.
 */
#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "opener/FeatureWindow.h"
#include "snmp/SessionParameters.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Called when the parameterised suite is instantiated, so the set of tests follows the catalog as
// built.
std::vector<const CatalogEntry *> windowEntries()
{
    std::vector<const CatalogEntry *> entries;
    for (const CatalogEntry &e : FeatureCatalog())
        if (FeatureWindow::Builds(e))
            entries.push_back(&e);
    return entries;
}

// Empty when the window has no current binding or its status target is not a QPlainTextEdit.
QString statusOf(const TConfigForm &form)
{
    auto *memo = form.CurrentBinding ? qobject_cast<QPlainTextEdit *>(form.CurrentBinding->StatusTarget()) : nullptr;
    return memo ? memo->toPlainText() : QString();
}

// Every catalog window opens against the switch and its first read succeeds.
class CatalogWindowTest : public test::SimulatorSuite, public ::testing::WithParamInterface<const CatalogEntry *> {
};

TEST_P(CatalogWindowTest, FirstReadSucceeds)
{
    const CatalogEntry &entry = *GetParam();
    FeatureWindow opener(nullptr, "127.0.0.1");
    std::unique_ptr<TConfigForm> form(opener.Build(entry));
    // The title must be exactly what the opener's Caption gives for the entry.
    EXPECT_EQ(form->windowTitle(), opener.Caption(entry));
    form->show();
    // The status memo being non-empty alone is not enough; the binding must also be idle, so the
    // line read is the finished read's.
    ASSERT_TRUE(test::WaitFor([&] { return !statusOf(*form).isEmpty() && !form->CurrentBinding->Busy(); }))
        << "no status line";
    EXPECT_TRUE(statusOf(*form).startsWith("Get: Ok. Receive at ")) << statusOf(*form).toStdString();
    form->close();
}

// Each instance is named after its catalog component, so a failing window is easy to find in the
// output.
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogWindowTest, ::testing::ValuesIn(windowEntries()),
                         [](const ::testing::TestParamInfo<const CatalogEntry *> &info) {
                             return std::string(info.param->component);
                         });

class CatalogAdjustmentTest : public test::SimulatorSuite {
protected:
    std::unique_ptr<TConfigForm> build(const char *component)
    {
        const CatalogEntry *entry = FindCatalogEntry(component);
        EXPECT_NE(entry, nullptr) << component;
        // A fixed address lets the titles below be compared as literal text.
        return std::unique_ptr<TConfigForm>(FeatureWindow(nullptr, "10.90.90.90").Build(*entry));
    }
    template<typename Page>
    static Page *page(TConfigForm &form)
    {
        // findChild returns the first page of that type, which is enough for windows holding one
        // such page.
        return form.findChild<Page *>();
    }
};

TEST_F(CatalogAdjustmentTest, WindowsFollowTheirRows)
{
    auto basic = build("BasicInfo1");
    EXPECT_EQ(basic->windowTitle(), "Basic Information : 10.90.90.90");
    EXPECT_EQ(basic->width(), 500);
    EXPECT_EQ(build("MIBCapabilities1")->height(), 450);

    auto time = build("SystemTime1");
    EXPECT_EQ(time->windowTitle(), "System Time : 10.90.90.90");
    ASSERT_EQ(time->Pages->count(), 2);
    EXPECT_EQ(time->Pages->tabText(1), "System Time");
    // The time zone row sits on the second tab, so the editor is looked up under that tab's
    // widget.
    auto *zonePage = qobject_cast<TSNMPEditorPanel *>(time->Pages->widget(1)->findChild<TSNMPEditorPanel *>());
    ASSERT_NE(zonePage, nullptr);
    EXPECT_EQ(zonePage->EditsPanel->Rows[3].Format, "%i{n-779x839}");

    auto engine = build("snmpEngine1");
    EXPECT_EQ(page<TSNMPEditorPanel>(*engine)->EditsPanel->EditorWidth, 150);

    auto option60 = build("DHCPRelayOption60Table1");
    auto *table = page<TSNMPListViewPanel>(*option60);
    EXPECT_TRUE(table->ButtonPanel->EditButton->isHidden());
    EXPECT_FALSE(table->ButtonPanel->AddButton->isHidden());
    EXPECT_FALSE(table->ButtonPanel->DeleteButton->isHidden());

    auto syslog = build("SyslogEntry1");
    auto *entries = page<TSNMPListViewPanel>(*syslog);
    // The syslog page creates rows by writing createAndGo to variable 6 and removes them with
    // destroy.
    EXPECT_EQ(entries->ListPanel->AddStatusVar, 6);
    EXPECT_EQ(entries->ListPanel->AddStatusText, "createAndGo");
    EXPECT_EQ(entries->ListPanel->DeleteStatusText, "destroy");
}

TEST_F(CatalogAdjustmentTest, GetIpFromHidesTheAddressRows)
{
    auto form = build("IPConfig1");
    auto *editor = page<TSNMPEditorPanel>(*form);
    auto *combo = qobject_cast<QComboBox *>(editor->EditsPanel->Rows[0].Editor);
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2); // a read filling the box runs nothing
    EXPECT_FALSE(editor->EditsPanel->Rows[1].Editor->isHidden());
    const int dhcp = combo->findText("DHCP");
    // Emitting activated stands in for a user's choice; choosing DHCP hides rows 1 to 3 but not
    // row 4, and choosing index 0 shows them again.
    emit combo->activated(dhcp);
    for (int row : {1, 2, 3})
        EXPECT_TRUE(editor->EditsPanel->Rows[size_t(row)].Editor->isHidden()) << row;
    EXPECT_FALSE(editor->EditsPanel->Rows[4].Editor->isHidden());
    emit combo->activated(0);
    for (int row : {1, 2, 3})
        EXPECT_FALSE(editor->EditsPanel->Rows[size_t(row)].Editor->isHidden()) << row;
}

} // namespace
