/*
 * Records and checks a console's process by its ID together with its start time from
 * /proc/<pid>/stat. Remember writes "pid start" into the record file. RunningPid reads that back
 * and counts the process as running only while the same ID still has the same start time, so an ID
 * the system has reused does not match.
 */
#include "switches/ConsoleRecord.h"

#include "startup/PrivateFiles.h"
#include "snmp/BoundedRead.h"

#include <QStringList>

namespace qsr {

std::optional<quint64> ConsoleRecord::StartTime(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    const BoundedRead stat = ReadBounded(QStringLiteral("/proc/%1/stat").arg(pid), 4096);
    // "pid (comm) state ppid ... starttime": the fields after the command's
    // closing parenthesis, the start time being the 20th of them.
    const qsizetype close = stat.bytes.lastIndexOf(')');
    if (stat.status != BoundedRead::Ok || close < 0)
        return std::nullopt;
    // close + 2 skips the ')' and the space after it, so field 0 is the state.
    const QList<QByteArray> fields = stat.bytes.mid(close + 2).split(' ');
    constexpr int StateField = 0, StartTimeField = 19;
    // A zombie (Z) or dead (X) process counts as ended.
    if (fields.size() <= StartTimeField || fields[StateField] == "Z" || fields[StateField] == "X")
        return std::nullopt;
    bool ok = false;
    const quint64 start = fields[StartTimeField].toULongLong(&ok);
    return ok ? std::optional<quint64>(start) : std::nullopt;
}

bool ConsoleRecord::Remember(qint64 pid, QString *error) const
{
    const std::optional<quint64> start = StartTime(pid);
    if (!start) {
        *error = QStringLiteral("the console (process %1) ended at once").arg(pid);
        return false;
    }
    return PrivateFiles::Write(m_file, QByteArray::number(pid) + ' ' + QByteArray::number(*start) + '\n', error);
}

std::optional<qint64> ConsoleRecord::RunningPid() const
{
    const BoundedRead file = ReadBounded(m_file, 256);
    const QList<QByteArray> fields = file.bytes.trimmed().split(' ');
    if (file.status != BoundedRead::Ok || fields.size() != 2)
        return std::nullopt;
    bool pidOk = false, startOk = false;
    const qint64 pid = fields[0].toLongLong(&pidOk);
    const quint64 start = fields[1].toULongLong(&startOk);
    // A bad number, a process that is gone or a different start time all yield nothing; StartTime
    // also gives nothing for an ID of zero or less.
    if (!pidOk || !startOk || StartTime(pid) != start)
        return std::nullopt;
    return pid;
}

} // namespace qsr
