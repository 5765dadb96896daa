#include "snmp/BootCounter.h"

#include "snmp/BoundedRead.h"

#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace qsr::BootCounter {

namespace {

// A file of a few engines' lines; anything larger is not a boot counter.
constexpr qint64 MaxFileBytes = 64 * 1024;

struct Line {
    QByteArray engineId;
    uint32_t boots;
};

// A count of decimal digits, however many, up to where it latches.
std::optional<uint32_t> latchedBoots(const QByteArray &digits)
{
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool fits = false;
    const qulonglong count = digits.toULongLong(&fits);
    return fits ? uint32_t(std::min<qulonglong>(count, MaxBoots)) : MaxBoots;
}

// Reads every line; false when a line is not "<hex> <number>".
bool parse(const QByteArray &content, std::vector<Line> &lines)
{
    for (const QByteArray &raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() != 2)
            return false;
        const std::optional<uint32_t> boots = latchedBoots(fields[1]);
        const QByteArray id = QByteArray::fromHex(fields[0]);
        if (!boots || id.isEmpty() || id.toHex() != fields[0].toLower())
            return false;
        lines.push_back({id, *boots});
    }
    return true;
}

} // namespace

Result Load(const QString &path, const QByteArray &engineId, uint32_t &boots)
{
    const BoundedRead file = ReadBounded(path, MaxFileBytes);
    if (file.status == BoundedRead::Missing || file.status == BoundedRead::Unreadable)
        return FileNotOpened;
    // A FIFO, directory or device is no counter: never taken as a first run.
    std::vector<Line> lines;
    if (file.status != BoundedRead::Ok || !parse(file.bytes, lines))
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
    if (old.status == BoundedRead::TooLarge || old.status == BoundedRead::NotRegular ||
        (old.status == BoundedRead::Ok && !parse(old.bytes, lines)))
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
