#pragma once

#include <QByteArray>
#include <QString>

namespace qsr {

// A file's bytes read up to a limit, so that a huge or endless file (a device
// such as /dev/zero among them) can neither exhaust memory nor hang a read.
struct BoundedRead {
    enum Status { Ok, Missing, Unreadable, TooLarge };
    Status status = Missing;
    QByteArray bytes; // empty unless Ok
};

// Reads the whole file when it holds at most limit bytes.
BoundedRead ReadBounded(const QString &path, qint64 limit);

} // namespace qsr
