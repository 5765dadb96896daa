#pragma once

#include "switches/SwitchEntry.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace qsr {

class SwitchStore;

// Starts one console process per switch, as the host application does: the
// switch's device file and a settings store that names its directory (and
// the message catalogs) are written into the switch's console directory,
// which the store keeps for the owner alone, and the console starts there
// with the command line of the host: the address and, for SNMPv1 and
// SNMPv2c, the communities, then the version. Pass phrases reach it only
// through the device file, never through a command line.
class ConsoleLauncher {
public:
    // consoleProgram: the console's executable; moduleDirectory: where its
    // message catalogs are (ProgramFiles::ModuleDirectory).
    ConsoleLauncher(const SwitchStore &store, QString consoleProgram, QString moduleDirectory);

    // The console's command line for a switch.
    static QStringList Arguments(const SwitchEntry &entry);

    // The console that runs for this switch, if one does.
    std::optional<qint64> RunningConsole(const SwitchEntry &entry) const;
    // Writes the files and starts the console; its process ID, or nothing
    // with a reason in error.
    std::optional<qint64> Start(const SwitchEntry &entry, QString *error) const;
    // Removes the switch's console directory with its device file.
    void Forget(const SwitchEntry &entry) const;

    // The files in a switch's console directory.
    static constexpr const char *SettingsFileName = "registry.ini";
    static constexpr const char *RecordFileName = "console.pid";

private:
    bool WriteFiles(const SwitchEntry &entry, const QString &directory, QString *error) const;

    const SwitchStore &m_store;
    QString m_consoleProgram;
    QString m_moduleDirectory;
};

} // namespace qsr
