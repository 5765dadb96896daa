#pragma once

#include "switches/SwitchEntry.h"

#include <QStringList>
#include <vector>

namespace qsr {

// Switches from a directory of device files ("<address>.cfg"), each read as
// the console reads it on top of the session defaults; the communities, which
// no device file holds, are the defaults'. Each switch is named after its
// address.
struct DeviceImport {
    std::vector<SwitchEntry> entries;
    QStringList skipped; // "<file name>: <reason>"

    static DeviceImport FromDirectory(const QString &directory, const SessionRecords &defaults);
};

} // namespace qsr
