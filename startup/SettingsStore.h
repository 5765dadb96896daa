#pragma once

#include "startup/PrivateProfile.h"

#include <QString>
#include <cstdint>

namespace qsr {

// The host application's registry values, kept in one INI file: one section
// per key path (such as "SOFTWARE\Talvara\Orbanet5.1\MibFile"; a leading "\"
// is optional), one entry per value name. Names are compared without regard to
// case. The file is read once, when the store is made; the console never
// writes it.
class SettingsStore {
public:
    // A missing file is an empty store; throws DiDARUException -15 for a file
    // that cannot be read or is too large.
    explicit SettingsStore(const QString &fileName);
    // An empty store: every key is missing.
    SettingsStore() = default;

    // $QSR_SETTINGS_FILE, else ${XDG_CONFIG_HOME:-~/.config}/Talvara/registry.ini.
    static QString DefaultFileName();

    // Whether the key opens: its section is in the file.
    bool KeyExists(const QString &keyPath) const;
    // The value's text; empty when the key or the value is missing.
    QString Value(const QString &keyPath, const QString &valueName) const;

private:
    // The section of a key path as the file spells it, with or without "\".
    QString section(const QString &keyPath) const;

    PrivateProfile m_profile;
};

// Registry keys and value names the console reads.
inline constexpr const char *HelpPathKey = "SOFTWARE\\Talvara\\Modules\\HelpPath";
inline constexpr const char *ExePathKey = "SOFTWARE\\Talvara\\Orbanet5.1\\ExePath";
inline constexpr const char *MibFileKey = "SOFTWARE\\Talvara\\Orbanet5.1\\MibFile";
inline constexpr const char *PathValue = "Path";
// The environment variable that names another settings store.
inline constexpr const char *SettingsFileVariable = "QSR_SETTINGS_FILE";
// The console's own options, each also a device-file key (the device file's
// wins): "BulkWalk", a number, not 0 to walk table pages with GETBULK;
// "Timeout", hundredths of a second a request waits for each answer;
// "Retries", how often a read is sent again.
inline constexpr const char *ConsoleOptionsKey = "SOFTWARE\\Talvara\\Modules\\QSR7110F";
inline constexpr const char *BulkWalkValue = "BulkWalk";
inline constexpr const char *TimeoutValue = "Timeout";
inline constexpr const char *RetriesValue = "Retries";
// The values the console takes for them.
struct OptionRange {
    int32_t low, high;
};
inline constexpr OptionRange TimeoutRange{1, 6000};
inline constexpr OptionRange RetriesRange{0, 10};

} // namespace qsr
