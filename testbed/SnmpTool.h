#pragma once

#include <QString>
#include <QStringList>

namespace qsr::test {

// Outcome of one net-snmp command-line tool run.
struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
    bool ok() const { return exitCode == 0; }
};

// Runs net-snmp's command-line tools (snmpget, snmpset, snmpwalk, ...) with
// their own empty configuration and persistent directories, so that neither
// the machine's nor the user's net-snmp set-up takes part.
class SnmpTool {
public:
    static ToolResult run(const QString &tool, const QStringList &arguments, int timeoutMs = 60000);
};

} // namespace qsr::test
