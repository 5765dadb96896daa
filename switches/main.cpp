// The switch list: the saved switches, their tests, finds and imports, and
// one console process per switch, started as the host application would.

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
#include <QCommandLineParser>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>

namespace {

constexpr const char *ProgramName = "qsr7110f-switch-list";

// --help and --version are answered, and a wrong argument refused, before a
// display is opened. Nothing: go on; otherwise the exit status.
std::optional<int> takeCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.errorText().isEmpty()
                                  ? QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first())
                                  : parser.errorText();
        std::fprintf(stderr, "%s: %s\nTry --help.\n", ProgramName, qPrintable(error));
        return 2;
    }
    if (parser.isSet(help)) {
        std::printf("Usage: %s [--help] [--version]\n\n"
                    "The list of QSR-7110F switches: add, test, find and import switches, and open the\n"
                    "management console of one. The list is kept in %s/.\n\n"
                    "Options:\n"
                    "  -h, --help  Shows this help.\n"
                    "  --version   Shows the program's version.\n",
                    ProgramName, qPrintable(qsr::SwitchStore::DefaultDirectory()));
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ProgramName, QSR_VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace qsr;
    if (const std::optional<int> status = takeCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(ProgramName));
    QApplication::setApplicationVersion(QLatin1String(QSR_VERSION));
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
    window.show();
    const int status = app.exec();
    SnmpEngine::Shutdown();
    return status;
}
