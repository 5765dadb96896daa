// DHCP relay pairs: the list window and its editor against the simulator,
// checked with net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/TBOOTCtrlTableForm.h"
#include "features/TNewBootpCtrlForm.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// The suite provides form, a TBOOTCtrlTableForm shown against the simulator, together with
// useEditor, walk and waitIdle.
class DhcpRelayWindowTest : public test::DedicatedWindowSuite<TBOOTCtrlTableForm> {
protected:
    // Adds a pair through the editor; the message boxes shown meanwhile.
    std::vector<test::MessageBoxCatcher::Box> add(const QString &interface, const QString &server)
    {
        // The window owns one editor, and each add reuses it.
        TNewBootpCtrlForm *editor = form->Editor;
        const auto fill = [&] {
            editor->Edit1->setText(interface);
            editor->Edit2->setText(server);
        };
        // useEditor is given the button that opens the editor, the editor, the step that fills it
        // and the editor's DeleteBtn, and returns the message boxes caught meanwhile; an empty
        // result means the add raised no box.
        return useEditor(form->AddBtn, editor, fill, editor->DeleteBtn);
    }

    // Rows of the switch's relay table for an interface name.
    static int serversOf(const QString &interface)
    {
        // Relay rows are indexed by the interface name as a length-prefixed string of character
        // codes followed by the server; "lan" becomes 3.108.97.110.
        QString prefix = QString::number(interface.size());
        for (const QChar c : interface)
            prefix += '.' + QString::number(c.unicode());
        const QString status = tables::DhcpRelayControlVars.definitions[TBOOTCtrlTableForm::StatusVar].oid;
        return int(walk(status).filter(QRegularExpression('^' + QRegularExpression::escape(prefix + '.'))).size());
    }

    // section with -1 takes the text after the last newline, which is the latest log line; the
    // tests print it when an expectation fails.
    QString lastMemoLine() const { return form->Memo1->toPlainText().section('\n', -1); }
};

TEST_F(DhcpRelayWindowTest, FifthServerOfAnInterfaceIsRefused)
{
    // Each of the first four servers is accepted and adds exactly one row, counted on the switch
    // after each add.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(add("lan", QStringLiteral("192.0.2.%1").arg(70 + n)).size(), 0u) << n;
        EXPECT_EQ(serversOf("lan"), n) << lastMemoLine().toStdString();
    }
    // The fifth add for the same name is refused with one box, and the switch keeps four rows.
    const std::vector<test::MessageBoxCatcher::Box> boxes = add("lan", "192.0.2.75");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "One interface can support four bootp servers at most.");
    EXPECT_EQ(serversOf("lan"), 4);
    // names compare exactly
    EXPECT_EQ(add("LAN", "192.0.2.75").size(), 0u);
    EXPECT_EQ(serversOf("LAN"), 1);
}

TEST_F(DhcpRelayWindowTest, BadServerAddressIsRefusedBeforeWriting)
{
    // 300 is no valid octet; the editor refuses the address before any write, so no row appears.
    const std::vector<test::MessageBoxCatcher::Box> boxes = add("wan", "192.0.2.300");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Please input a valid ip");
    EXPECT_EQ(serversOf("wan"), 0);
}

TEST_F(DhcpRelayWindowTest, PairIsDeleted)
{
    ASSERT_EQ(add("dmz", "192.0.2.90").size(), 0u);
    ASSERT_EQ(serversOf("dmz"), 1);
    const QList<QTreeWidgetItem *> rows = form->ListView1->findItems("dmz", Qt::MatchExactly, 0);
    ASSERT_EQ(rows.size(), 1);
    // Selecting the only dmz row enables Delete; the confirmation names the interface, the server
    // and the switch address.
    rows.front()->setSelected(true);
    EXPECT_TRUE(form->DeleteBtn->isEnabled());
    EXPECT_EQ(test::Confirmed([&] { form->DeleteBtn->click(); }),
              "The relay of interface dmz to DHCP server 192.0.2.90 on the switch " + sim->address());
    // The delete is followed by a re-read; waiting for idle covers both before the switch and the
    // list are checked.
    waitIdle();
    EXPECT_EQ(serversOf("dmz"), 0) << lastMemoLine().toStdString();
    EXPECT_TRUE(form->ListView1->findItems("dmz", Qt::MatchExactly, 0).isEmpty());
}

// Stop ends a read at once; closing during a read is not refused.
TEST_F(DhcpRelayWindowTest, StopEndsAReadAndClosingNeverWaits)
{
    // A second simulator that answers late keeps the read running long enough to be stopped; only
    // this window's binding is pointed at its port.
    test::SimulatorFixture slow({"--delay", "300"});
    ASSERT_TRUE(slow.isRunning());
    form->Binding()->Request.Port = slow.port();
    form->RefreshBtn->click();
    ASSERT_TRUE(form->Binding()->Reading());
    form->btnStop->click();
    // Stop acts at once: Reading is already false before any answer comes.
    EXPECT_FALSE(form->Binding()->Reading());
    waitIdle();

    form->RefreshBtn->click();
    // A new read is started and is still running when the window is closed.
    ASSERT_FALSE(form->ReadComplete());
    test::MessageBoxCatcher catcher;
    form->close();
    EXPECT_FALSE(form->isVisible());
    // Closing during the read hides the window without any message box to confirm or warn.
    EXPECT_TRUE(catcher.boxes.empty());
}

TEST_F(DhcpRelayWindowTest, ReadFailingWhileARowIsHandledLeavesTheWindowUsable)
{
    // The first step is on its way; the one after the first row cannot be sent.
    form->RefreshBtn->click();
    // The first request is sent before the address is cleared; the next step cannot be sent, and
    // the log reports the invalid address.
    form->Binding()->Request.Address.clear();
    waitIdle();
    EXPECT_TRUE(lastMemoLine().contains("Invalid IP Address")) << lastMemoLine().toStdString();
    // The window still closes normally after the failed read.
    form->close();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
