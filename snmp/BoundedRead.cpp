#include "snmp/BoundedRead.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qsr {

BoundedRead ReadBounded(const QString &path, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat before {};
    if (native.isEmpty() || stat(native.constData(), &before) != 0)
        return {errno == ENOENT || errno == ENOTDIR || native.isEmpty() ? BoundedRead::Missing : BoundedRead::Unreadable, {}};
    if (!S_ISREG(before.st_mode))
        return {BoundedRead::NotRegular, {}};
    // Without blocking, and the same regular file that was looked at: a FIFO
    // put in its place meanwhile would wait for a writer.
    const int fd = open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {BoundedRead::Unreadable, {}};
    QFile file;
    struct stat opened {};
    if (fstat(fd, &opened) != 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return {BoundedRead::Unreadable, {}};
    }
    if (!S_ISREG(opened.st_mode) || opened.st_ino != before.st_ino || opened.st_dev != before.st_dev)
        return {BoundedRead::NotRegular, {}};
    // Read in pieces: a file may grow while it is read, and a read of the
    // whole limit at once would allocate all of it for a small file.
    QByteArray bytes;
    bytes.reserve(qMin(qint64(opened.st_size), limit));
    char piece[64 * 1024];
    for (;;) {
        const qint64 n = file.read(piece, sizeof piece);
        if (n < 0)
            return {BoundedRead::Unreadable, {}};
        if (n == 0)
            break;
        if (bytes.size() + n > limit)
            return {BoundedRead::TooLarge, {}};
        bytes.append(piece, n);
    }
    return {BoundedRead::Ok, std::move(bytes)};
}

} // namespace qsr
