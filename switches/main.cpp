// The switch list: the saved switches, their tests, finds and imports, and
// one console process per switch, started as the host application would.

#include "placement/WindowPlacement.h"
#include "program/CommandLine.h"
#include "startup/PrivateFiles.h"
#include "startup/ProgramFiles.h"
#include "startup/StartupParameters.h"
#include "switches/ConsoleLauncher.h"
#include "switches/SwitchListWindow.h"
#include "switches/SwitchStore.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace {

constexpr const char *ProgramName = "qsr7110f-switch-list";

} // namespace

int main(int argc, char **argv)
{
    using namespace qsr;
    // --help and --version are answered, and a wrong argument refused, before a display is opened.
    CommandLine commandLine(QStringLiteral("The list of QSR-7110F switches: add, test, find and import switches, "
                                           "and open the management console of one.\nThe list is kept in %1/.")
                                .arg(SwitchStore::DefaultDirectory()));
    if (const std::optional<int> status = commandLine.Parse(CommandLine::Arguments(argc, argv)))
        return *status;
    commandLine.LimitArguments(0);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(ProgramName));
    const QString programDirectory = QApplication::applicationDirPath();
    const QString moduleDirectory = ProgramFiles::ModuleDirectory(programDirectory);
    QApplication::setWindowIcon(QIcon(moduleDirectory + QStringLiteral("artwork/model-icon.png")));

    SwitchStore store(SwitchStore::DefaultDirectory());
    QString error;
    try {
        // The switch list's own boot counter lives beside its list.
        if (!PrivateFiles::MakeDirectory(store.Directory(), &error))
            throw DiDARUException(error);
        OpenSnmpSession(store.Directory());
    } catch (const DiDARUException &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Switch list"), e.Message());
        return 1;
    }
    StartupParameters::LoadCatalogsFrom(moduleDirectory);

    const ConsoleLauncher launcher(store, ProgramFiles::ConsoleProgram(programDirectory), moduleDirectory);
    SwitchListWindow window(store, launcher, SessionRecords::Current());
    if (!window.LoadStore())
        return 1;
    // The list and its dialogs open where and as large as they were left,
    // within the screen; kept beside the consoles' windows, in a group no
    // switch name can have.
    WindowPlacement placement(WindowPlacement::DefaultFileName(), QStringLiteral("switch list"));
    placement.WatchApplication();
    placement.Restore(&window);
    window.show();
    const int status = app.exec();
    placement.Remember(&window);
    SnmpEngine::Shutdown();
    return status;
}
