// The VLAN, IGMP router port and guest VLAN windows against the simulator,
// their effects checked with net-snmp's tools.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/TGuestVlanForm.h"
#include "features/TIGMPRouterPortsForm.h"
#include "features/TPortUitForm.h"
#include "features/TVLanCurrentTableForm.h"
#include "features/TVlanStaticForm.h"
#include "testbed/SnmpTool.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Column instances are built by appending the column and the VLAN to this row OID: StaticEntry +
// ".5.30" is the row status of VLAN 30 in Q-BRIDGE-MIB's static VLAN table, where column 1 is the
// name, 2 the egress ports, 4 the untagged ports and 5 the row status.
const QString StaticEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");
// The current VLAN table is indexed by time mark and then VLAN, so appending ".30" reads VLAN 30
// at time mark 0.
const QString CurrentEgress = QStringLiteral("1.3.6.1.2.1.17.7.1.4.2.1.4.0");
// The switch counts VLAN deletions here; the static table test compares it before and after its
// delete.
const QString NumDeletes = QStringLiteral("1.3.6.1.2.1.17.7.1.4.1.0");
const QString TaggedPorts = QLatin1String(VlanStaticVars[3].oid);
const QString RouterStaticPorts = QLatin1String(IgmpRouterPortVars[2].oid);
const QString GuestName = QLatin1String(GuestVlanVars[0].oid) + QStringLiteral(".0");
const QString GuestPorts = QLatin1String(GuestVlanVars[1].oid) + QStringLiteral(".0");
const QString GuestDelete = QLatin1String(GuestVlanDeleteVars[0].oid) + QStringLiteral(".0");
// net-snmp prints this for an absent instance, and get passes it on unchanged, so comparing with
// it proves that a row is gone.
const QString Missing = QStringLiteral("No Such Instance currently exists at this OID");

// The helpers are static and reach the simulator through the suite's sim; gets use the read
// community and sets the write community.
class DedicatedWindowsTest : public test::SimulatorSuite {
protected:
    // A value as snmpget prints it with options (-Oqv...), or its "No Such ..." text.
    static QString get(const QString &oid, const QString &options)
    {
        // Only standard output is used: the tool's error text and exit state are not looked at, so
        // a failed get returns whatever it printed, trimmed.
        const test::ToolResult r = test::SnmpTool::run(
            QStringLiteral("snmpget"),
            sim->communityArguments(QStringLiteral("2c"), sim->readCommunity()) << options << oid);
        return r.out.trimmed();
    }
    // An octet string in hexadecimal without blanks.
    static QString hex(const QString &oid)
    {
        // With -Ox the octets come as hex pairs separated by blanks, possibly quoted; dropping
        // both turns a printout like C0 40 00 00 into C0400000, which the expectations use. The No
        // Such text is kept whole so it still equals Missing.
        QString out = get(oid, QStringLiteral("-Oqvx"));
        return out.startsWith(QLatin1String("No Such")) ? out : out.remove(QLatin1Char(' ')).remove(QLatin1Char('"'));
    }
    // A text without its quotes, or a number.
    static QString text(const QString &oid)
    {
        const QString out = get(oid, QStringLiteral("-Oqv"));
        // mid(1, size - 2) drops the first and the last character, so a leading quote is taken to
        // have a closing one; numbers and the No Such text pass unchanged.
        return out.startsWith(QLatin1Char('"')) ? out.mid(1, out.size() - 2) : out;
    }
    // Each triple is OID, type letter and value, as snmpset takes them; several triples go in one
    // request.
    static void set(const QStringList &triples)
    {
        const test::ToolResult r = test::SnmpTool::run(
            QStringLiteral("snmpset"), sim->communityArguments(QStringLiteral("2c"), sim->writeCommunity()) + triples);
        // An ASSERT in a void helper returns only from the helper: the test is marked failed but
        // the caller keeps running.
        ASSERT_TRUE(r.ok()) << r.err.toStdString();
    }
    static bool idle(const TDedicatedForm &form)
    {
        // A window may hold several bindings, one per table or group; it counts as idle only when
        // none of them is Busy.
        for (const DiDARURequest2Edits *binding : form.Bindings())
            if (binding->Busy())
                return false;
        return true;
    }
    // Waits until the window's exchanges are over.
    static void settle(const TDedicatedForm &form) { ASSERT_TRUE(test::WaitFor([&] { return idle(form); })); }

    static QTreeWidgetItem *row(QTreeWidget *list, int column, const QString &text)
    {
        // Only the first exact match in the given column is returned, or null when there is none;
        // callers either ASSERT_NE on it or hand it to setCurrentItem.
        const QList<QTreeWidgetItem *> found = list->findItems(text, Qt::MatchExactly, column);
        return found.isEmpty() ? nullptr : found.front();
    }
    static void check(TPortUitForm *grid, const QList<int> &ports)
    {
        // ClearChecks comes first so that afterwards the grid holds exactly the listed ports.
        // Ports are numbered from 1, so port 10 is box index 9.
        grid->ClearChecks();
        for (const int port : ports)
            grid->CheckBoxes()[port - 1]->setChecked(true);
    }
    static QList<int> checked(const TPortUitForm *grid)
    {
        // The inverse of check: ports are collected in ascending order because the boxes are
        // scanned from the first.
        QList<int> ports;
        for (int i = 0; i < grid->CheckBoxes().size(); ++i)
            if (grid->CheckBoxes()[i]->isChecked())
                ports << i + 1;
        return ports;
    }
    // Runs act and returns the text of the message box it shows (closed with OK).
    static QString messageOf(const std::function<void()> &act)
    {
        QString text;
        // The handler accepts the first QMessageBox shown within 3000 and keeps its text; if no
        // box comes, text stays empty, which the tests use to mean that nothing was asked.
        const QPointer<QTimer> watch = test::WhenModal([&](QWidget *window) {
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                text = box->text();
                box->accept();
            }
        }, 3000);
        act();
        // watch.data() is null once the timer has ended, and deleting null does nothing.
        delete watch.data(); // no box came: stop waiting before text goes
        return text;
    }
};

TEST_F(DedicatedWindowsTest, StaticTableCreatesChangesAndDeletesAVlan)
{
    TVlanStaticForm form(nullptr);
    form.show();
    settle(form);
    // The simulator starts with three static VLANs; ST_Count2 shows the row count as text.
    ASSERT_EQ(form.LV_dot1qVlanStaticEntry->topLevelItemCount(), 3);
    EXPECT_EQ(form.ST_Count2->text(), "3");
    EXPECT_EQ(form.NextFreeLocalVlanIndex->text(), "4096");
    // The deletion counter is read first so the check after the delete needs no fixed starting
    // value.
    const int deletesBefore = text(NumDeletes).toInt();

    // Add: VLAN 30 with ports 1, 2 and 10, port 10 tagged.
    form.ED_VLANID->setText(QStringLiteral("30"));
    form.ED_VLANName->setText(QStringLiteral("thirty"));
    check(form.EgressGrid, {1, 2, 10});
    // Untagged is a subset of egress; the port left over, 10, is the tagged one.
    check(form.UntaggedGrid, {1, 2});
    form.AddBtn->click();
    settle(form);
    // VLAN 30 on the switch: name, row status, and its ports in the static
    // table, as tagged ports and in the current table.
    const auto expectVlan30 = [](const char *egress, const char *untagged, const char *tagged) {
        EXPECT_EQ(text(StaticEntry + ".1.30"), "thirty");
        EXPECT_EQ(text(StaticEntry + ".5.30"), "1");
        EXPECT_EQ(hex(StaticEntry + ".2.30"), egress);
        EXPECT_EQ(hex(StaticEntry + ".4.30"), untagged);
        EXPECT_EQ(hex(TaggedPorts + ".30"), tagged);
        EXPECT_EQ(hex(CurrentEgress + ".30"), egress);
    };
    // Ports {1, 2, 10} give 0x80|0x40 = C0 in octet 1 and 0x40 in octet 2, that is C0400000;
    // untagged {1, 2} gives C0000000; tagged {10} gives 00400000.
    expectVlan30("C0400000", "C0000000", "00400000");
    ASSERT_NE(row(form.LV_dot1qVlanStaticEntry, 0, "30"), nullptr);
    EXPECT_EQ(form.ST_Count2->text(), "4");

    {
        // A second window is opened on the current table to show that the switch applied the new
        // VLAN, not only that it stored the static row. In that list the VLAN is in column 1.
        TVLanCurrentTableForm current(nullptr);
        current.show();
        settle(current);
        QTreeWidgetItem *vlan30 = row(current.LV_dot1qVlanCurrentEntry, 1, "30");
        ASSERT_NE(vlan30, nullptr);
        // Selecting the row fills StaticText1 and both grids from the row's values.
        current.LV_dot1qVlanCurrentEntry->setCurrentItem(vlan30);
        EXPECT_EQ(current.StaticText1->text(), "30");
        EXPECT_EQ(checked(current.EgressGrid), (QList<int>{1, 2, 10}));
        EXPECT_EQ(checked(current.UntaggedGrid), (QList<int>{1, 2}));
    }

    // Set: the row's ports become 1, 5 and 10, port 1 untagged.
    form.LV_dot1qVlanStaticEntry->setCurrentItem(row(form.LV_dot1qVlanStaticEntry, 0, "30"));
    // Selecting an existing row puts the window in edit mode: Set is enabled and Add is not.
    EXPECT_TRUE(form.SetBtn->isEnabled());
    EXPECT_FALSE(form.AddBtn->isEnabled());
    EXPECT_EQ(form.ED_VLANName->text(), "thirty");
    EXPECT_EQ(checked(form.EgressGrid), (QList<int>{1, 2, 10}));
    // TaggedGrid is derived rather than read from a checkbox of its own: egress {1, 2, 10} minus
    // untagged {1, 2} leaves {10}.
    EXPECT_EQ(checked(form.TaggedGrid), (QList<int>{10}));
    check(form.EgressGrid, {1, 5, 10});
    check(form.UntaggedGrid, {1});
    form.SetBtn->click();
    settle(form);
    // Egress {1, 5, 10} is 0x80|0x08 = 88 plus 0x40 in octet 2, giving 88400000. Untagged {1}
    // gives 80000000, and tagged {5, 10} gives 08400000.
    expectVlan30("88400000", "80000000", "08400000");

    // Delete.
    form.LV_dot1qVlanStaticEntry->setCurrentItem(row(form.LV_dot1qVlanStaticEntry, 0, "30"));
    form.DeleteBtn->click();
    settle(form);
    EXPECT_EQ(text(StaticEntry + ".5.30"), Missing);
    // Deleting the static row also removes VLAN 30 from the current table.
    EXPECT_EQ(hex(CurrentEgress + ".30"), Missing);
    EXPECT_EQ(text(NumDeletes).toInt(), deletesBefore + 1);
    EXPECT_EQ(row(form.LV_dot1qVlanStaticEntry, 0, "30"), nullptr);
    // With no row selected, the window is back in add mode.
    EXPECT_TRUE(form.AddBtn->isEnabled());
}

TEST_F(DedicatedWindowsTest, StaticTableDeletesAVlanWithoutName)
{
    set({StaticEntry + ".5.40", "i", "4", StaticEntry + ".1.40", "s", ""}); // made elsewhere
    TVlanStaticForm form(nullptr);
    form.show();
    settle(form);
    form.LV_dot1qVlanStaticEntry->setCurrentItem(row(form.LV_dot1qVlanStaticEntry, 0, "40"));
    ASSERT_EQ(form.ED_VLANID->text(), "40");
    ASSERT_EQ(form.ED_VLANName->text(), "");
    // An empty name must not trigger the fill-in warning on delete: messageOf returns "" only when
    // no box appeared.
    EXPECT_EQ(messageOf([&] { form.DeleteBtn->click(); }), "");
    settle(form);
    EXPECT_EQ(text(StaticEntry + ".5.40"), Missing);
}

TEST_F(DedicatedWindowsTest, StaticTableAsksForWhatIsMissing)
{
    TVlanStaticForm form(nullptr);
    form.show();
    settle(form);
    form.ED_VLANID->setText(QStringLiteral("50"));
    // Only the VLAN ID is filled; the handler is called directly and refuses before anything is
    // sent.
    EXPECT_EQ(messageOf([&] { form.AddBtnClick(); }), "Please fill the empty.");
    EXPECT_FALSE(form.TableBinding->Busy()); // nothing sent
    EXPECT_EQ(text(StaticEntry + ".5.50"), Missing);
    // With the ID cleared, delete has nothing to address and asks for a selection instead.
    form.ED_VLANID->clear();
    EXPECT_EQ(messageOf([&] { form.DeleteBtnClick(); }), "Please select which entry you want to delete.");
}

TEST_F(DedicatedWindowsTest, RouterPortsWriteTheStaticPorts)
{
    TIGMPRouterPortsForm form(nullptr);
    form.show();
    settle(form);
    // The simulator starts with three IGMP router-port rows; the row keyed "10" carries the name
    // "sales" and dynamic port 10.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 3);
    form.ListView1->setCurrentItem(row(form.ListView1, 0, "10"));
    EXPECT_TRUE(form.btnSet->isEnabled());
    EXPECT_EQ(form.stVlanName->text(), "sales");
    EXPECT_EQ(checked(form.DynamicGrid), (QList<int>{10}));
    // Only the static grid is written; port 3 alone gives 0x20 in octet 1, that is 20000000.
    check(form.StaticGrid, {3});
    form.btnSet->click();
    settle(form);
    EXPECT_EQ(hex(RouterStaticPorts + ".10"), "20000000");

    // Reselecting after the write shows that the list row itself now holds the new static ports.
    form.ListView1->setCurrentItem(row(form.ListView1, 0, "10"));
    EXPECT_EQ(checked(form.StaticGrid), (QList<int>{3}));
}

// A read that fails while a row is handled fires no completion event; the
// window takes commands again all the same once the read is over.
TEST_F(DedicatedWindowsTest, RouterPortsRecoverFromAFailedRead)
{
    TIGMPRouterPortsForm form(nullptr);
    form.show();
    settle(form);
    form.btnGet->click();
    // ReadComplete is false as soon as the walk starts, before any answer has come.
    EXPECT_FALSE(form.ReadComplete());
    // The first step is already sent with the good address, so only its answer arrives and the
    // list ends with one row.
    form.Binding()->Request.Address = QStringLiteral("999.0.0.1"); // the walk's next step cannot be sent
    settle(form);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1);
    EXPECT_TRUE(form.ReadComplete());

    // With the address restored, a fresh Get works again and lists all three rows.
    form.Binding()->Request.Address = sim->address();
    form.btnGet->click();
    settle(form);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 3);
}

TEST_F(DedicatedWindowsTest, GuestVlanIsSetAndDeleted)
{
    TGuestVlanForm form(nullptr);
    form.show();
    settle(form);
    // The initial read fills the name and ports from the simulator's guest VLAN.
    EXPECT_EQ(form.edtName->text(), "guest");
    EXPECT_EQ(checked(form.PortGrid), (QList<int>{7, 8}));

    form.edtName->setText(QStringLiteral("visitors"));
    // Ports {3, 7, 8} set 0x20|0x02|0x01 in octet 1, giving 23000000.
    check(form.PortGrid, {3, 7, 8});
    form.SetBtn->click();
    settle(form);
    EXPECT_EQ(text(GuestName), "visitors");
    EXPECT_EQ(hex(GuestPorts), "23000000");
    // After a Set the window reads back, so the status panel reports the Get.
    EXPECT_TRUE(form.StatusPanel->text().startsWith("Get: Ok.")) << form.StatusPanel->text().toStdString();

    form.DelBtn->click();
    settle(form);
    // Delete clears both the name and the port list on the switch and leaves 1 in the delete
    // variable; the window then shows the emptied values.
    EXPECT_EQ(text(GuestName), "");
    EXPECT_EQ(hex(GuestPorts), "00000000");
    EXPECT_EQ(text(GuestDelete), "1");
    EXPECT_EQ(form.edtName->text(), "");
    EXPECT_EQ(checked(form.PortGrid), QList<int>{});
}

// "Set" sends the name whenever it differs from the switch's as last read,
// even while the hidden copy of the asynchronous read is still the older one.
TEST_F(DedicatedWindowsTest, GuestVlanNameChangeIsNotLostToAStaleCopy)
{
    TGuestVlanForm form(nullptr);
    form.show();
    settle(form);
    // Edit1 is the hidden copy of the name as the window last read it.
    ASSERT_EQ(form.Edit1->text(), "guest");
    set({GuestName, "s", "other"}); // changed elsewhere
    form.BT_Get->click();          // the name's own read is on its way
    ASSERT_EQ(form.edtName->text(), "other");
    ASSERT_EQ(form.Edit1->text(), "guest");
    // This typed value equals the stale copy but differs from the switch's current "other"; a
    // change test made against Edit1 would see nothing new and skip the name.
    form.edtName->setText(QStringLiteral("guest"));
    form.SetBtn->click();
    settle(form);
    EXPECT_EQ(text(GuestName), "guest");
}

} // namespace
