// The console executable: start-up from the command line, the device file and
// the settings store, then the main window.

#include "startup/CommandLinePassPhrases.h"
#include "startup/ConsoleStartup.h"
#include "app/DetachedProcessLauncher.h"
#include "app/MessageBoxPrompts.h"
#include "startup/MibProgram.h"
#include "startup/SettingsStore.h"
#include "app/TMainForm.h"
#include "catalog/tables/Model.h"
#include "placement/WindowPlacement.h"
#include "program/CommandLine.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <optional>

namespace {

// -h, --help and --version come before the host application's switches: a
// first argument that is -h, or begins with "--" and holds no "/", is taken as
// an option; none of the host's switches could be one, and Qt's own options
// (-platform, -style, ...) still reach Qt.
std::optional<int> answerOptions(int argc, char **argv)
{
    if (argc < 2)
        return std::nullopt;
    const QString first = QString::fromLocal8Bit(argv[1]);
    const bool option = first == QLatin1String("-h") || first.startsWith(QLatin1String("--"));
    if (!option || first.contains(QLatin1Char('/')))
        return std::nullopt;
    qsr::CommandLine commandLine(QStringLiteral(
        "Management console for one QSR-7110F switch over SNMPv1, SNMPv2c or SNMPv3.\n"
        "Each switch is glued to its value; the SNMPv3 switches count only while the version is 3.\n"
        "The agent's UDP port, and more, come from the device file <switch address>.cfg.\n"
        "See the manual page qsr7110f-console(1) for every switch and the device file."));
    commandLine.Parser().addPositionalArgument(
        QStringLiteral("switches"), QStringLiteral("The host application's switches."),
        QStringLiteral("/I<switch address> /R<read community> /W<write community> [/v<version>] "
                       "[/t<port> /m<model> /l<level> /n<user> /a<code> /A<pass phrase> /p<code> /P<pass phrase> "
                       "/c<context> /d<engine ID>]"));
    return commandLine.Parse({QString::fromLocal8Bit(argv[0]), first});
}

} // namespace

int main(int argc, char **argv)
{
    using namespace qsr;
    if (const std::optional<int> status = answerOptions(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(ModelName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/artwork/model-icon.png")));
    // Qt has taken its own options out of argv; the pass phrases in the rest
    // are overwritten as soon as they are read.
    const QStringList arguments = QApplication::arguments().mid(1);
    OverwritePassPhrases(argc, argv);

    MessageBoxPrompts prompts;
    std::optional<StartupParameters> parameters;
    try {
        parameters = RunConsoleStartup(arguments, SettingsStore(SettingsStore::DefaultFileName()), QDir::currentPath(),
                                       prompts);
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
