/*
 * Runs one net-snmp command-line tool as a child process and gathers its outcome in a ToolResult:
 * the exit code, plus standard output and standard error decoded in the local 8-bit encoding. When
 * the tool cannot start, or outlives the time-out, the result holds only an error text.
 */
#include "testbed/SnmpTool.h"

#include <QProcess>
#include <QTemporaryDir>

namespace qsr::test {

ToolResult SnmpTool::run(const QString &tool, const QStringList &arguments, int timeoutMs)
{
    // Created once and shared by every call. It stays empty, and both the configuration path and
    // the persistent directory point at it.
    static QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SNMPCONFPATH"), home.path());
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), home.path());
    env.insert(QStringLiteral("MIBS"), QString());
    env.remove(QStringLiteral("SNMP_PERSISTENT_FILE"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(tool, arguments);
    ToolResult result;
    if (!process.waitForStarted()) {
        result.err = QStringLiteral("cannot start %1: %2").arg(tool, process.errorString());
        return result;
    }
    // On time-out the tool is killed and reaped. exitCode stays -1 and out stays empty, so ok() is
    // false.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("%1 did not finish").arg(tool);
        return result;
    }
    // A crash also gives -1, so ok() is false even though out and err are still read.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

} // namespace qsr::test
