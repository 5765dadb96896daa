/*
 * Prepares and starts the console process of one switch. Start makes the store's directory and the
 * switch's console directory, and WriteFiles puts the device file and a settings file there. The
 * console then starts detached in that directory, with the settings file named in its environment.
 * Its process ID is kept through ConsoleRecord, so RunningConsole can find it later. Forget
 * removes the whole directory again.
 */
#include "switches/ConsoleLauncher.h"

#include "startup/DeviceFile.h"
#include "startup/PrivateFiles.h"
#include "startup/ProfileWriter.h"
#include "startup/SettingsStore.h"
#include "switches/ConsoleRecord.h"
#include "switches/SwitchStore.h"
#include "catalog/tables/Model.h"

#include <QDir>
#include <QProcess>

namespace qsr {

ConsoleLauncher::ConsoleLauncher(const SwitchStore &store, QString consoleProgram, QString moduleDirectory)
    : m_store(store), m_consoleProgram(std::move(consoleProgram)), m_moduleDirectory(std::move(moduleDirectory))
{
}

QStringList ConsoleLauncher::Arguments(const SwitchEntry &entry)
{
    // Every parameter after "/I" reads the device file, which holds the rest.
    const SwitchCredentials &c = entry.credentials;
    QStringList arguments{QStringLiteral("/I") + entry.address};
    // SNMPv3 leaves the communities off the command line; its user and pass phrases come only from
    // the device file.
    if (!c.IsSnmpV3())
        arguments << QStringLiteral("/R") + c.readCommunity << QStringLiteral("/W") + c.writeCommunity;
    arguments << QStringLiteral("/v") + QString::number(c.version);
    return arguments;
}

std::optional<qint64> ConsoleLauncher::RunningConsole(const SwitchEntry &entry) const
{
    return ConsoleRecord(QDir(m_store.ConsoleDirectory(entry.id)).filePath(QLatin1String(RecordFileName))).RunningPid();
}

bool ConsoleLauncher::WriteFiles(const SwitchEntry &entry, const QString &directory, QString *error) const
{
    QString problem;
    const QByteArray deviceFile = DeviceFile::Text(entry.Session(), &problem);
    // An empty text from DeviceFile::Text marks a failure, with the reason in problem.
    if (deviceFile.isEmpty()) {
        *error = QStringLiteral("the device file cannot hold the switch: %1").arg(problem);
        return false;
    }
    // The host's registry values: the message catalogs, and the device files here.
    const QString programPath = StartupParameters::ModuleProgramPath(m_moduleDirectory);
    const QString deviceDirectory = directory + QLatin1Char('/');
    // Both paths are checked before any file is removed or written, so a path the settings format
    // cannot hold leaves the directory as it was.
    for (const QString &path : {programPath, deviceDirectory}) {
        if (const QString why = ProfileWriter::ValueProblem(path); !why.isEmpty()) {
            *error = QStringLiteral("the path %1 %2").arg(path, why);
            return false;
        }
    }
    ProfileWriter settings;
    settings.AddSection(QLatin1String(HelpPathKey));
    settings.Add(QLatin1String(HelpPathValueName), programPath);
    settings.AddSection(QLatin1String(MibFileKey));
    settings.Add(QLatin1String(PathValue), deviceDirectory);

    // Device files of an address the switch had before go with their pass phrases.
    const QString fileName = DeviceFile::FileName(entry.address);
    // Only the file named for the current address is kept: after an address change the old *.cfg,
    // with its pass phrases, is deleted, hidden and system entries included.
    QDir dir(directory);
    for (const QString &old : dir.entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::Hidden | QDir::System))
        if (old != fileName)
            dir.remove(old);
    // The device file is written before the settings file; when the first write fails, the second
    // is not tried and error keeps the first reason.
    return PrivateFiles::Write(dir.filePath(fileName), deviceFile, error)
           && PrivateFiles::Write(dir.filePath(QLatin1String(SettingsFileName)), settings.Text(), error);
}

std::optional<qint64> ConsoleLauncher::Start(const SwitchEntry &entry, QString *error) const
{
    const QString directory = m_store.ConsoleDirectory(entry.id);
    // Any failure here returns before a process is started.
    if (!PrivateFiles::MakeDirectory(m_store.Directory(), error) || !PrivateFiles::MakeDirectory(directory, error)
        || !WriteFiles(entry, directory, error))
        return std::nullopt;

    QProcess console;
    console.setProgram(m_consoleProgram);
    console.setArguments(Arguments(entry));
    console.setWorkingDirectory(directory); // its boot counter goes there
    // The console gets the whole environment of this process plus one variable that points it to
    // the settings file in its directory.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(SettingsFileVariable), QDir(directory).filePath(QLatin1String(SettingsFileName)));
    console.setProcessEnvironment(environment);
    qint64 pid = 0;
    // startDetached leaves the console running after this process ends and fills pid.
    if (!console.startDetached(&pid)) {
        *error = QStringLiteral("%1 cannot be started: %2").arg(m_consoleProgram, console.errorString());
        return std::nullopt;
    }
    // The start time recorded with the ID lets RunningConsole tell this console from a later
    // process that got the same ID; a console that has already gone makes Start fail.
    if (!ConsoleRecord(QDir(directory).filePath(QLatin1String(RecordFileName))).Remember(pid, error))
        return std::nullopt;
    return pid;
}

void ConsoleLauncher::Forget(const SwitchEntry &entry) const
{
    // Deletes the device file, settings file and record together.
    QDir(m_store.ConsoleDirectory(entry.id)).removeRecursively();
}

} // namespace qsr
