// Pictures of the console for a look at it: runs the start-up and the main
// window with the given console parameters, waits for the front panel's LEDs
// and writes the main window (main.png), the About window after Shift+Alt+F3
// (about.png), the whole screen with both (screen.png) and port 10's port
// control window (port.png).
//
//   console-screenshot <output directory> <console parameters...>

#include "app/MessageBoxPrompts.h"
#include "app/NoProcessLauncher.h"
#include "app/TMainForm.h"
#include "snmp/ErrorCatalog.h"
#include "startup/ConsoleStartup.h"
#include "startup/MibProgram.h"
#include "startup/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

using namespace qsr;

namespace {

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(const QPixmap &picture, const QString &path)
{
    if (picture.save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QSR-7110F"));
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: console-screenshot <output directory> <console parameters...>\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());

    MessageBoxPrompts prompts;
    NoProcessLauncher launcher;
    try {
        const StartupParameters parameters = RunConsoleStartup(
            args.mid(2), SettingsStore(SettingsStore::DefaultFileName()), QDir::currentPath(), prompts);
        // The pictures show the windows where they open by themselves, not where they were last.
        const QTemporaryDir places;
        TMainForm form(parameters, prompts, launcher, QApplication::applicationDirPath(), places.filePath(QStringLiteral("windows.ini")));
        form.show();
        QElapsedTimer clock;
        clock.start();
        while (!form.FrontPanel() && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle(1500);
        bool ok = save(form.grab(), out.filePath(QStringLiteral("main.png")));

        form.action(QStringLiteral("About2"))->trigger();
        settle(300);
        if (auto *about = form.findChild<QDialog *>(QStringLiteral("AboutForm"))) {
            QTest::keyClick(about->findChild<QPushButton *>(QStringLiteral("BT_Ok")), Qt::Key_F3,
                            Qt::ShiftModifier | Qt::AltModifier);
            settle(300);
            ok = save(about->grab(), out.filePath(QStringLiteral("about.png"))) && ok;
        }
        ok = save(form.screen()->grabWindow(0), out.filePath(QStringLiteral("screen.png"))) && ok;

        // Port 10 selected and its port control window.
        TQSR7110FPanelForm *panel = form.FrontPanel();
        if (panel) {
            QToolButton *port10 = panel->PortButton(10);
            QTest::mouseClick(port10, Qt::LeftButton);
            QTimer::singleShot(1500, [&] {
                if (QWidget *window = QApplication::activeModalWidget()) {
                    ok = save(window->grab(), out.filePath(QStringLiteral("port.png"))) && ok;
                    window->close();
                }
            });
            panel->SB_Port1DblClick(port10);
        }
        form.hide();
        return ok ? 0 : 1;
    } catch (const DiDARUException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}
