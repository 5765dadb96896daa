/*
 * Drives the Snapshot menu against the simulator with no real dialogs. GivenFiles returns the
 * paths a test sets and records the save name it was offered. RecordingPrompts keeps each message
 * shown. WhenModalOf reaches into the compare and restore windows while their modal loops run. One
 * test saves, changes the switch, then compares and restores through the menu. The other checks
 * the messages for a file that is no snapshot and for a switch that does not answer.
 */
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"
#include "snapshotwin/SnapshotMenu.h"
#include "snapshotwin/TRestorePreviewForm.h"
#include "snapshotwin/TSnapshotCompareForm.h"
#include "snmp/SessionParameters.h"
#include "testbed/FreeUdpPort.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/RecordingPrompts.h"

#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

using namespace qsr;
using namespace qsr::test;

namespace {

// Hands out the files a test names instead of asking.
class GivenFiles : public SnapshotFileChooser {
public:
    QString SaveFile(QWidget *, const QString &suggested) override
    {
        // Each suggested name is recorded, and the preset path is returned without asking.
        suggestions << suggested;
        return saveTo;
    }
    QStringList OpenFiles(QWidget *, const QString &, bool) override { return open; }

    QString saveTo;
    QStringList open;
    QStringList suggestions;
};

// Runs act on the first modal window of type T that opens, from inside its loop.
template<typename T>
void WhenModalOf(std::function<void(T *)> act)
{
    // The timer is needed because trigger does not return while a modal window runs. It checks
    // every 20 ms, skips its turn while a pump step is running, and stops and deletes itself
    // before acting. That way a WhenModalOf armed inside act starts a timer of its own.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        T *window = InsidePumpStep() ? nullptr : qobject_cast<T *>(QApplication::activeModalWidget());
        if (!window)
            return;
        timer->stop();
        timer->deleteLater();
        act(window);
    });
    timer->start(20);
}

class SnapshotMenuWindows : public SimulatorSuite {
protected:
    void SetUp() override
    {
        SimulatorSuite::SetUp();
        // A fresh simulator holds its initial location "Lab rack 1", which the comparison texts
        // expect.
        ASSERT_TRUE(sim->restart()) << sim->error().toStdString();
    }

    // Actions are found by object name under the menu bar.
    void trigger(const char *action) { menu.Bar()->findChild<QAction *>(QLatin1String(action))->trigger(); }

    TempDir dir;
    QMainWindow window;
    RecordingPrompts prompts;
    GivenFiles files;
    // Declared last, because it takes the window, prompts and files declared before it, and
    // members are built in declaration order.
    SnapshotMenu menu{&window, QStringLiteral("127.0.0.1"), prompts, files};
};

const QString Location = QStringLiteral("1.3.6.1.2.1.1.6.0");

TEST_F(SnapshotMenuWindows, SaveCompareAndRestoreThroughTheMenu)
{
    const QMenu *own = menu.Bar()->findChild<QMenuBar *>()->actions().first()->menu();
    EXPECT_EQ(own->title(), "&Snapshot");
    QStringList entries;
    for (const QAction *a : own->actions())
        entries << a->text().remove('&');
    EXPECT_EQ(entries, QStringList({"Save Configuration Snapshot...", "Compare with Snapshot...",
                                    "Restore from Snapshot..."}));
    files.saveTo = dir.file(QStringLiteral("switch.snapshot"));
    trigger("SaveConfigurationSnapshot");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith("Saved ")) << prompts.shown[0].toStdString();
    // The suggested file name begins with the switch address and a dash.
    EXPECT_TRUE(files.suggestions.value(0).startsWith("127.0.0.1-"));
    ASSERT_TRUE(SnapshotFile::Load(files.saveTo, SnapshotScope::Catalog()).snapshot);

    set({Location, "s", "Room 42", "1.3.6.1.2.1.17.7.1.4.3.1.1.40", "s", "guests", "1.3.6.1.2.1.17.7.1.4.3.1.5.40",
         "i", "4"});
    files.open = {files.saveTo};
    QString copied;
    // This has to be armed before the trigger, since the trigger only returns once the form is
    // closed.
    WhenModalOf<TSnapshotCompareForm>([&](TSnapshotCompareForm *form) {
        EXPECT_EQ(form->findChild<QPushButton *>("BT_Restore")->isVisible(), false);
        copied = form->CopyText();
        // The filter narrows the copied text to matching lines. The first side is named after the
        // file.
        form->findChild<QLineEdit *>("Ed_Filter")->setText("location");
        EXPECT_EQ(form->CopyText(), "MIB II System Information\n"
                                    "  System Location: switch.snapshot \"Lab rack 1\", switch \"Room 42\"\n");
        form->reject();
    });
    trigger("CompareWithSnapshot");
    EXPECT_EQ(copied, "VLAN Static\n"
                      "  row VLAN ID 40: switch only\n"
                      "IGMP Snooping Router Ports\n"
                      "  row VLAN ID 40: switch only\n"
                      "MIB II System Information\n"
                      "  System Location: switch.snapshot \"Lab rack 1\", switch \"Room 42\"\n");

    // Restore: the changed value is ticked, the VLAN to remove is not until
    // asked for, and the IGMP row that follows the VLAN cannot be ticked.
    QString result;
    WhenModalOf<TSnapshotCompareForm>([&](TSnapshotCompareForm *form) {
        // At first only the changed location is ticked.
        ASSERT_EQ(form->Checked().size(), 1u);
        auto *list = form->findChild<QTreeWidget *>("LV_Differences");
        // Top-level items follow the comparison's table order, VLAN Static first and the IGMP
        // router ports second.
        QTreeWidgetItem *vlan = list->topLevelItem(0)->child(0);
        QTreeWidgetItem *igmp = list->topLevelItem(1)->child(0);
        EXPECT_FALSE(igmp->flags() & Qt::ItemIsUserCheckable);
        vlan->setCheckState(0, Qt::Checked);
        // This is armed before the Restore click, which opens the preview as a modal window of its
        // own.
        WhenModalOf<TRestorePreviewForm>([&](TRestorePreviewForm *preview) {
            EXPECT_EQ(preview->Plan().Steps().size(), 2u);
            preview->Write();
            // The write runs asynchronously, so events are pumped until the preview is no longer
            // busy.
            EXPECT_TRUE(WaitFor([&] { return !preview->Busy(); }));
            result = preview->Text();
            preview->reject();
        });
        form->findChild<QPushButton *>("BT_Restore")->click();
        // After the preview closes, the form compares again, and no difference may remain.
        EXPECT_TRUE(form->Differences().empty()) << "compared again after the restore";
        form->reject();
    });
    trigger("RestoreFromSnapshot");
    EXPECT_TRUE(result.contains("Steps 1 to 2 of 2 written.\nReading the switch again...\n"
                                "The switch now equals the snapshot."))
        << result.toStdString();
    EXPECT_EQ(get(Location), "\"Lab rack 1\"");
}

TEST_F(SnapshotMenuWindows, SaysWhyAFileOrTheSwitchCannotBeRead)
{
    // A file in another format is refused with its name and the parser's line and reason, after
    // the "error|" kind.
    files.open = {dir.write(QStringLiteral("device.cfg"), "[Program Information]\nVersion=1\n")};
    trigger("CompareWithSnapshot");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0], "error|device.cfg is no snapshot this console can read: "
                                "line 1: not a configuration snapshot");

    // Nothing listens on a free UDP port, so the save fails while reading and no file is left
    // behind.
    SessionDevice.Port = FreeUdpPort();
    files.saveTo = dir.file(QStringLiteral("never.snapshot"));
    trigger("SaveConfigurationSnapshot");
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_TRUE(prompts.shown[1].startsWith("error|Reading system group: ")) << prompts.shown[1].toStdString();
    EXPECT_FALSE(QFile::exists(files.saveTo));
}

} // namespace
