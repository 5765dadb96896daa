#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace qsr {

// The headless configuration tool, for scheduled backups of many switches:
//
//   qsr7110f-config snapshot [-o FILE] SWITCHES
//   qsr7110f-config diff FILE [FILE2 | SWITCHES]
//   qsr7110f-config restore FILE [--dry-run] [--remove-rows] SWITCHES
//
// SWITCHES are the console's own (/I, /R, /W, /v, ...); the device file and
// the settings store are found as the console finds them. The snapshot, the
// differences and the restore's set requests go to standard output, messages
// to standard error.
class ConfigTool {
public:
    enum ExitStatus { Equal = 0, Different = 1, Error = 2 };

    // workingDirectory stands for the console's: the boot counter and the
    // device file without a settings path are there.
    ConfigTool(QTextStream &out, QTextStream &err, QString workingDirectory);

    // Runs the command line (the program's path first); returns the exit status.
    int Run(const QStringList &arguments);

private:
    int Snapshot(const QString &output, const QStringList &switches);
    int Diff(const QString &file, const QStringList &rest);
    int Restore(const QString &file, bool dryRun, bool removeRows, const QStringList &switches);
    // Aims the session at the switch of the switches; false after a message.
    bool Connect(const QStringList &switches);
    int Fail(const QString &message);

    QTextStream &m_out;
    QTextStream &m_err;
    QString m_workingDirectory;
};

} // namespace qsr
