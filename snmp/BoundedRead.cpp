#include "snmp/BoundedRead.h"

#include <QFile>
#include <QFileInfo>

namespace qsr {

BoundedRead ReadBounded(const QString &path, qint64 limit)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {BoundedRead::Unreadable, {}};
    // Read in pieces: a device reports no size, and a read of the whole
    // limit at once would allocate all of it for a small file.
    QByteArray bytes;
    bytes.reserve(qMin(file.size(), limit));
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
