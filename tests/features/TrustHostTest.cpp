// Trusted hosts: the address rules, and the list window with its editor
// against the simulator, checked with net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/THostTableEditForm.h"
#include "features/THostTableForm.h"
#include "features/TrustHostAddress.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Each case gives the address text and the refusal that TrustHostAddress::Refusal must return for
// it, with an empty refusal meaning the text is accepted.
TEST(TrustHostAddress, RulesAcceptAndRefuseWithTheirMessages)
{
    // Held in a local so the many invalid rows of the table below stay short.
    const QString invalid = TrustHostAddress::Invalid;
    const struct {
        const char *text;
        QString refusal; // empty: accepted
    } cases[] = {
        {"192.168.1.10", ""},
        {"223.0.0.1", ""}, // unicast, though the old range check refused it
        {"010.1.1.1", ""},
        {"1.2.3.0004", ""}, // only the first three numbers are held to 3 digits
        {"1.0.0.0", ""},
        {"", TrustHostAddress::Empty},
        {"255.255.255.255", TrustHostAddress::NotThisAddress},
        {"0.0.0.0", TrustHostAddress::NotThisAddress},
        {"127.0.0.1", TrustHostAddress::Loopback},
        {"1270.0.0.1", TrustHostAddress::Loopback},
        {"10", invalid},
        {"a.1.1.1", invalid},
        {"224.1.1.1", invalid},
        {"248.1.1.1", invalid}, // reserved, though the old range check let it through
        {"255.1.1.1", invalid},
        {"192.168.100.1001", invalid}, // the 16th character counts
        {"192.168.1.2000000000000", invalid},
        {"192.168.1", invalid},
        {"1.2.3.4.5", invalid},
        {"1.256.1.1", invalid},
        {"1.00.2.3", invalid},
        {"1.2.3.00", invalid},
        {"1.2.3.4x", invalid},
        {"192..1.1", TrustHostAddress::DotNotFollowed},
        {"1.2.3.", TrustHostAddress::DotNotFollowed},
        {"1.2.3.a", TrustHostAddress::DotNotFollowed},
    };
    // Streaming c.text after the check makes a failing case name its own input in the test output.
    for (const auto &c : cases)
        EXPECT_EQ(TrustHostAddress::Refusal(QLatin1String(c.text)), c.refusal) << c.text;
}

// The form under test and the helpers used below (sim, walk, get, waitIdle and useEditor) come
// from DedicatedWindowSuite instantiated for THostTableForm.
class TrustHostWindowTest : public test::DedicatedWindowSuite<THostTableForm> {
protected:
    struct Host {
        QString index;
        QString address;
        QString mask{};
        bool checkMask = false;
        bool checkAddress = true;
    };

    // Fills the editor as a user does and presses "Set Checked"; the message
    // boxes shown meanwhile.
    std::vector<test::MessageBoxCatcher::Box> add(const Host &host)
    {
        // The editor belongs to the list window, so the same instance is refilled by every add.
        THostTableEditForm *editor = form->Editor;
        // Sets the two check boxes as well as the texts, so a Host with checkAddress false reaches
        // the value conversion unchecked.
        const auto fill = [&] {
            editor->IndexEdit->setText(host.index);
            editor->IPCBox->setChecked(host.checkAddress);
            editor->IpEdit->setText(host.address);
            editor->IPnetCBox->setChecked(host.checkMask);
            editor->IPSubnetEdit->setText(host.mask);
        };
        // useEditor gets the button that opens the editor, the fill step and the button that
        // commits, and returns every message box raised on the way.
        return useEditor(form->AddButton, editor, fill, editor->SetButton);
    }

    // Returns false when no row has exactly this index in column 0, so callers assert before
    // clicking Delete.
    bool select(const QString &index)
    {
        const QList<QTreeWidgetItem *> rows = form->ListView1->findItems(index, Qt::MatchExactly, 0);
        if (rows.isEmpty())
            return false;
        // Selecting a row is what fills the editor and enables Delete, as the first test checks.
        rows.front()->setSelected(true);
        return true;
    }

    // section with -1 keeps only the text after the last newline, the latest status line, which
    // the failure messages print.
    QString lastMemoLine() const { return form->Memo1->toPlainText().section('\n', -1); }

    // The OID text of one trusted-host column; walk lists it as "index value" lines, and appending
    // '.' plus an index names one cell for get.
    static QString column(int var) { return QLatin1String(tables::TrustHostVars.definitions[var].oid); }
};

TEST_F(TrustHostWindowTest, HostIsAddedListedAndDeleted)
{
    // No message box at all means the editor accepted the host and the write went through.
    EXPECT_EQ(add({"4", "192.0.2.44", "255.255.255.0", true}).size(), 0u);
    EXPECT_TRUE(walk(column(THostTableForm::IpVar)).contains("4 192.0.2.44")) << lastMemoLine().toStdString();
    EXPECT_TRUE(walk(column(THostTableForm::MaskVar)).contains("4 255.255.255.0"));
    ASSERT_TRUE(select("4"));
    EXPECT_TRUE(form->DeleteButton->isEnabled());
    EXPECT_EQ(form->Editor->IpEdit->text(), "192.0.2.44"); // the selected row fills the editor

    // Confirmed returns the confirmation's text and answers it; the text must name the index, the
    // address and the simulator's address.
    EXPECT_EQ(test::Confirmed([&] { form->DeleteButton->click(); }),
              "Trusted host 4 (192.0.2.44) on the switch " + sim->address());
    // With the row gone nothing is selected, so Delete is disabled again.
    EXPECT_FALSE(form->DeleteButton->isEnabled());
    // The delete runs asynchronously; waiting here keeps the walk from seeing the row before it is
    // removed.
    waitIdle();
    EXPECT_TRUE(walk(column(THostTableForm::IpVar)).filter(QRegularExpression("^4 ")).isEmpty());
    EXPECT_TRUE(form->ListView1->findItems("4", Qt::MatchExactly, 0).isEmpty());
    // The count label must follow the list after a removal.
    EXPECT_EQ(form->StaticText1->text(), QString::number(form->ListView1->topLevelItemCount()));
}

TEST_F(TrustHostWindowTest, HostWithoutMaskKeepsTheSwitchDefault)
{
    EXPECT_EQ(add({"3", "223.0.0.1"}).size(), 0u);
    EXPECT_TRUE(walk(column(THostTableForm::IpVar)).contains("3 223.0.0.1")) << lastMemoLine().toStdString();
    // With the mask box unchecked no mask is written, so the row keeps the switch's
    // 255.255.255.255.
    EXPECT_TRUE(walk(column(THostTableForm::MaskVar)).contains("3 255.255.255.255"));
}

TEST_F(TrustHostWindowTest, RefusedHostsWriteNothing)
{
    const struct {
        Host host;
        const char *box; // the message box the editor shows, naming the field when it is a value's
    } cases[] = {
        {{"5", "224.1.1.1"}, TrustHostAddress::Invalid},
        {{"5", "192.168.100.1001"}, TrustHostAddress::Invalid},
        {{"5", "192.0.2.55", "", true}, "you have choosed the Trust Host IP Subnet Mask,it can't be empty"},
        // unchecked, the value conversion refuses it
        {{"5", "192.168.100.1001", "", false, false}, "Trust Host IP Address: (DiDARU++) Bad value of the associated SNMP variable's (partial) data!"},
        // the switch keeps at most ten hosts
        {{"11", "192.0.2.11"}, "Trust Host Index: Please enter a number between 1 and 10!"},
        {{"0", "192.0.2.11"}, "Trust Host Index: Please enter a number between 1 and 10!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host.address.toStdString() + " at " + c.host.index.toStdString());
        const std::vector<test::MessageBoxCatcher::Box> boxes = add(c.host);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.box);
        // An empty get means the refused host left no address cell at that index.
        EXPECT_EQ(get(column(THostTableForm::IpVar) + '.' + c.host.index), "");
    }
}

// A host the switch refuses leaves the editor open with what was typed.
TEST_F(TrustHostWindowTest, RefusedAddKeepsTheEditorAndItsInput)
{
    ASSERT_FALSE(get(column(THostTableForm::IpVar) + ".1").isEmpty()); // host 1 is there: createAndGo fails
    THostTableEditForm *editor = form->Editor;
    bool openAfterAnswer = false;
    QString keptAddress;
    std::vector<test::MessageBoxCatcher::Box> boxes;
    // The callback runs once the editor is shown modally, because AddButton->click below blocks in
    // the editor's modal loop until the callback's close ends it.
    test::WhenModal([&](QWidget *) {
        editor->IndexEdit->setText("1");
        editor->IpEdit->setText("192.0.2.77");
        test::MessageBoxCatcher catcher;
        editor->SetButton->click();
        // An ASSERT inside the lambda only leaves the lambda; the checks after the click then fail
        // on the empty results.
        ASSERT_TRUE(test::WaitFor([&] { return !catcher.boxes.empty(); }));
        boxes = catcher.boxes;
        openAfterAnswer = editor->isVisible();
        keptAddress = editor->IpEdit->text();
        editor->close();
    });
    form->AddButton->click();
    waitIdle();
    EXPECT_TRUE(openAfterAnswer);
    EXPECT_EQ(keptAddress, "192.0.2.77");
    ASSERT_EQ(boxes.size(), 1u);
    // A refusal from the switch itself is reported with the "(SNMP) " prefix, both in the box and
    // in the "Set: " status line.
    EXPECT_TRUE(boxes[0].text.startsWith("(SNMP) ")) << boxes[0].text.toStdString();
    EXPECT_TRUE(lastMemoLine().startsWith("Set: (SNMP) ")) << lastMemoLine().toStdString();
}

TEST_F(TrustHostWindowTest, FailedDeleteIsReportedAndKeepsTheHost)
{
    ASSERT_TRUE(select("1"));
    // Writing with the read community makes the switch refuse the destroy.
    form->Binding()->Request.WriteCommunity = test::SimulatorFixture::readCommunity();
    // Clearing the memo makes its last line the delete's own status.
    form->Memo1->clear();
    test::Confirmed([&] { form->DeleteButton->click(); });
    waitIdle();
    EXPECT_TRUE(lastMemoLine().startsWith("Set: ")) << lastMemoLine().toStdString();
    EXPECT_FALSE(lastMemoLine().startsWith("Set: Ok"));
    EXPECT_FALSE(get(column(THostTableForm::IpVar) + ".1").isEmpty());
}

} // namespace
