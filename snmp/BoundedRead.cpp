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
    // One byte beyond the limit tells a file that is too large.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFile::NoError)
        return {BoundedRead::Unreadable, {}};
    if (bytes.size() > limit)
        return {BoundedRead::TooLarge, {}};
    return {BoundedRead::Ok, std::move(bytes)};
}

} // namespace qsr
