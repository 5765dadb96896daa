#pragma once

#include <QByteArray>
#include <QString>

namespace qsr {

// A file's bytes read up to a limit, so that a huge or endless file can
// neither exhaust memory nor hang a read. Only a regular file is read: a
// directory, FIFO, socket or device (or a symbolic link to one) is
// NotRegular, found so without opening it; the file is opened without
// blocking.
struct BoundedRead {
    enum Status { Ok, Missing, Unreadable, TooLarge, NotRegular };
    Status status = Missing;
    QByteArray bytes; // empty unless Ok
};

// Reads the whole file when it holds at most limit bytes.
BoundedRead ReadBounded(const QString &path, qint64 limit);

} // namespace qsr
