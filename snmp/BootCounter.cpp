#include "snmp/BootCounter.h"

#include <QFile>
#include <QSaveFile>

namespace qsr::BootCounter {

namespace {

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
        const uint32_t boots = fields.size() == 2 ? fields[1].toUInt(&ok) : 0;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileNotOpened;
    std::vector<Line> lines;
    if (!parse(file.readAll(), lines))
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
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && !parse(old.readAll(), lines))
        return Corrupt; // never overwrite what we cannot read back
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
