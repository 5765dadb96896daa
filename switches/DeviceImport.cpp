/*
 * Builds a switch list from a directory of device files. Each file with the device-file suffix
 * becomes a new entry, named and addressed after its file name, with credentials read through
 * StartupParameters over the given defaults. A file that cannot be read, or whose entry fails
 * SwitchFields' checks, is left out and listed in skipped with its reason.
 */
#include "switches/DeviceImport.h"

#include "startup/DeviceFile.h"
#include "startup/SettingsStore.h"
#include "switches/SwitchFields.h"
#include "snmp/ErrorCatalog.h"

#include <QDir>
#include <QFileInfo>

namespace qsr {

DeviceImport DeviceImport::FromDirectory(const QString &directory, const SessionRecords &defaults)
{
    DeviceImport import;
    // The file name for an empty address is the bare suffix, used here to build the pattern.
    const QString suffix = DeviceFile::FileName(QString());
    const QDir dir(directory);
    // Sorted by name, with hidden and system entries included, so a matching entry that is not a
    // regular file is reported as skipped.
    for (const QFileInfo &file : dir.entryInfoList({QLatin1Char('*') + suffix}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString name = file.fileName();
        auto skip = [&](const QString &why) { import.skipped << QStringLiteral("%1: %2").arg(name, why); };
        if (!file.isFile()) {
            skip(QStringLiteral("not a regular file"));
            continue;
        }
        SwitchEntry entry;
        entry.id = SwitchEntry::NewId();
        entry.address = entry.name = name.chopped(suffix.size());
        try {
            // A new reader for each file, so the values read from one file do not carry into the
            // next.
            StartupParameters reader(SettingsStore(), QString(), defaults);
            reader.ReadDeviceFile(file.filePath());
            entry.credentials = SwitchCredentials::FromSession(reader.Session());
        } catch (const DiDARUException &e) {
            skip(e.Message());
            continue;
        }
        const std::vector<SwitchFields::FieldProblem> problems =
            SwitchFields::Problems(entry.name, entry.address, entry.credentials);
        if (!problems.empty()) {
            // Only the first problem is given as the reason.
            skip(problems.front().message);
            continue;
        }
        import.entries.push_back(std::move(entry));
    }
    return import;
}

} // namespace qsr
