#pragma once

#include "snapshot/Snapshot.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qsr {

class SnapshotScope;

// A snapshot as a text file: a header of "field: value" lines, a blank line,
// then one line per object, sorted by object and instance, stable between runs:
//
//     QSR configuration snapshot 1
//     model: QSR-7110F
//     address: "10.90.90.90"
//     ...
//     objects: 312
//     rows: 45
//
//     "System Log Server IP Address" 1.3.6.1.4.1.32473.12.12.2.1.2 1 ipaddress "10.0.0.5"
//
// An object line holds the catalog's label, the object's OID, the instance,
// the syntax and the value, in the console's value texts. Texts are quoted
// with \" and \\ escaped and other characters outside printable ASCII
// written as \xHH. Objects that cannot be read back are named in the header
// ("not saved:"). Lines beginning with "#" are comments.
namespace SnapshotFile {

// The first line of every snapshot file.
inline constexpr const char *FirstLine = "QSR configuration snapshot 1";
// Files above this size are refused unread.
inline constexpr qint64 MaxBytes = 64 * 1024 * 1024;

QByteArray Write(const Snapshot &snapshot, const SnapshotScope &scope);
// A text as the file quotes it: "a \"b\"\x0A".
QString Quoted(const QString &text);

// A snapshot read back, or the line (1-based; 0 for the file as a whole)
// and the reason it was refused.
struct ReadResult {
    std::optional<Snapshot> snapshot;
    int line = 0;
    QString reason;

    // "line 7: ..." (or the reason alone for the file as a whole).
    QString ErrorText() const;
};

// Reads a snapshot strictly: a file that is not a snapshot, a snapshot of
// another model, an object the scope does not keep, a wrong syntax, instance
// or value, an object twice, or fewer objects or rows than the header counts
// are refused.
ReadResult Parse(const QByteArray &text, const SnapshotScope &scope);
ReadResult Load(const QString &path, const SnapshotScope &scope);

// Writes the file through a temporary file renamed over the path only once
// it is whole. Returns an error text, empty on success.
QString Save(const QString &path, const Snapshot &snapshot, const SnapshotScope &scope);

} // namespace SnapshotFile
} // namespace qsr
