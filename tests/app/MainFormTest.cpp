/*
 * Drives TMainForm in-process against the simulator that SimulatorSuite provides. start writes a
 * device file and runs the console start-up with fixed switches. It then builds the form with
 * RecordingPrompts and a launcher that records the programs and URLs it is asked for. The tests
 * cover: the menu tree against its table, enabling by SNMP version and by the switch's RMON state,
 * sibling programs and built-in views, the windows opened from catalog entries, confirmation
 * prompts, help and F1, and restored window positions. get and set use net-snmp tools to read and
 * change simulator objects outside the form. Most window tests hand WhenModal a handler that
 * inspects and closes the window the next trigger opens.
 */
#include "app/DetachedProcessLauncher.h"
#include "app/ConsoleHelp.h"
#include "app/HelpViewer.h"
#include "app/MessageBoxPrompts.h"
#include "app/TAboutForm.h"
#include "app/TMainForm.h"
#include "binding/DiDARURequest2Edits.h"
#include "catalog/MenuTree.h"
#include "catalog/tables/FeatureCatalog.h"
#include "configwin/TConfigForm.h"
#include "features/DedicatedWindows.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"
#include "snmp/VendorRoot.h"
#include "startup/ConsoleStartup.h"
#include "startup/MibProgram.h"
#include "startup/SettingsStore.h"
#include "testbed/FreeUdpPort.h"
#include "testbed/SnmpTool.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/GeometryText.h"
#include "tests/support/RecordingLauncher.h"
#include "tests/support/RecordingPrompts.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

const QString ConsoleDirectory = QStringLiteral(QSR_BINARY_DIR "/bin");
// The two objects the tests change through set and read through get.
const QString RmonState = QStringLiteral("." QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.16.0");
const QString SystemReset = QStringLiteral("." QSR_VENDOR_ROOT ".12.1.2.3.0");

using test::RecordingLauncher;
using test::RecordingPrompts;

// The main window started with a device file that points it at the
// simulator, as the host application starts it.
class MainFormTest : public test::SimulatorSuite {
protected:
    // Start-up with the switches /I127.0.0.1 /Rrdcomm /Wwrcommx and a device
    // file of the given SNMP version and agent port; the requests' time-out,
    // in hundredths of a second, is the session's unless given.
    std::unique_ptr<TMainForm> start(int version = 1, quint16 port = sim->port(), int timeout = 0)
    {
        // Example: version 1 and port 16100 give "AgentPort=16100", "Version=1" and
        // "SecurityModel=2". Only version 3 gives SecurityModel=3. All versions use security level
        // 0 and the user noauthuser.
        QByteArray device = "[Program Information]\nAgentPort=" + QByteArray::number(port) +
                            "\nVersion=" + QByteArray::number(version) + "\nSecurityModel=" +
                            QByteArray::number(version == 3 ? 3 : 2) +
                            "\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\nSecurityName=noauthuser\n";
        // The file name is the /I address followed by .cfg.
        dir.write(QStringLiteral("127.0.0.1.cfg"), device);
        const StartupParameters parameters = RunConsoleStartup(
            {QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rrdcomm"), QStringLiteral("/Wwrcommx")},
            SettingsStore(dir.file(QStringLiteral("none.ini"))), dir.path(), prompts);
        // DefaultRequestTimeout is a global, and it is not restored here. A timeout of 0 leaves it
        // as it is.
        if (timeout)
            DefaultRequestTimeout = timeout;
        // formLauncher is read only here, so a test that wants another launcher must set it before
        // calling start.
        return std::make_unique<TMainForm>(parameters, prompts, *formLauncher, consoleDirectory,
                                           dir.file(QStringLiteral("windows.ini")));
    }

    // -Oqv makes snmpget print the value alone. Trimmed, a failed read gives an empty string,
    // because out is empty when the tool fails.
    static QString get(const QString &oid)
    {
        return test::SnmpTool::run(QStringLiteral("snmpget"),
                                   sim->communityArguments(QStringLiteral("2c"), test::SimulatorFixture::readCommunity())
                                       << QStringLiteral("-Oqv") << oid)
            .out.trimmed();
    }
    // The ASSERT in this void helper ends only the helper on failure; the calling test goes on.
    static void set(const QString &oid, int value)
    {
        ASSERT_TRUE(test::SnmpTool::run(QStringLiteral("snmpset"),
                                        sim->communityArguments(QStringLiteral("2c"),
                                                                test::SimulatorFixture::writeCommunity())
                                            << oid << QStringLiteral("i") << QString::number(value))
                        .ok());
    }

    test::TempDir dir;
    RecordingPrompts prompts;
    RecordingLauncher launcher;
    ProcessLauncher *formLauncher = &launcher;
    QString consoleDirectory = ConsoleDirectory; // holds no sibling program
};

TEST_F(MainFormTest, MenuTreeIsTheTableLetterForLetter)
{
    const std::unique_ptr<TMainForm> form = start();
    EXPECT_EQ(form->windowTitle(), "127.0.0.1");

    // Groups the actions by their parent's name in table order; the empty key holds the menu bar's
    // own entries. The comparisons below therefore also check that every menu keeps the table's
    // order.
    QHash<QString, QList<QAction *>> expectedChildren;
    for (const MenuEntry &entry : MainMenuEntries()) {
        SCOPED_TRACE(entry.name);
        QAction *action = form->action(QLatin1String(entry.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), entry.name);
        EXPECT_EQ(action->isSeparator(), entry.has(MenuEntry::Separator));
        EXPECT_EQ(action->text(), entry.caption);
        EXPECT_EQ(action->isVisible(), !entry.has(MenuEntry::Hidden));
        // start() defaults to version 1, so an SNMPv3-only entry is disabled, and a hidden one is
        // always disabled.
        EXPECT_EQ(action->isEnabled(), !entry.has(MenuEntry::SnmpV3Only) && !entry.has(MenuEntry::Hidden));
        expectedChildren[QLatin1String(entry.parent)] << action;
    }
    EXPECT_EQ(form->menuBar()->actions(), expectedChildren.value(QString()));
    for (auto it = expectedChildren.cbegin(); it != expectedChildren.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        SCOPED_TRACE(it.key().toStdString());
        QMenu *menu = form->action(it.key())->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions(), it.value());
    }
}

TEST_F(MainFormTest, SnmpV3MenuIsEnabledForSnmpV3Only)
{
    // Each version gets its own form. Only version 3 enables VACM1. An empty status panel means
    // the reads made at start-up succeeded.
    for (const int version : {0, 1, 3}) {
        SCOPED_TRACE(version);
        const std::unique_ptr<TMainForm> form = start(version);
        EXPECT_EQ(form->action(QStringLiteral("VACM1"))->isEnabled(), version == 3);
        // The start reads go through.
        EXPECT_TRUE(test::WaitFor([&] { return form->StatusPanel()->text().isEmpty(); }))
            << form->StatusPanel()->text().toStdString();
    }
}

TEST_F(MainFormTest, FailedStartReadsShowTheirMessageAndLeaveTheRmonEntries)
{
    // Nothing listens on a fresh free port. A timeout of 5 hundredths of a second makes the
    // failure arrive quickly.
    const std::unique_ptr<TMainForm> form = start(1, test::FreeUdpPort(), 5); // nobody answers
    // The window is there before the reads end, and says what it does.
    EXPECT_EQ(form->StatusPanel()->text(), form->ReadingText());
    const QString timeout = TranslateStatus(EngineStatus::Timeout).second;
    EXPECT_TRUE(test::WaitFor([&] { return form->StatusPanel()->text() == timeout; }));
    EXPECT_TRUE(form->StatusBar()->currentMessage().contains(timeout));
    form->StatusPanel()->clear();
    // This RMON state read fails too. The three statistics entries must stay enabled after that
    // failure.
    form->RMON1Click();
    EXPECT_TRUE(test::WaitFor([&] { return form->StatusPanel()->text() == timeout; }));
    for (const char *name : {"Statistics1", "History1", "AlarmEvent1"})
        EXPECT_TRUE(form->action(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(MainFormTest, FirstShowingEmbedsTheLiveFrontPanel)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    ASSERT_TRUE(test::WaitFor([&] {
        // Waits until the panel's LED binding has finished its first poll, so the checks below see
        // a settled window.
        return form->FrontPanel() && form->FrontPanel()->LedBinding() && !form->FrontPanel()->LedBinding()->Busy();
    }));
    TQSR7110FPanelForm *panel = form->FrontPanel();
    EXPECT_EQ(form->EmbeddedPanels(), QList<QWidget *>{panel});
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 673, 94));
    // Client area 676 × 117 below the menus (the switch's, and the console's
    // own below them): the panel, the status bar and 3 pixels.
    const QToolBar *ownMenu = form->findChild<QToolBar *>("SnapshotBar");
    ASSERT_NE(ownMenu, nullptr);
    EXPECT_TRUE(ownMenu->isVisible());
    EXPECT_GT(ownMenu->height(), 0);
    EXPECT_EQ(form->centralWidget()->size(), QSize(676, 97));
    EXPECT_EQ(form->StatusBar()->height(), 20);
    EXPECT_EQ(form->height(), form->menuBar()->height() + ownMenu->height() + 117);
    // The simulator's power LED is lit.
    EXPECT_NE(panel->LedBinding()->Shape(0)->Color(), LedBlack);
    EXPECT_EQ(form->StatusPanel()->text(), "");
}

TEST_F(MainFormTest, OpeningRmonFollowsTheSwitchsRmonState)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    ASSERT_TRUE(test::WaitFor([&] { return form->FrontPanel() != nullptr; }));
    QAction *rmon = form->action(QStringLiteral("RMON1"));
    // Clicking the RMON title in the menu bar starts a read of the RMON state. The entries change
    // only after the answer, so the checks below poll with WaitFor.
    auto openRmon = [&] {
        QTest::mouseClick(form->menuBar(), Qt::LeftButton, {}, form->menuBar()->actionGeometry(rmon).center());
        EXPECT_TRUE(rmon->menu()->isVisible());
        rmon->menu()->close();
    };
    const QStringList statistics = {QStringLiteral("Statistics1"), QStringLiteral("History1"),
                                    QStringLiteral("AlarmEvent1")};
    auto enabled = [&] {
        QList<bool> e;
        for (const QString &name : statistics)
            e << form->action(name)->isEnabled();
        return e;
    };
    set(RmonState, 2);
    openRmon();
    EXPECT_TRUE(test::WaitFor([&] { return enabled() == QList<bool>{false, false, false}; }));
    set(RmonState, 3);
    openRmon();
    EXPECT_TRUE(test::WaitFor([&] { return enabled() == QList<bool>{true, true, true}; }));
}

// Sibling programs that are there are started as the host's other modules
// are; one that fails to start says so.
TEST_F(MainFormTest, SiblingEntriesStartTheMibProgramWithTheConsolesParameters)
{
    // consoleDirectory must point at the fake programs before start. Each one is an
    // owner-executable shell script that does nothing.
    consoleDirectory = dir.path();
    for (const char *program : {"MIB", "IFMib", "EthernetLike", "Bridge", "VLan", "Rmon"})
        QFile(dir.write(QLatin1String(program) + QStringLiteral(".EXE"), "#!/bin/sh\n"))
            .setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const std::unique_ptr<TMainForm> form = start();
    // One by a real click in the "MIB II" menu.
    form->show();
    QAction *mib2 = form->action(QStringLiteral("MIBII1"));
    QTest::mouseClick(form->menuBar(), Qt::LeftButton, {}, form->menuBar()->actionGeometry(mib2).center());
    QAction *information = form->action(QStringLiteral("Information3"));
    QTest::mouseClick(mib2->menu(), Qt::LeftButton, {}, mib2->menu()->actionGeometry(information).center());
    // The recorded start lists the program's path, then the start-up switches, then the entry's
    // view switch.
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts.front(), (QStringList{dir.file(QStringLiteral("MIB.EXE")), "/I127.0.0.1", "/Rrdcomm",
                                                     "/Wwrcommx", "/TMIB_Info"}));

    launcher.starts.clear();
    int siblings = 0;
    // Triggers every sibling entry. mid(1) drops the program path, which depends on the entry; the
    // Rmon check below pins one path.
    for (const CatalogEntry &entry : FeatureCatalog()) {
        if (entry.kind != EntryKind::Sibling)
            continue;
        ++siblings;
        form->action(QLatin1String(entry.component))->trigger();
        ASSERT_EQ(launcher.starts.size(), siblings) << entry.component;
        EXPECT_EQ(launcher.starts.back().mid(1), (QStringList{"/I127.0.0.1", "/Rrdcomm", "/Wwrcommx",
                                                               QLatin1String(entry.viewSwitch)}));
    }
    EXPECT_EQ(siblings, 19);
    EXPECT_TRUE(launcher.starts.contains(QStringList{dir.file(QStringLiteral("Rmon.EXE")), "/I127.0.0.1",
                                                     "/Rrdcomm", "/Wwrcommx", "/TRmon_Statistics"}));
    EXPECT_TRUE(prompts.shown.isEmpty());

    // startable false makes the recording launcher report a failed start. The form must then show
    // one error prompt, recorded as "kind|text".
    launcher.startable = false;
    form->action(QStringLiteral("Statistics1"))->trigger();
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("error|The MIB program %1 could not be started.")
                                             .arg(dir.file(QStringLiteral("Rmon.EXE")))});
}

// Where the sibling program is missing, each sibling entry opens the
// console's own view of its objects, modally, with the console's session.
class MibViewEntryTest : public MainFormTest, public ::testing::WithParamInterface<const CatalogEntry *> {
};

// consoleDirectory stays the build's bin directory, which holds no sibling program, so the entry
// falls back to the built-in view that FindMibView finds by its view switch. The handler waits
// until the status memo has text and the binding is idle. The status must report a successful Get,
// and nothing goes through the launcher.
TEST_P(MibViewEntryTest, OpensTheBuiltInViewAndReads)
{
    const CatalogEntry &entry = *GetParam();
    const CatalogEntry *view = FindMibView(entry.viewSwitch);
    ASSERT_NE(view, nullptr) << entry.viewSwitch;
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    QString caption, status;
    test::WhenModal([&](QWidget *window) {
        auto *config = qobject_cast<TConfigForm *>(window);
        ASSERT_NE(config, nullptr);
        caption = config->windowTitle();
        EXPECT_TRUE(config->isModal());
        test::WaitFor([&] {
            auto *memo = config->CurrentBinding ? qobject_cast<QPlainTextEdit *>(config->CurrentBinding->StatusTarget())
                                                : nullptr;
            status = memo ? memo->toPlainText() : QString();
            return !status.isEmpty() && !config->CurrentBinding->Busy();
        });
        window->close();
    });
    form->action(QLatin1String(entry.component))->trigger();
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_EQ(caption, QLatin1String(view->caption) + QStringLiteral(" : 127.0.0.1"));
    EXPECT_TRUE(status.startsWith("Get: Ok. Receive at ")) << status.toStdString();
}

// Pointers into FeatureCatalog, one per sibling entry, in catalog order.
std::vector<const CatalogEntry *> siblingEntries()
{
    std::vector<const CatalogEntry *> entries;
    for (const CatalogEntry &e : FeatureCatalog())
        if (e.kind == EntryKind::Sibling)
            entries.push_back(&e);
    return entries;
}

// Each instance is named after its entry's component, so a failure names the entry.
INSTANTIATE_TEST_SUITE_P(Siblings, MibViewEntryTest, ::testing::ValuesIn(siblingEntries()),
                         [](const ::testing::TestParamInfo<const CatalogEntry *> &info) {
                             return std::string(info.param->component);
                         });

TEST_F(MainFormTest, CatalogEntriesOpenTheirWindowsModally)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    struct Opened {
        QString caption;
        QString status;
        bool modal = false;
    };
    // The menu component and the caption each window must show.
    const std::pair<const char *, const char *> windows[] = {
        {"BasicInfo1", "Basic Information : 127.0.0.1"},
        {"SystemTime1", "System Time : 127.0.0.1"},
        {"SyslogEntry1", "System Log Entry : 127.0.0.1"},
    };
    for (const auto &[component, caption] : windows) {
        Opened opened;
        test::WhenModal([&](QWidget *window) {
            auto *config = qobject_cast<TConfigForm *>(window);
            ASSERT_NE(config, nullptr);
            opened.caption = config->windowTitle();
            opened.modal = config->isModal();
            // The binding may not exist yet when the window opens, so the handler waits for it to
            // exist and be idle before reading its status memo.
            test::WaitFor([&] { return config->CurrentBinding && !config->CurrentBinding->Busy(); });
            opened.status = qobject_cast<QPlainTextEdit *>(config->CurrentBinding->StatusTarget())->toPlainText();
            window->close();
        });
        form->action(QLatin1String(component))->trigger();
        EXPECT_EQ(opened.caption, caption);
        EXPECT_TRUE(opened.modal) << component;
        EXPECT_TRUE(opened.status.startsWith("Get: Ok. Receive at ")) << component << opened.status.toStdString();
    }
}

// Every dedicated entry whose window is built opens it from the menu: its
// class, owned as its row says, with its caption, modal, and freed on close.
TEST_F(MainFormTest, DedicatedEntriesOpenTheirWindowsModally)
{
    // Makes sure these nine classes are built, so the loop below opens at least nine windows.
    for (const char *windowClass : {"TVlanStaticForm", "TVLanCurrentTableForm", "TIGMPRouterPortsForm", "TGuestVlanForm",
                                    "TUnicastFilterInformationForm", "TMulticastFilterInformationForm",
                                    "TForwarding_Table", "TSTP_Info", "TSTP_Port"})
        EXPECT_TRUE(DedicatedWindows::Has(windowClass)) << windowClass;
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    int opened = 0;
    for (const CatalogEntry &entry : FeatureCatalog()) {
        if (entry.kind != EntryKind::Dedicated || !DedicatedWindows::Has(entry.windowClass))
            continue;
        SCOPED_TRACE(entry.component);
        QString className;
        QString caption;
        QWidget *parent = nullptr;
        bool modal = false;
        test::WhenModal([&](QWidget *window) {
            className = QLatin1String(window->metaObject()->className());
            caption = window->windowTitle();
            parent = window->parentWidget();
            modal = window->isModal();
            window->close();
        });
        form->action(QLatin1String(entry.component))->trigger();
        ++opened;
        EXPECT_EQ(className, QStringLiteral("qsr::") + QLatin1String(entry.windowClass));
        // Only prefix captions are checked: the entry's caption with the address appended
        // directly.
        if (entry.captionKind == CaptionKind::Prefix) {
            EXPECT_EQ(caption, QLatin1String(entry.caption) + QStringLiteral("127.0.0.1"));
        }
        // A window owned by the main window has the form as parent; any other has no parent.
        EXPECT_EQ(parent, entry.owner == WindowOwner::MainWindow ? form.get() : nullptr);
        EXPECT_TRUE(modal);
    }
    EXPECT_GE(opened, 9);
    EXPECT_TRUE(form->findChildren<QDialog *>().isEmpty()); // each freed once closed
}

TEST_F(MainFormTest, SaveChangesAndRebootAskBeforeTheyAct)
{
    const std::unique_ptr<TMainForm> form = start();
    set(SystemReset, 4);

    // With answer false every question is refused. Each question is recorded as
    // "caption|text|default button".
    prompts.answer = false;
    form->action(QStringLiteral("SaveChanges1"))->trigger();
    form->action(QStringLiteral("Reset2"))->trigger();
    // Enter alone does not reboot: Cancel is the reboot question's default.
    EXPECT_EQ(prompts.shown,
              (QStringList{"Device Save Changes|Are you sure?|OK", "Device Reboot|Are you sure?|Cancel"}));
    EXPECT_EQ(get(SystemReset), "4");

    prompts.answer = true;
    QString caption;
    test::WhenModal([&](QWidget *window) {
        caption = window->windowTitle();
        auto *config = qobject_cast<TConfigForm *>(window);
        ASSERT_NE(config, nullptr);
        // 1200 hundredths of a second is a 12 s time-out for the save page's requests.
        EXPECT_EQ(config->PageBindings.at(0)->Request.Timeout, 1200);
        window->close();
    });
    form->action(QStringLiteral("SaveChanges1"))->trigger();
    EXPECT_EQ(caption, "Log Save Control : 127.0.0.1");

    form->action(QStringLiteral("Reset2"))->trigger();
    // An accepted reboot writes 3 to the reset object.
    EXPECT_EQ(get(SystemReset), "3"); // warm start

    // A reboot that fails says so in an error box.
    SessionDevice.Address = QStringLiteral("999.0.0.1");
    prompts.shown.clear();
    form->action(QStringLiteral("Reset2"))->trigger();
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_TRUE(prompts.shown[1].startsWith(QLatin1String("error|"))) << prompts.shown[1].toStdString();
}

TEST_F(MainFormTest, AboutShowsTheReleaseOnShiftAltF3)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    form->action(QStringLiteral("About2"))->trigger();
    QPointer<TAboutForm> about = form->findChild<TAboutForm *>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "About QSR-7110F Module");
    EXPECT_EQ(about->findChild<QLabel *>(QStringLiteral("Label"))->text(), "Talvara QSR-7110F Management Module");

    QPushButton *ok = about->OkButton();
    // After F3 and Shift+F3 the label shows only the release. Shift+Alt+F3 adds the release number
    // and build.
    QTest::keyClick(ok, Qt::Key_F3);
    QTest::keyClick(ok, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(about->VersionLabel()->text(), "Release Version 4.20");
    QTest::keyClick(ok, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(about->VersionLabel()->text(), "Release Version 4.20R12(Build 2008/11/10)");
    EXPECT_LE(about->VersionLabel()->geometry().right(), ok->x()); // the text stays clear of the button

    QTest::mouseClick(ok, Qt::LeftButton);
    // Runs the deferred deletes so the QPointer turns null if OK deleted the dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

// The contents of the shipped help, in the desktop's browser or, without
// one, in the console's own viewer.
TEST_F(MainFormTest, HelpOpensTheContentsOfTheShippedHelp)
{
    // launcher.browser decides whether the recording launcher acts as if a browser opened the
    // page. Either way, the page must be the shipped index.html.
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "browser" : "no browser");
        const std::unique_ptr<TMainForm> form = start();
        launcher.browser = browser;
        launcher.browsed.clear();
        form->action(QStringLiteral("Help1"))->trigger();
        ASSERT_EQ(launcher.browsed.size(), 1);
        const QFileInfo help(launcher.browsed.front().toLocalFile());
        EXPECT_EQ(help.fileName(), "index.html");
        EXPECT_TRUE(help.exists()) << help.filePath().toStdString();

        auto *viewer = form->findChild<HelpViewer *>();
        // The console's viewer exists only when no browser took the page.
        ASSERT_EQ(viewer != nullptr, !browser);
        if (!viewer)
            continue;
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->Browser()->source(), launcher.browsed.front());
        EXPECT_EQ(viewer->windowTitle(), "QSR-7110F console help");
        // Asked again, the same window comes to the front.
        form->action(QStringLiteral("Help1"))->trigger();
        EXPECT_EQ(form->findChildren<HelpViewer *>().size(), 1);
    }
}

// F1 opens the help page of the window that has the focus: the contents for
// the main window, the entry's page for a menu entry's window (for a built-in
// view, its sibling entry's), the front panel's for the port control window.
TEST_F(MainFormTest, F1OpensThePageOfTheFocusedWindow)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    ASSERT_TRUE(test::WaitFor([&] { return form->FrontPanel() != nullptr; }));
    // Sends F1 to the window's first push button when it has one, so the key arrives from inside
    // the window; otherwise to the window itself.
    const auto pressF1 = [](QWidget *window) {
        QWidget *control = window->findChild<QPushButton *>();
        QTest::keyClick(control ? control : window, Qt::Key_F1);
    };
    const auto shown = [&] {
        if (launcher.browsed.size() != 1)
            return QStringLiteral("%1 pages").arg(launcher.browsed.size());
        const QFileInfo page(launcher.browsed.front().toLocalFile());
        return page.exists() ? page.fileName() : page.filePath() + QStringLiteral(" is missing");
    };

    pressF1(form.get());
    EXPECT_EQ(shown(), "index.html");
    struct Case {
        const char *what;
        std::function<void()> open;
        const char *page;
    };
    // Captures form by reference and the component text by value. The closures run only inside
    // this test, while form is alive.
    const auto entry = [&](const char *component) {
        return [&form, component] { form->action(QLatin1String(component))->trigger(); };
    };
    const Case cases[] = {
        {"editor page", entry("SyslogControl1"), "SyslogControl1.html"},
        {"dedicated window", entry("StauticTable1"), "StauticTable1.html"},
        {"built-in view", entry("IFCounter1"), "IFCounter1.html"},
        {"port control window", [&] { form->FrontPanel()->SB_Port1DblClick(form->FrontPanel()->PortButton(3)); },
         "FrontPanel.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        launcher.browsed.clear();
        test::WhenModal([&](QWidget *window) {
            pressF1(window);
            window->close();
        });
        c.open();
        EXPECT_EQ(shown(), c.page);
    }

    launcher.browsed.clear();
    // About is not modal, so F1 goes to it right after the trigger, without WhenModal.
    form->action(QStringLiteral("About2"))->trigger();
    pressF1(form->findChild<TAboutForm *>());
    EXPECT_EQ(shown(), "About2.html");
}

// Without a browser the console's own viewer opens in front of the modal
// window that asked, so that it can be read, and Escape closes it.
TEST_F(MainFormTest, HelpViewerOpensBeforeTheModalWindowAndEscapeClosesIt)
{
    const std::unique_ptr<TMainForm> form = start();
    launcher.browser = false;
    form->show();
    QPointer<HelpViewer> viewer;
    QWidget *modal = nullptr;
    // The viewer's parent must be the modal window, so it appears above that window while it is
    // open.
    test::WhenModal([&](QWidget *window) {
        modal = window;
        QTest::keyClick(window, Qt::Key_F1);
        viewer = form->Help().Viewer();
        if (viewer) {
            EXPECT_EQ(viewer->parentWidget(), window);
            EXPECT_TRUE(viewer->isVisible());
            EXPECT_EQ(QFileInfo(viewer->Browser()->source().toLocalFile()).fileName(), "SyslogControl1.html");
            QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
            // Runs the deferred deletes so the QPointer shows whether Escape deleted the viewer.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window->close();
    });
    form->action(QStringLiteral("SyslogControl1"))->trigger();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(viewer.isNull()) << "Escape closed the viewer";
}

// Each window comes back where it was for this switch, the main window too.
TEST_F(MainFormTest, WindowsComeBackWhereTheyWere)
{
    QPoint mainWindowAt;
    QRect moved;
    {
        const std::unique_ptr<TMainForm> form = start();
        form->show();
        ASSERT_TRUE(test::WaitFor([&] { return form->FrontPanel() != nullptr; }));
        // Moves the main window and the entry's window by offsets from where they are, so the
        // restored values differ from the defaults.
        mainWindowAt = form->pos() + QPoint(17, 9);
        form->move(mainWindowAt);
        test::WhenModal([&](QWidget *window) {
            window->move(window->pos() + QPoint(13, 11));
            window->resize(window->size() + QSize(40, 30));
            moved = QRect(window->pos(), window->size());
            window->close();
        });
        form->action(QStringLiteral("SyslogEntry1"))->trigger();
        // The exit question is answered yes, so close goes through before the form is destroyed at
        // the end of the block.
        prompts.answer = true;
        form->close();
    }
    // A new form reads the same windows.ini in dir, which holds the positions just left.
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    ASSERT_TRUE(test::WaitFor([&] { return form->FrontPanel() != nullptr; }));
    EXPECT_EQ(form->pos(), mainWindowAt);
    QRect reopened;
    test::WhenModal([&](QWidget *window) {
        reopened = QRect(window->pos(), window->size());
        window->close();
    });
    form->action(QStringLiteral("SyslogEntry1"))->trigger();
    EXPECT_EQ(reopened, moved);
}

// Through the desktop's opener: where xdg-open fails (no browser, no desktop),
// the console's own viewer shows the help, each time it is asked for; where
// it succeeds, nothing more.
TEST_F(MainFormTest, HelpViewerOpensWhenTheDesktopOpenerFails)
{
    // A fake xdg-open, placed first on PATH, appends its first argument to the file opened and
    // exits with the chosen code: 3 fails, 0 succeeds. The guard restores PATH on every exit from
    // the test, a failed ASSERT included.
    const QString opened = dir.file(QStringLiteral("opened"));
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", dir.path().toLocal8Bit() + ':' + path);
    DetachedProcessLauncher desktop;
    formLauncher = &desktop;
    for (const int exitCode : {3, 0}) {
        SCOPED_TRACE(exitCode);
        // Removes the previous round's files, so the line count starts at zero and the script
        // carries this round's exit code.
        QFile::remove(opened);
        QFile::remove(dir.file(QStringLiteral("xdg-open")));
        const QString opener = dir.write(QStringLiteral("xdg-open"), "#!/bin/sh\necho \"$1\" >>'" + opened.toLocal8Bit() +
                                                                          "'\nexit " + QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const std::unique_ptr<TMainForm> form = start();
        auto openedLines = [&] {
            QFile file(opened);
            return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                                  : QStringList();
        };
        // The file gathers one line per request, so after the nth request it must hold n lines,
        // the last one being the help file's URL.
        for (int asked = 1; asked <= 2; ++asked) {
            form->action(QStringLiteral("Help1"))->trigger();
            ASSERT_TRUE(test::WaitFor([&] { return openedLines().size() == asked; }));
            EXPECT_EQ(QUrl(openedLines().back()), QUrl::fromLocalFile(form->HelpFile()));
            if (exitCode != 0) {
                ASSERT_TRUE(test::WaitFor([&] {
                    const auto *viewer = form->findChild<HelpViewer *>();
                    return viewer && viewer->isVisible();
                }));
                EXPECT_EQ(form->findChildren<HelpViewer *>().size(), 1);
                // Hidden, the single viewer must show again on the next request; the count of
                // viewers stays one.
                form->findChild<HelpViewer *>()->hide(); // closed; asked again, it shows again
            } else {
                // The opener has ended, and its outcome is in.
                ASSERT_TRUE(test::WaitFor([&] {
                    // Waits until every QProcess child of the form has ended, so the missing
                    // viewer is checked only after the opener's outcome is known.
                    const QList<QProcess *> openers = form->findChildren<QProcess *>();
                    return std::all_of(openers.begin(), openers.end(),
                                       [](const QProcess *p) { return p->state() == QProcess::NotRunning; });
                }));
                EXPECT_EQ(form->findChild<HelpViewer *>(), nullptr);
            }
        }
    }
}

TEST_F(MainFormTest, HoveringTheMenuLeavesTheStatusLine)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    // After the first LED poll, whose status line would come in between.
    ASSERT_TRUE(test::WaitFor([&] {
        return form->FrontPanel() && form->FrontPanel()->LedBinding() && !form->FrontPanel()->LedBinding()->Busy();
    }));
    // Qt shows a hovered menu action's status tip in the status bar. The test checks that this
    // message is still there after hovering two entries.
    form->StatusBar()->showMessage(QStringLiteral("Get: time-out"));
    QAction *configuration = form->action(QStringLiteral("Configuration1"));
    QTest::mouseClick(form->menuBar(), Qt::LeftButton, {}, form->menuBar()->actionGeometry(configuration).center());
    QMenu *menu = configuration->menu();
    ASSERT_TRUE(menu->isVisible());
    for (const char *entry : {"BasicInfo1", "MIBCapabilities1"})
        QTest::mouseMove(menu, menu->actionGeometry(form->action(QLatin1String(entry))).center());
    EXPECT_EQ(menu->activeAction(), form->action(QStringLiteral("MIBCapabilities1")));
    menu->close();
    EXPECT_EQ(form->StatusBar()->currentMessage(), "Get: time-out");
}

TEST(MessageBoxPromptsTest, EnterAnswersWithTheDefaultButton)
{
    MessageBoxPrompts prompts;
    using Default = UserPrompts::DefaultButton;
    // Return presses the default button: Ok must answer true, Cancel false.
    for (const auto &[preset, answer] : {std::pair{Default::Ok, true}, std::pair{Default::Cancel, false}}) {
        test::WhenModal([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
        EXPECT_EQ(prompts.AskOkCancel(QStringLiteral("Device Reboot"), QStringLiteral("Are you sure?"), preset), answer);
    }
}

TEST_F(MainFormTest, ClosingAsksFirst)
{
    const std::unique_ptr<TMainForm> form = start();
    form->show();
    // A refused exit question makes close return false and leaves the window shown. Both questions
    // are recorded.
    prompts.answer = false;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    prompts.answer = true;
    EXPECT_TRUE(form->close());
    EXPECT_EQ(prompts.shown, (QStringList{"Exit|Are you sure to exit?", "Exit|Are you sure to exit?"}));
}

} // namespace

