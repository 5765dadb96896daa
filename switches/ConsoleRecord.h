#pragma once

#include <QString>
#include <optional>

namespace qsr {

// Which console process runs for a switch: its process ID and the time the
// system started it, kept in a file of the switch's console directory, so
// that another switch list sees it too and a process ID the system has given
// to another process since does not count.
class ConsoleRecord {
public:
    explicit ConsoleRecord(QString file) : m_file(std::move(file)) {}

    // Remembers a process that was just started; false when it is gone already.
    bool Remember(qint64 pid, QString *error) const;
    // The remembered process when it still runs; nothing otherwise.
    std::optional<qint64> RunningPid() const;

    // The system's start time of a running process (clock ticks since boot);
    // nothing when there is no such process or it has ended.
    static std::optional<quint64> StartTime(qint64 pid);

private:
    QString m_file;
};

} // namespace qsr
