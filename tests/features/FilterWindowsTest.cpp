// The static filtering windows and the forwarding table against the switch
// simulator; what they change is checked with snmpwalk.
#include "binding/DiDARURequest2Edits.h"
#include "configwin/ListRowsText.h"
#include "features/DedicatedWindows.h"
#include "features/TForwarding_Table.h"
#include "features/TMulticastFilterInformationForm.h"
#include "features/TPortUitForm.h"
#include "features/TUnicastFilterInformationForm.h"
#include "snmp/SessionParameters.h"
#include "tests/features/DedicatedWindowSuite.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/TempDir.h"
#include "tests/binding/MessageBoxCatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Q-BRIDGE-MIB static unicast and multicast columns: allowed ports and status for unicast, egress
// ports and status for multicast. Status 3 is permanent.
const QString UnicastPorts = ".1.3.6.1.2.1.17.7.1.3.1.1.3";
const QString UnicastStatus = ".1.3.6.1.2.1.17.7.1.3.1.1.4";
const QString MulticastPorts = ".1.3.6.1.2.1.17.7.1.3.2.1.3";
const QString MulticastStatus = ".1.3.6.1.2.1.17.7.1.3.2.1.5";

// The rows the simulator starts with: VID.MAC.receive port.
const QString UnicastRow = "1.0.0.94.0.83.97.0";
// Row indexes are the VID, six decimal MAC octets and the receive port; for instance
// "00005E005399" on VID 7 becomes 7.0.0.94.0.83.153.0.
const QString MulticastRow = "1.1.0.94.0.1.1.0";

class FilterWindowsTest : public test::SimulatorSuite {
protected:
    // The window, shown, once its first read is done.
    template<typename Window>
    static std::unique_ptr<Window> open()
    {
        // ShowAndRead is checked with EXPECT, so a window whose first read failed is still
        // returned and the test goes on with it.
        auto window = std::make_unique<Window>(nullptr);
        EXPECT_TRUE(test::ShowAndRead(*window));
        return window;
    }
    template<typename Window>
    static bool settled(const Window &window)
    {
        // Only the window's single Binding() is checked here, unlike TDedicatedForm::Bindings,
        // which lists them all.
        return test::WaitFor([&] { return !window.Binding()->Busy(); });
    }
    static void fill(TStaticFilterForm &window, const QString &vid, const QString &mac, const QList<int> &ports,
                     int status)
    {
        window.VidEdit()->setText(vid);
        window.MacEdit()->setText(mac);
        // Every box is set or cleared, so the grid holds exactly the listed ports. A status of -1
        // leaves the combo with no choice.
        for (int i = 0; i < window.Grid()->CheckBoxes().size(); ++i)
            window.Grid()->CheckBoxes()[i]->setChecked(ports.contains(i + 1));
        window.StatusCombo()->setCurrentIndex(status);
    }
    static void select(const TStaticFilterForm &window, int row)
    {
        // Selecting a row loads its values into the edits and the grid.
        window.List()->setCurrentItem(window.List()->topLevelItem(row));
    }
    static int linesStarting(const TStaticFilterForm &window, const QString &start)
    {
        // The memo is split into lines and only lines beginning with start are counted; "Set:"
        // counts every write attempt, "Set: Ok" only the successful ones.
        return int(window.Memo()->toPlainText().split('\n').filter(QRegularExpression("^" + start)).size());
    }
    static std::string memo(const TStaticFilterForm &window) { return window.Memo()->toPlainText().toStdString(); }
    // The reads act starts, up to the binding's rest: each empties the list first.
    static int readsOf(const TStaticFilterForm &window, const std::function<void()> &act)
    {
        int reads = 0;
        // Each read empties the list first, which resets its model, so counting modelReset signals
        // until the binding settles counts the reads that act started.
        const auto counting =
            QObject::connect(window.List()->model(), &QAbstractItemModel::modelReset, [&reads] { ++reads; });
        act();
        EXPECT_TRUE(settled(window));
        QObject::disconnect(counting);
        return reads;
    }
};

constexpr int Invalid = TStaticFilterForm::StatusInvalid;
constexpr int Permanent = TStaticFilterForm::StatusPermanent;

TEST_F(FilterWindowsTest, UnicastEntryIsAddedAndDeleted)
{
    auto window = open<TUnicastFilterInformationForm>();
    ASSERT_EQ(window->List()->topLevelItemCount(), 1);
    // Port {4} is bit 0x10 of octet 1, so the switch shows 10 00 00 00 for the new row's ports.
    fill(*window, "7", "00005E005399", {4}, Permanent);
    window->SetBtn->click();
    // The wait ends only when both the new row is listed and the follow-up read is over.
    ASSERT_TRUE(test::WaitFor([&] { return window->List()->topLevelItemCount() == 2 && !window->Binding()->Busy(); }))
        << memo(*window);
    const QString added = "7.0.0.94.0.83.153.0";
    EXPECT_TRUE(walk(UnicastStatus).contains(added + " 3"));
    EXPECT_TRUE(walk(UnicastPorts).contains(added + " \"10 00 00 00 \""));
    EXPECT_EQ(window->Counter()->text(), "2");
    // After a successful add, the edits are emptied for the next entry.
    EXPECT_TRUE(window->VidEdit()->text().isEmpty());

    select(*window, 1);
    EXPECT_EQ(window->VidEdit()->text(), "7");
    EXPECT_EQ(window->MacEdit()->text(), "00005E005399");
    // The VID and MAC form the row's index, so they are read-only for an existing row.
    EXPECT_TRUE(window->VidEdit()->isReadOnly());
    ASSERT_TRUE(window->DeleteBtn->isEnabled());
    // Confirmed returns the question's text; the delete then starts exactly one re-read.
    EXPECT_EQ(readsOf(*window, [&] {
                  EXPECT_EQ(test::Confirmed([&] { window->DeleteBtn->click(); }),
                            "VID 7, MAC Address 00005E005399 on the switch " + sim->address());
              }),
              1);
    // Only the simulator's starting row is left on the switch.
    EXPECT_EQ(walk(UnicastStatus), QStringList{UnicastRow + " 3"});
    EXPECT_EQ(window->List()->topLevelItemCount(), 1) << memo(*window);
    EXPECT_EQ(window->Counter()->text(), "1");
    EXPECT_FALSE(window->DeleteBtn->isEnabled());
    // With no row selected, Delete is disabled and the VID can be typed again.
    EXPECT_FALSE(window->VidEdit()->isReadOnly());
}

TEST_F(FilterWindowsTest, UnicastRefusalsSendNothing)
{
    struct Case {
        const char *name;
        std::function<void(TUnicastFilterInformationForm &)> act;
        const char *message;
        QMessageBox::Icon icon;
    };
    // Every case is run against the same window and must show exactly one box, with this text and
    // icon. Some refusals use a warning icon and others none.
    const Case cases[] = {
        {"two ports, the other inputs empty",
         [](auto &w) {
             fill(w, "", "", {2, 3}, -1);
             w.SetBtn->click();
         },
         "Allow To Go To Port just for one Port.", QMessageBox::NoIcon},
        {"no port and no VID",
         [](auto &w) {
             fill(w, "", "00005E005399", {}, Permanent);
             w.SetBtn->click();
         },
         "Please fill the empty.", QMessageBox::Warning},
        {"status invalid",
         [](auto &w) {
             fill(w, "7", "00005E005399", {1}, Invalid);
             w.SetBtn->click();
         },
         "Status must be Permanent.", QMessageBox::Warning},
        {"a read still running",
         [](auto &w) {
             w.RefreshBtn->click();
             fill(w, "7", "00005E005399", {1}, Permanent);
             w.SetBtn->click();
         },
         "Get data not complete", QMessageBox::NoIcon},
        {"delete without an entry",
         [](auto &w) {
             fill(w, "7", "", {}, -1);
             // Delete is enabled by hand because with no row selected the window keeps it
             // disabled; this reaches the check on the empty MAC.
             w.DeleteBtn->setEnabled(true);
             w.DeleteBtn->click();
         },
         "Please select which entry you want to delete.", QMessageBox::Warning},
    };
    auto window = open<TUnicastFilterInformationForm>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::MessageBoxCatcher boxes;
        c.act(*window);
        // Boxes may come from queued work, so the test waits for one rather than checking right
        // away.
        ASSERT_TRUE(test::WaitFor([&] { return !boxes.boxes.empty(); }));
        EXPECT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes.front().text, c.message);
        EXPECT_EQ(boxes.boxes.front().icon, c.icon);
        ASSERT_TRUE(settled(*window));
        EXPECT_EQ(walk(UnicastStatus), QStringList{UnicastRow + " 3"});
        // No "Set:" line means that not even a failed write was tried.
        EXPECT_EQ(linesStarting(*window, "Set:"), 0) << memo(*window);
    }
}

TEST_F(FilterWindowsTest, MulticastEntryIsAddedChangedAndDeleted)
{
    auto window = open<TMulticastFilterInformationForm>();
    ASSERT_EQ(window->List()->topLevelItemCount(), 1);
    // Ports {2, 4} give 0x40|0x10 = 50 in octet 1.
    fill(*window, "5", "01005E000005", {2, 4}, -1);
    window->AddBtn->click();
    // The status that makes the row goes first; the ports wait for its answer.
    EXPECT_EQ(window->Binding()->Request.Outstanding, 1);
    ASSERT_TRUE(test::WaitFor([&] { return window->List()->topLevelItemCount() == 2 && !window->Binding()->Busy(); }))
        << memo(*window);
    const QString added = "5.1.0.94.0.0.5.0";
    EXPECT_TRUE(walk(MulticastStatus).contains(added + " 3"));
    EXPECT_TRUE(walk(MulticastPorts).contains(added + " \"50 00 00 00 \""));
    EXPECT_EQ(linesStarting(*window, "Set: Ok"), 2) << memo(*window);
    EXPECT_EQ(window->Counter()->text(), "2");

    select(*window, 1);
    EXPECT_EQ(window->VidEdit()->text(), "5");
    ASSERT_TRUE(window->SetBtn->isEnabled());
    // The selected row has already checked ports 2 and 4, so adding port 1 gives 0x80|0x50 = D0.
    window->Grid()->CheckBoxes()[0]->setChecked(true); // with 2 and 4 from the row
    window->SetBtn->click();
    ASSERT_TRUE(settled(*window));
    EXPECT_TRUE(walk(MulticastPorts).contains(added + " \"D0 00 00 00 \"")) << memo(*window);

    ASSERT_EQ(window->List()->topLevelItemCount(), 2);
    select(*window, 1);
    // The multicast window deletes through btnDelete, again followed by a single re-read.
    EXPECT_EQ(readsOf(*window, [&] { test::Confirmed([&] { window->btnDelete->click(); }); }), 1);
    EXPECT_EQ(walk(MulticastStatus), QStringList{MulticastRow + " 3"});
    EXPECT_EQ(window->List()->topLevelItemCount(), 1) << memo(*window);
    EXPECT_EQ(window->Counter()->text(), "1");
    EXPECT_FALSE(window->btnDelete->isEnabled());
}

TEST_F(FilterWindowsTest, MulticastRefusalsSendNothing)
{
    auto window = open<TMulticastFilterInformationForm>();
    const std::pair<std::function<void()>, const char *> cases[] = {
        {[&] {
             fill(*window, "5", "", {2}, -1);
             window->AddBtn->click();
         },
         "Some Edit is empty!"},
        {[&] {
             window->RefreshBtn->click();
             window->SetBtnClick();
         },
         "Get data not complete"},
    };
    for (const auto &[act, message] : cases) {
        SCOPED_TRACE(message);
        test::MessageBoxCatcher boxes;
        act();
        ASSERT_TRUE(test::WaitFor([&] { return !boxes.boxes.empty(); }));
        EXPECT_EQ(boxes.boxes.front().text, message);
        EXPECT_EQ(boxes.boxes.front().icon, QMessageBox::NoIcon);
        ASSERT_TRUE(settled(*window));
        EXPECT_EQ(walk(MulticastStatus), QStringList{MulticastRow + " 3"});
        EXPECT_EQ(linesStarting(*window, "Set:"), 0) << memo(*window);
    }
}

// The switch refuses every write of a read-only community.
TEST_F(FilterWindowsTest, MulticastWritesTheSwitchRefusesAreShown)
{
    // Set before the window opens, since the window takes its session values when created.
    SessionSecurity.WriteCommunity = sim->readCommunity();
    auto window = open<TMulticastFilterInformationForm>();

    fill(*window, "5", "01005E000005", {2}, -1);
    window->AddBtn->click();
    ASSERT_TRUE(settled(*window));
    // The row could not be made, so the ports were not sent after it.
    EXPECT_EQ(linesStarting(*window, "Set:"), 1) << memo(*window);
    EXPECT_EQ(linesStarting(*window, "Set: Ok"), 0) << memo(*window);

    // A delete the switch refuses, and one that cannot even be sent.
    for (const char *address : {"127.0.0.1", "999.0.0.1"}) {
        SCOPED_TRACE(address);
        // Counts are taken relative to this point because each pass adds one more failure line.
        const int failures = linesStarting(*window, "Set:");
        // The list still holds only the starting row, so row 0 is always it.
        select(*window, 0);
        window->Binding()->Request.Address = address;
        test::Confirmed([&] { window->btnDelete->click(); });
        ASSERT_TRUE(settled(*window));
        EXPECT_EQ(linesStarting(*window, "Set:"), failures + 1) << memo(*window);
        EXPECT_EQ(linesStarting(*window, "Set: Ok"), 0) << memo(*window);
        EXPECT_EQ(walk(MulticastStatus), QStringList{MulticastRow + " 3"});
        // Neither failed delete removes the row from the switch or from the list.
        EXPECT_EQ(window->List()->topLevelItemCount(), 1);
    }
}

TEST_F(FilterWindowsTest, ForwardingTableListsTheLearnedEntries)
{
    auto window = open<TForwarding_Table>();
    EXPECT_EQ(window->windowTitle(), " Transparent Bridge Forwarding Table: " + sim->address());
    // The forwarding window uses a timeout of 1000 on its binding.
    EXPECT_EQ(window->Binding()->Request.Timeout, 1000);
    // The forwarding database's port column from BRIDGE-MIB gives the expected number of learned
    // entries.
    const QStringList ports = walk(".1.3.6.1.2.1.17.4.3.1.2");
    ASSERT_FALSE(ports.isEmpty());
    EXPECT_EQ(window->LV_Forwarding->topLevelItemCount(), ports.size());
    EXPECT_TRUE(window->StatusPanel->text().startsWith("Get: Ok.")) << window->StatusPanel->text().toStdString();
    window->BT_Get->click();
    ASSERT_TRUE(settled(*window));
    // A second read replaces the rows rather than adding to them, so the count is unchanged.
    EXPECT_EQ(window->LV_Forwarding->topLevelItemCount(), ports.size());
}

// A dedicated window's list copies its selected rows (Ctrl+C) and exports
// every row to CSV (context menu), its column titles first.
TEST_F(FilterWindowsTest, ForwardingRowsAreCopiedAndExported)
{
    auto window = open<TForwarding_Table>();
    QTreeWidget *list = window->LV_Forwarding;
    ASSERT_GE(list->topLevelItemCount(), 2);
    QStringList actions;
    for (const QAction *action : list->actions())
        actions << action->text();
    // The list carries exactly these two actions, in this order; the first uses the platform's
    // standard Copy shortcut.
    EXPECT_EQ(actions, QStringList({"Copy", "Export to CSV..."}));
    EXPECT_EQ(list->actions().front()->shortcut(), QKeySequence(QKeySequence::Copy));

    list->clearSelection();
    list->topLevelItem(1)->setSelected(true);
    list->actions().front()->trigger();
    // Copying one selected row yields a tab-separated header line followed by that row.
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    QStringList captions;
    for (int column = 0; column < list->columnCount(); ++column)
        captions << list->headerItem()->text(column);
    EXPECT_EQ(lines[0], captions.join('\t'));
    EXPECT_EQ(lines[1].section('\t', 0, 0), list->topLevelItem(1)->text(0));

    auto *rows = list->findChild<ListRowsText *>();
    ASSERT_NE(rows, nullptr);
    test::TempDir dir;
    QString error;
    ASSERT_TRUE(rows->ExportCsv(dir.file("fdb.csv"), &error)) << error.toStdString();
    QFile file(dir.file("fdb.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each CSV line, the header included, ends with CRLF, so the count is the number of rows plus
    // one.
    EXPECT_EQ(file.readAll().count("\r\n"), list->topLevelItemCount() + 1);
}

// Rows show while a long walk still runs, not only at its end.
TEST_F(FilterWindowsTest, ForwardingRowsShowDuringTheWalk)
{
    // Each answer is slowed down so that a walk spans many events; the session's port is set
    // before the window is created so its binding uses it.
    test::SimulatorFixture slow({QStringLiteral("--delay"), QStringLiteral("20")});
    ASSERT_TRUE(slow.isRunning()) << slow.error().toStdString();
    SessionDevice.Port = slow.port();
    TForwarding_Table window(nullptr);
    window.show();
    QTreeWidget *list = window.LV_Forwarding;
    EXPECT_TRUE(test::WaitFor([&] { return list->topLevelItemCount() > 0; }));
    // Rows already show while the binding is still busy with the rest of the walk.
    EXPECT_TRUE(window.Binding()->Busy()) << list->topLevelItemCount();
    ASSERT_TRUE(settled(window));
    // Once the walk is done, every learned entry is listed.
    EXPECT_EQ(list->topLevelItemCount(), walk(".1.3.6.1.2.1.17.4.3.1.2").size());
}

// Closing while a read is on its way: the grid goes at once, and the answer
// that comes later reaches nothing.
TEST_F(FilterWindowsTest, ClosingFreesTheGridAtOnce)
{
    test::SimulatorFixture slow({QStringLiteral("--delay"), QStringLiteral("300")});
    ASSERT_TRUE(slow.isRunning()) << slow.error().toStdString();
    SessionDevice.Port = slow.port();
    // Both static filter windows are created by name so they share this check.
    for (const char *windowClass : {"TUnicastFilterInformationForm", "TMulticastFilterInformationForm"}) {
        SCOPED_TRACE(windowClass);
        std::unique_ptr<QDialog> window(DedicatedWindows::Create(windowClass, nullptr));
        auto *form = dynamic_cast<TDedicatedForm *>(window.get());
        ASSERT_NE(form, nullptr);
        form->show();
        DiDARURequest2Edits *binding = form->Bindings().front();
        // Close only once a request is really in flight.
        ASSERT_TRUE(test::WaitFor([&] { return binding->Busy(); }));
        form->close();
        // The grid is freed at close, while the binding outlives the window and stays busy.
        EXPECT_TRUE(form->Grids().front().isNull());
        EXPECT_TRUE(binding->Busy());
        // Waiting until idle lets the late answer arrive and be handled after the grid is gone.
        ASSERT_TRUE(test::WaitIdle(*form));
    }
}

} // namespace
