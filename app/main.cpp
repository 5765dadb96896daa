// The console executable: start-up from the command line, the device file and
// the settings store, then the main window.

#include "startup/ConsoleStartup.h"
#include "app/DetachedProcessLauncher.h"
#include "app/MessageBoxPrompts.h"
#include "startup/MibProgram.h"
#include "startup/SettingsStore.h"
#include "app/TMainForm.h"
#include "catalog/tables/Model.h"
#include "placement/WindowPlacement.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <optional>

int main(int argc, char **argv)
{
    using namespace qsr;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(ModelName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/artwork/model-icon.png")));

    MessageBoxPrompts prompts;
    std::optional<StartupParameters> parameters;
    try {
        parameters = RunConsoleStartup(QApplication::arguments().mid(1),
                                       SettingsStore(SettingsStore::DefaultFileName()), QDir::currentPath(), prompts);
    } catch (const DiDARUException &e) {
        prompts.ShowError(e.Message());
        return 1;
    }
    if (!parameters->ParametersGiven())
        return 0;

    DetachedProcessLauncher launcher;
    TMainForm mainForm(*parameters, prompts, launcher, QApplication::applicationDirPath(),
                       WindowPlacement::DefaultFileName());
    mainForm.show();
    const int exitCode = app.exec();
    // Answers still outstanding end now, so closing the windows waits for
    // none of them while the process exits.
    SnmpEngine::Shutdown();
    return exitCode;
}
