/*
 * Parses INI bytes into an ordered list of sections, each with an ordered list of key/value
 * entries. Lookups take the first section, then the first key, whose name matches without regard
 * to case. The bytes are decoded as UTF-8 when valid, else as Latin-1, before being split into
 * lines. FromFile reads at most 16 MiB, and a missing file gives an empty profile.
 */
#include "startup/PrivateProfile.h"

#include "snmp/BoundedRead.h"
#include "snmp/ErrorCatalog.h"

#include <QList>
#include <QStringDecoder>

namespace qsr {

namespace {

// Blanks around names and values: white space and the end-of-file mark ^Z.
QString trimBlanks(QStringView text)
{
    auto blank = [](QChar c) { return c.isSpace() || c == QChar(0x1a); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString unquoted(const QString &value)
{
    if (value.size() > 1 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// Files of the host are in its 8-bit code page; UTF-8 is taken when it is valid.
QString decode(const QByteArray &content)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(content);
    // A single invalid UTF-8 sequence makes the whole content read as Latin-1, one character per
    // byte.
    if (utf8.hasError())
        text = QString::fromLatin1(content);
    // A leading byte-order mark would otherwise become part of the first section's name.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

PrivateProfile::PrivateProfile(const QByteArray &content)
{
    const QString text = decode(content);
    Section *current = nullptr;
    // Splitting on "\n" alone leaves the "\r" of CRLF lines at their ends; trimBlanks removes it
    // as white space.
    for (QStringView rawLine : QStringView(text).split(QLatin1Char('\n'))) {
        const QString line = trimBlanks(rawLine);
        if (line.startsWith(QLatin1Char('['))) {
            // The last "]" closes the name, so "[a]b]" names section "a]b". A "[" line with no "]"
            // after its first character falls through and is read as an entry.
            const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
            if (close > 0) {
                m_sections.push_back({trimBlanks(QStringView(line).mid(1, close - 1)), {}});
                current = &m_sections.back();
                continue;
            }
        }
        // Blank lines, and every line before the first section header, are dropped.
        if (!current || line.isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A line without "=" becomes a key with an empty value, so Value finds it and returns
        // empty text.
        if (equals < 0)
            current->entries.push_back({line, {}});
        else
            current->entries.push_back(
                {trimBlanks(QStringView(line).left(equals)), unquoted(trimBlanks(QStringView(line).mid(equals + 1)))});
    }
}

PrivateProfile PrivateProfile::FromFile(const QString &fileName)
{
    constexpr qint64 MaxFileBytes = 16 << 20;
    const BoundedRead file = ReadBounded(fileName, MaxFileBytes);
    if (file.status == BoundedRead::Missing)
        return {};
    if (file.status != BoundedRead::Ok)
        throw FileReadError(fileName);
    return PrivateProfile(file.bytes);
}

const PrivateProfile::Section *PrivateProfile::find(const QString &section) const
{
    for (const Section &s : m_sections)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

bool PrivateProfile::HasSection(const QString &section) const
{
    return find(section) != nullptr;
}

std::optional<QString> PrivateProfile::Value(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    if (!s)
        return std::nullopt;
    for (const Entry &e : s->entries)
        if (sameName(e.key, key))
            return e.value;
    return std::nullopt;
}

} // namespace qsr
