#pragma once

// What the benchmarks read of a process: its CPU time and its memory.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/resource.h>

namespace qsr::bench {

// CPU seconds (user and system) of this process (RUSAGE_SELF) or of its
// ended children (RUSAGE_CHILDREN).
inline double CpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A memory figure of a process's /proc status in MiB (key "VmRSS:" or
// "VmHWM:"); pid 0 is this process. 0 when it cannot be read.
inline double StatusMiB(const char *key, qint64 pid = 0)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix(key);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace qsr::bench
