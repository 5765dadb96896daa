#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace qsr {

class PrivateDeviceFiles;
class StartupParameters;

// Starts programs without waiting for them.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program, with QSR_SETTINGS_FILE set to settingsFile unless
    // that is empty; false when it could not be started. What it does
    // afterwards is not followed.
    virtual bool StartDetached(const QString &program, const QStringList &arguments, const QString &settingsFile) = 0;
    // Opens a document in the desktop's browser. When none shows it (no
    // opener, or the opener ends with an error), failed runs, at once or
    // later, as long as context lives; without a desktop, as here, at once.
    virtual void OpenInBrowser(const QUrl &, QObject *context, std::function<void()> failed)
    {
        Q_UNUSED(context);
        failed();
    }
};

// How the sibling MIB program is started for one standard MIB view.
struct MibProgramCommand {
    QString program;   // file path of the program, such as ".../MIB.EXE"
    QString switches;  // the parameters as one text, values glued to their switches
    // The device file the program reads its pass phrases from, which are on
    // no command line; empty when there are none, or when a value cannot be
    // written there (blanks around it, control characters): then the program
    // is not started.
    QByteArray deviceFile;
    bool passPhrases = false;
    // Why deviceFile is empty although there are pass phrases, naming the value.
    QString problem;

    QString CommandLine() const { return program + switches; }
    // The parameters split at blanks: a value with a blank arrives split.
    QStringList Arguments() const;
};

// viewSwitch is "/T", a program name, "_" and a view name, such as
// "/TMIB_Info"; the program is that name + ".EXE" in consoleDirectory. The
// switches pass on the console's own address and credentials: for SNMPv3 the
// address, the device file's parameters when there was one and the codes and
// texts that were given, but not the pass phrases: those and every SNMPv3
// parameter go into deviceFile; otherwise address and communities. The view
// switch comes last.
MibProgramCommand MibProgramCommandFor(const QString &viewSwitch, const QString &consoleDirectory,
                                       const StartupParameters &parameters);

enum class MibProgramStart {
    Started,
    Missing, // no executable file of that name: the console shows its own view
    Failed,  // the file is there but could not be started
};

// Starts the sibling program of a view switch when it is there, its device
// file, if any, written into privateFiles.
MibProgramStart LaunchMibProgram(const QString &viewSwitch, const QString &consoleDirectory,
                                 const StartupParameters &parameters, ProcessLauncher &launcher,
                                 PrivateDeviceFiles &privateFiles);

} // namespace qsr
