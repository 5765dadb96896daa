#include "startup/MibProgram.h"

#include "startup/PrivateDeviceFiles.h"
#include "startup/StartupParameters.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace qsr {

namespace {

// A device file value in quotes, which the reader takes off again with
// nothing else; empty for one it cannot carry: the reader drops blanks and
// control characters around a value, and a line break would end it.
QByteArray quoted(const QString &value)
{
    const auto blankOrControl = [](QChar c) { return c.unicode() <= 0x20; };
    if (!value.isEmpty() && (blankOrControl(value.front()) || blankOrControl(value.back())))
        return {};
    if (std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; }))
        return {};
    return '"' + value.toUtf8() + '"';
}

// The SNMPv3 session as a device file: its codes count from 0.
QByteArray deviceFileOf(const SessionRecords &session)
{
    const DiDARUSecurity &s = session.Security;
    const QByteArray secrets[] = {quoted(s.AuthPassword), quoted(s.PrivPassword)};
    if (secrets[0].isEmpty() || secrets[1].isEmpty())
        return {};
    auto code = [](int32_t n) { return QByteArray::number(n > 0 ? n - 1 : 0); };
    return "[Program Information]\n"
           "AgentPort=" + QByteArray::number(session.Device.Port) + "\n"
           "Version=3\n"
           "ContextName=" + quoted(session.Scope.ContextName) + "\n"
           "ContextEngineID=" + quoted(session.Scope.ContextEngineID) + "\n"
           "SecurityModel=" + QByteArray::number(s.SecurityModel) + "\n"
           "SecurityLevel=" + code(s.SecurityLevel) + "\n"
           "SecurityName=" + quoted(s.SecurityName) + "\n"
           "AuthProtocol=" + code(s.AuthProtocol) + "\n"
           "PrivProtocol=" + code(s.PrivProtocol) + "\n"
           "AuthPassword=" + secrets[0] + "\n"
           "PrivPassword=" + secrets[1] + "\n"
           "BulkWalk=" + QByteArray::number(session.BulkWalk ? 1 : 0) + "\n"
           "Timeout=" + QByteArray::number(session.Timeout) + "\n"
           "Retries=" + QByteArray::number(session.Retries) + "\n";
}

} // namespace

QStringList MibProgramCommand::Arguments() const
{
    return switches.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

MibProgramCommand MibProgramCommandFor(const QString &viewSwitch, const QString &consoleDirectory,
                                       const StartupParameters &parameters)
{
    const qsizetype underscore = viewSwitch.indexOf(QLatin1Char('_'));
    const QString name = viewSwitch.mid(2, underscore < 0 ? -1 : underscore - 2);
    MibProgramCommand command;
    command.program = QDir(consoleDirectory).filePath(name + QStringLiteral(".EXE"));

    const ParameterTexts &t = parameters.Texts();
    const ParameterFlags &f = parameters.Flags();
    QString &s = command.switches;
    s = QStringLiteral(" /I") + t.AgentAddressText;
    if (parameters.Session().Security.Version == 3) {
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
        if (command.passPhrases)
            command.deviceFile = deviceFileOf(parameters.Session());
    } else {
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
    if (!program.isFile() || !program.isExecutable())
        return MibProgramStart::Missing;
    QString settingsFile;
    if (command.passPhrases) {
        settingsFile = command.deviceFile.isEmpty()
                           ? QString()
                           : privateFiles.Write(parameters.Texts().AgentAddressText, command.deviceFile);
        if (settingsFile.isEmpty())
            return MibProgramStart::Failed;
    }
    return launcher.StartDetached(command.program, command.Arguments(), settingsFile) ? MibProgramStart::Started
                                                                                      : MibProgramStart::Failed;
}

} // namespace qsr
