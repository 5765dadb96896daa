/*
 * Builds the command line for a view's sibling MIB program from the startup parameters and starts
 * it. MibProgramCommandFor only assembles the text and the SNMPv3 device file. LaunchMibProgram
 * checks that the executable exists, writes any device file into the private files, and then hands
 * the program, the split arguments and that file's path to the launcher.
 */
#include "startup/MibProgram.h"

#include "startup/DeviceFile.h"
#include "startup/PrivateDeviceFiles.h"
#include "startup/StartupParameters.h"

#include <QDir>
#include <QFileInfo>

namespace qsr {

QStringList MibProgramCommand::Arguments() const
{
    return switches.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

MibProgramCommand MibProgramCommandFor(const QString &viewSwitch, const QString &consoleDirectory,
                                       const StartupParameters &parameters)
{
    const qsizetype underscore = viewSwitch.indexOf(QLatin1Char('_'));
    // "/TMIB_Info" has its underscore at 5, so mid(2, 3) gives "MIB". Without an underscore,
    // everything after "/T" is taken.
    const QString name = viewSwitch.mid(2, underscore < 0 ? -1 : underscore - 2);
    MibProgramCommand command;
    command.program = QDir(consoleDirectory).filePath(name + QStringLiteral(".EXE"));

    const ParameterTexts &t = parameters.Texts();
    const ParameterFlags &f = parameters.Flags();
    QString &s = command.switches;
    s = QStringLiteral(" /I") + t.AgentAddressText;
    if (parameters.Session().Security.Version == 3) {
        // The device file's port, version, engine ID, model and name are passed on only when a
        // device file was found.
        if (f.DeviceFileFound)
            s += QStringLiteral(" /t") + t.AgentPortText + QStringLiteral(" /v") + t.VersionText
                 + QStringLiteral(" /d") + t.ContextEngineIdText + QStringLiteral(" /m") + t.SecurityModelText
                 + QStringLiteral(" /n") + t.SecurityNameText;
        const struct {
            bool given;
            const char *name;
            const QString &text;
        } optional[] = {
            {f.ContextNameGiven, " /c", t.ContextNameText},   {f.SecurityLevelGiven, " /l", t.SecurityLevelText},
            {f.AuthProtocolGiven, " /a", t.AuthProtocolText}, {f.PrivProtocolGiven, " /p", t.PrivProtocolText},
        };
        for (const auto &o : optional)
            if (o.given)
                s += QLatin1String(o.name) + o.text;
        command.passPhrases = f.AuthPasswordGiven || f.PrivPasswordGiven;
        // An empty deviceFile here, with problem set, is what makes LaunchMibProgram refuse to
        // start the program.
        if (command.passPhrases) // a value the device file cannot keep: no device file, and so no start
            command.deviceFile = DeviceFile::Text(parameters.Session(), &command.problem);
    } else {
        // The community texts are passed on the command line as they are.
        s += QStringLiteral(" /R") + t.ReadCommunityText + QStringLiteral(" /W") + t.WriteCommunityText;
    }
    s += QLatin1Char(' ') + viewSwitch;
    return command;
}

MibProgramStart LaunchMibProgram(const QString &viewSwitch, const QString &consoleDirectory,
                                 const StartupParameters &parameters, ProcessLauncher &launcher,
                                 PrivateDeviceFiles &privateFiles)
{
    const MibProgramCommand command = MibProgramCommandFor(viewSwitch, consoleDirectory, parameters);
    const QFileInfo program(command.program);
    // Missing means the console falls back to showing its own view.
    if (!program.isFile() || !program.isExecutable())
        return MibProgramStart::Missing;
    QString settingsFile;
    if (command.passPhrases) {
        // A device file that could not be built counts as Failed without writing anything, and so
        // does an empty path returned by Write.
        settingsFile = command.deviceFile.isEmpty()
                           ? QString()
                           : privateFiles.Write(parameters.Texts().AgentAddressText, command.deviceFile);
        if (settingsFile.isEmpty())
            return MibProgramStart::Failed;
    }
    // Without pass phrases, settingsFile stays empty, so QSR_SETTINGS_FILE is not set.
    return launcher.StartDetached(command.program, command.Arguments(), settingsFile) ? MibProgramStart::Started
                                                                                      : MibProgramStart::Failed;
}

} // namespace qsr
