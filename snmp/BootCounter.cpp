#include "snmp/BootCounter.h"

#include "snmp/BoundedRead.h"

#include <QSaveFile>
#include <algorithm>

namespace qsr::BootCounter {

namespace {

// A file of a few engines' lines; anything larger is not a boot counter.
constexpr qint64 MaxFileBytes = 64 * 1024;

struct Line {
    QByteArray engineId;
    uint32_t boots;
};

// Reads every line; false when a line is not "<hex> <number>".
bool parse(const QByteArray &content, std::vector<Line> &lines)
{
    for (const QByteArray &raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const uint32_t boots = fields.size() == 2 ? std::min(fields[1].toUInt(&ok), MaxBoots) : 0;
        const QByteArray id = QByteArray::fromHex(fields[0]);
        if (!ok || id.isEmpty() || id.toHex() != fields[0].toLower())
            return false;
        lines.push_back({id, boots});
    }
    return true;
}

} // namespace

Result Load(const QString &path, const QByteArray &engineId, uint32_t &boots)
{
    const BoundedRead file = ReadBounded(path, MaxFileBytes);
    if (file.status == BoundedRead::Missing || file.status == BoundedRead::Unreadable)
        return FileNotOpened;
    std::vector<Line> lines;
    if (file.status == BoundedRead::TooLarge || !parse(file.bytes, lines))
        return Corrupt;
    for (const Line &l : lines) {
        if (l.engineId == engineId) {
            boots = l.boots;
            return Ok;
        }
    }
    return NoEntry;
}

Result Save(const QString &path, const QByteArray &engineId, uint32_t boots)
{
    std::vector<Line> lines;
    const BoundedRead old = ReadBounded(path, MaxFileBytes);
    // Never overwrite what we cannot read back.
    if (old.status == BoundedRead::Unreadable)
        return WriteFailed;
    if (old.status == BoundedRead::TooLarge || (old.status == BoundedRead::Ok && !parse(old.bytes, lines)))
        return Corrupt;
    bool found = false;
    for (Line &l : lines)
        if (l.engineId == engineId) {
            l.boots = boots;
            found = true;
        }
    if (!found)
        lines.push_back({engineId, boots});

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteFailed;
    for (const Line &l : lines)
        file.write(l.engineId.toHex() + ' ' + QByteArray::number(l.boots) + '\n');
    return file.commit() ? Ok : WriteFailed;
}

} // namespace qsr::BootCounter
