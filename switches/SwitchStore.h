#pragma once

#include "switches/SwitchEntry.h"

#include <QString>
#include <vector>

namespace qsr {

// The saved switches: one JSON file, switches.json, in a directory only the
// user may enter (by default qsr7110f-switch-list/ in the user's
// configuration directory, $XDG_CONFIG_HOME or ~/.config), readable by the
// user only. The directory also holds each switch's console directory. A file
// that cannot be read is never written over: it is set aside first.
class SwitchStore {
public:
    explicit SwitchStore(QString directory);
    static QString DefaultDirectory();

    const QString &Directory() const { return m_directory; }
    QString FilePath() const;
    // Where the console of a switch runs: its device file, its settings
    // store and its boot counter.
    QString ConsoleDirectory(const QString &id) const;

    struct Loaded {
        bool ok = false;
        QString problem; // why the file cannot be read, when not ok
        std::vector<SwitchEntry> entries;
    };
    // The saved switches; a missing file is an empty list. A file that is not
    // a regular file, cannot be read, is not a list of switches or holds a
    // switch whose fields the checks refuse is not ok.
    Loaded Load() const;
    // Replaces the file as a whole. False with a reason in error.
    bool Save(const std::vector<SwitchEntry> &entries, QString *error) const;
    // Renames a file that cannot be read to "switches.json.unreadable-<time>"
    // so that a new list can be saved; returns the new name, or empty with
    // a reason in error.
    QString SetAside(QString *error) const;

    // The JSON text of switches, and switches from it (false with a reason).
    static QByteArray Encode(const std::vector<SwitchEntry> &entries);
    static bool Decode(const QByteArray &json, std::vector<SwitchEntry> &entries, QString *problem);

private:
    QString m_directory;
};

} // namespace qsr
