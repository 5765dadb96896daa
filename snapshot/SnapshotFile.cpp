/*
 * Writes snapshots as text and reads them back. A file holds header lines of the form "field:
 * value", a blank line, then one line per object in the form "label" OID instance syntax "value",
 * sorted by numeric object name. The Reader parses the header, refusing duplicates, and requires
 * its key fields. It then checks each object line against the scope: the column exists, the syntax
 * matches, the instance fits the table, the value fits the syntax, and the object is not listed
 * twice. Finally it compares its totals with the header's counts. Load bounds the file size and
 * Save replaces the file through QSaveFile.
 */
#include "snapshot/SnapshotFile.h"

#include "catalog/tables/Model.h"
#include "snapshot/SnapshotScope.h"
#include "snmp/BoundedRead.h"
#include "snmp/CodeNames.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "snmp/ValueCodec.h"
#include "snmp/ValueText.h"
#include "snmp/VariableDefinition.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <limits>
#include <vector>

namespace qsr::SnapshotFile {

namespace {


// ---------------------------------------------------------------- texts

QByteArray quoted(const QString &text)
{
    QByteArray out("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '"' || u == '\\') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else if (u <= 0xff) {
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        } else {
            out += "\\u" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
        }
    }
    return out + '"';
}

// The fields of one line: bare words and quoted texts, one blank apart.
class Fields {
public:
    // The view does not own the bytes, so the line must outlive the Fields object.
    explicit Fields(QByteArrayView line) : m_line(line) {}

    bool AtEnd() const { return m_pos >= m_line.size(); }
    // The next field; nothing with reason filled in when it is malformed or missing.
    std::optional<QString> Next(QString &reason)
    {
        if (AtEnd()) {
            reason = QStringLiteral("a field is missing");
            return std::nullopt;
        }
        if (m_pos > 0) {
            // Every field after the first must follow exactly one blank. "a  b" fails here, and "a
            // " consumes the blank and then reports a missing field.
            if (m_line[m_pos++] != ' ' || (!AtEnd() && m_line[m_pos] == ' ')) {
                reason = QStringLiteral("fields are not one blank apart");
                return std::nullopt;
            }
            if (AtEnd()) {
                reason = QStringLiteral("a field is missing");
                return std::nullopt;
            }
        }
        return m_line[m_pos] == '"' ? Quoted(reason) : Bare(reason);
    }

private:
    std::optional<QString> Bare(QString &reason)
    {
        const qsizetype start = m_pos;
        while (m_pos < m_line.size() && m_line[m_pos] != ' ') {
            const uchar c = uchar(m_line[m_pos]);
            // A bare word is printable ASCII without blanks or quotes; the reason quotes the word
            // up to and including the offending byte.
            if (c < 0x21 || c > 0x7e || c == '"') {
                reason = QStringLiteral("unexpected character in \"%1\"")
                             .arg(QString::fromLatin1(m_line.sliced(start, m_pos - start + 1)));
                return std::nullopt;
            }
            ++m_pos;
        }
        if (m_pos == start) {
            reason = QStringLiteral("a field is empty");
            return std::nullopt;
        }
        return QString::fromLatin1(m_line.sliced(start, m_pos - start));
    }

    std::optional<QString> Quoted(QString &reason)
    {
        QString text;
        // The loop starts just after the opening quote, and the closing quote ends the field with
        // m_pos past it.
        for (++m_pos; m_pos < m_line.size(); ++m_pos) {
            const uchar c = uchar(m_line[m_pos]);
            if (c == '"') {
                ++m_pos;
                return text;
            }
            // Raw bytes outside printable ASCII are refused, since quoted() never writes them
            // unescaped.
            if (c < 0x20 || c > 0x7e) {
                reason = QStringLiteral("a text holds a character that must be escaped");
                return std::nullopt;
            }
            if (c != '\\') {
                text += QChar(c);
                continue;
            }
            // A backslash as the line's last byte ends the loop and is reported as a missing
            // closing quote.
            if (++m_pos >= m_line.size())
                break;
            const char e = m_line[m_pos];
            const int digits = e == 'x' ? 2 : e == 'u' ? 4 : 0;
            if (e == '"' || e == '\\') {
                text += QChar(e);
            } else if (digits && m_pos + digits < m_line.size()) {
                bool ok = false;
                const uint code = m_line.sliced(m_pos + 1, digits).toUInt(&ok, 16);
                if (!ok) {
                    reason = QStringLiteral("a text holds a malformed escape");
                    return std::nullopt;
                }
                text += QChar(char16_t(code));
                m_pos += digits;
            } else {
                reason = QStringLiteral("a text holds an unknown escape");
                return std::nullopt;
            }
        }
        reason = QStringLiteral("a text lacks its closing quote");
        return std::nullopt;
    }

    QByteArrayView m_line;
    qsizetype m_pos = 0;
};

// ---------------------------------------------------------------- values

bool fitsNumber(const QString &text, bool isSigned, uint64_t max)
{
    static const QRegularExpression signedNumber(QStringLiteral("^-?[0-9]{1,20}$"));
    static const QRegularExpression unsignedNumber(QStringLiteral("^[0-9]{1,20}$"));
    // The form is checked first: at most 20 digits, and a minus only for signed values. Conversion
    // and range follow, so "4294967296" passes the pattern but fails for a 32-bit unsigned syntax.
    if (!(isSigned ? signedNumber : unsignedNumber).match(text).hasMatch())
        return false;
    bool ok = false;
    if (isSigned) {
        const qlonglong n = text.toLongLong(&ok);
        // Signed values are held to the 32-bit range whatever max is given.
        return ok && n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
    }
    return text.toULongLong(&ok) <= max && ok;
}

// Whether a value text is one the console writes for the object.
bool validValue(const VariableDefinition &d, const QString &value)
{
    // The null marker is accepted for every syntax.
    if (value == QLatin1String(NullMarker))
        return true;
    // An enumeration label is accepted before any syntax check, since the file stores labels
    // rather than numbers.
    if (d.options && d.options->IndexOfLabel(value) >= 0)
        return true;
    switch (d.syntax) {
    case integer:
        return fitsNumber(value, true, 0);
    case counter:
    case guage:
    case uinteger:
        return fitsNumber(value, false, std::numeric_limits<uint32_t>::max());
    case counter64:
        return fitsNumber(value, false, std::numeric_limits<uint64_t>::max());
    case boolean:
        return value == QLatin1String("true") || value == QLatin1String("false");
    case timeticks:
        return ValueText::TextToTimeTicks(value).has_value();
    case bitstr:
    case octetstr:
    case opaque:
    case macaddress:
    case ipv6address:
        return ValueText::HexToOctets(value).has_value();
    case displaystr:
        // Display strings may hold any Latin-1 character and nothing above it.
        return std::all_of(value.begin(), value.end(), [](QChar c) { return c.unicode() <= 0xff; });
    case objectid:
        return ValueText::OidFromText(value).has_value();
    case ipaddress:
    case nsapaddr:
        return ValueText::Ipv4FromText(value).has_value();
    default:
        break;
    }
    // The rest as the request would send it.
    VarEntry entry;
    entry.syntax = d.syntax;
    entry.value = value;
    // The remaining syntaxes are tried through the codec the request uses; an exception means the
    // value is refused.
    try {
        ValueCodec::LoadValue(entry);
        return true;
    } catch (const DiDARUException &) {
        return false;
    }
}

// ---------------------------------------------------------------- writing

struct Line {
    // Sorting on numeric sub-identifiers puts 1.9 before 1.10, which plain text order would not.
    std::vector<uint32_t> name; // object and instance, for the order
    QByteArray text;
};

QByteArray headerText(const Snapshot &snapshot, const SnapshotScope &scope)
{
    const SnapshotHeader &h = snapshot.Header;
    // An empty sysObjectID is written as "-", which the reader turns back into an empty text.
    QByteArray out = QByteArray(FirstLine) + '\n';
    out += "model: " + h.model.toLatin1() + '\n';
    out += "address: " + quoted(h.address) + '\n';
    out += "sysName: " + quoted(h.sysName) + '\n';
    out += "sysObjectID: " + (h.sysObjectID.isEmpty() ? QByteArray("-") : h.sysObjectID.toLatin1()) + '\n';
    out += "sysUpTime: " + quoted(h.sysUpTime) + '\n';
    out += "taken: " + h.taken.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    out += "read in: " + QByteArray::number(h.seconds, 'f', 3) + " s\n";
    out += "program: " + quoted(h.program) + '\n';
    // One "not saved" line is written per unreadable definition; the reader allows this field to
    // repeat.
    for (const VariableDefinition *d : scope.Unreadable())
        out += "not saved: " + QByteArray(d->oid) + ' ' + quoted(QString::fromLatin1(d->label).trimmed()) + '\n';
    // The object and row counts let the reader tell a cut-off file from a whole one.
    out += "objects: " + QByteArray::number(snapshot.ObjectCount()) + '\n';
    out += "rows: " + QByteArray::number(snapshot.RowCount()) + '\n';
    return out;
}

} // namespace

QByteArray Write(const Snapshot &snapshot, const SnapshotScope &scope)
{
    std::vector<Line> lines;
    for (const SnapshotTable &table : scope.Tables()) {
        for (const auto &[instance, row] : snapshot.RowsOf(table)) {
            for (const auto &[position, value] : row) {
                const SnapshotColumn &column = table.columns[size_t(position)];
                const QString name = column.oid + QLatin1Char('.') + instance;
                // The column identifier and the instance must together parse as an object
                // identifier, since the result is dereferenced.
                Line line{*ValueText::OidFromText(name), {}};
                line.text = quoted(column.label) + ' ' + column.oid.toLatin1() + ' ' + instance.toLatin1() + ' ' +
                            CodeNames::SyntaxName(column.definition->syntax).toLatin1() + ' ' + quoted(value) + '\n';
                lines.push_back(std::move(line));
            }
        }
    }
    // Lines from all tables are sorted together, so the file follows object-identifier order, not
    // scope order.
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.name < b.name; });
    // The blank line ends the header; the reader's header loop stops at the first empty line.
    QByteArray out = headerText(snapshot, scope) + '\n';
    for (const Line &line : lines)
        out += line.text;
    return out;
}

QString Quoted(const QString &text)
{
    return QString::fromLatin1(quoted(text));
}

QString ReadResult::ErrorText() const
{
    return line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(reason) : reason;
}

namespace {

// Reads one snapshot text; fills the result's line and reason at the first fault.
class Reader {
public:
    Reader(const QByteArray &text, const SnapshotScope &scope) : m_lines(text.split('\n')), m_scope(scope)
    {
        // "a\nb\n" splits into "a", "b" and an empty last element, which is dropped so the file
        // has two lines.
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast(); // the end of the last line
    }

    ReadResult Read()
    {
        if (m_lines.isEmpty() || m_lines[0] != FirstLine)
            return Fail(1, QStringLiteral("not a configuration snapshot"));
        int at = 1;
        // Line numbers count from 1, hence at + 1.
        for (; at < m_lines.size() && !m_lines[at].isEmpty(); ++at)
            if (!HeaderLine(at + 1, m_lines[at]))
                return m_result;
        // The number passed is that of the blank line, or one past the end when the header never
        // ends.
        if (!CheckHeader(at + 1))
            return m_result;
        // ++at steps over the blank line. Later empty lines and lines starting with '#' are
        // ignored.
        for (++at; at < m_lines.size(); ++at) {
            const QByteArray &line = m_lines[at];
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            if (!ObjectLine(at + 1, line))
                return m_result;
        }
        // Count errors point one line past the end of the file.
        const int end = int(m_lines.size()) + 1;
        if (m_snapshot.ObjectCount() != m_objects)
            return Fail(end, QStringLiteral("the file ends after %1 of its %2 objects")
                                 .arg(m_snapshot.ObjectCount())
                                 .arg(m_objects));
        if (m_snapshot.RowCount() != m_rows)
            return Fail(end, QStringLiteral("the file holds %1 rows, its header counts %2")
                                 .arg(m_snapshot.RowCount())
                                 .arg(m_rows));
        m_result.snapshot = std::move(m_snapshot);
        return m_result;
    }

private:
    ReadResult Fail(int line, const QString &reason)
    {
        m_result.line = line;
        m_result.reason = reason;
        return m_result;
    }

    bool HeaderLine(int number, const QByteArray &line)
    {
        const qsizetype colon = line.indexOf(": ");
        // A missing ": " or an empty field name gives a position at or below 0.
        if (colon <= 0) {
            Fail(number, QStringLiteral("a header line is not \"field: value\""));
            return false;
        }
        const QByteArray field = line.left(colon);
        const QByteArray rest = line.mid(colon + 2);
        // "not saved" is the only field that may appear more than once.
        if (field != "not saved" && m_seen.contains(field)) {
            Fail(number, QStringLiteral("the header names \"%1\" twice").arg(QString::fromLatin1(field)));
            return false;
        }
        m_seen << field;
        SnapshotHeader &h = m_snapshot.Header;
        QString reason;
        bool ok = true;
        if (field == "model") {
            h.model = QString::fromLatin1(rest);
            if (h.model != QLatin1String(ModelName))
                reason = QStringLiteral("a snapshot of a %1, not of a %2").arg(h.model, QLatin1String(ModelName));
        } else if (field == "address" || field == "sysName" || field == "sysUpTime" || field == "program") {
            QString *target = field == "address"   ? &h.address
                              : field == "sysName" ? &h.sysName
                              : field == "sysUpTime" ? &h.sysUpTime
                                                     : &h.program;
            ok = OneQuoted(rest, *target, reason);
        } else if (field == "sysObjectID") {
            h.sysObjectID = rest == "-" ? QString() : QString::fromLatin1(rest);
            if (rest != "-" && !ValueText::OidFromText(h.sysObjectID))
                reason = QStringLiteral("sysObjectID is not an object identifier");
        } else if (field == "taken") {
            // The pattern holds the text to the form headerText writes: whole seconds, marked with
            // Z.
            static const QRegularExpression utc(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
            h.taken = QDateTime::fromString(QString::fromLatin1(rest), Qt::ISODate).toUTC();
            if (!utc.match(QString::fromLatin1(rest)).hasMatch() || !h.taken.isValid())
                reason = QStringLiteral("the time taken is not yyyy-mm-ddThh:mm:ssZ");
        } else if (field == "read in") {
            // "read in: 1.250 s" gives 1.25; a value without " s" is refused.
            h.seconds = rest.endsWith(" s") ? rest.chopped(2).toDouble(&ok) : 0;
            if (!ok || !rest.endsWith(" s"))
                reason = QStringLiteral("the reading time is not a number of seconds");
        } else if (field == "not saved") {
            // "not saved" lines are only checked for form; their contents are not kept.
            Fields fields(rest);
            const std::optional<QString> oid = fields.Next(reason);
            // A failed Next leaves its reason set, so the check below fails the line with that
            // reason.
            const std::optional<QString> label = oid ? fields.Next(reason) : std::nullopt;
            if (oid && label && (!ValueText::OidFromText(*oid) || !fields.AtEnd()))
                reason = QStringLiteral("a left-out object is not \"OID \\\"label\\\"\"");
        } else if (field == "objects" || field == "rows") {
            int &count = field == "objects" ? m_objects : m_rows;
            count = QString::fromLatin1(rest).toInt(&ok);
            // The digit pattern refuses a sign and any value above INT_MAX.
            if (!ok || count < 0 || !fitsNumber(QString::fromLatin1(rest), false, uint64_t(INT_MAX)))
                reason = QStringLiteral("the %1 count is not a number").arg(QString::fromLatin1(field));
        } else {
            reason = QStringLiteral("unknown header field \"%1\"").arg(QString::fromLatin1(field));
        }
        if (!reason.isEmpty()) {
            Fail(number, reason);
            return false;
        }
        return true;
    }

    static bool OneQuoted(const QByteArray &rest, QString &target, QString &reason)
    {
        Fields fields(rest);
        // A reason from Next is kept; only text without an opening quote gets the generic reason.
        const std::optional<QString> text = rest.startsWith('"') ? fields.Next(reason) : std::nullopt;
        if (!text) {
            if (reason.isEmpty())
                reason = QStringLiteral("a text field is not quoted");
            return false;
        }
        if (!fields.AtEnd()) {
            reason = QStringLiteral("the line goes on after its quoted text");
            return false;
        }
        target = *text;
        return true;
    }

    bool CheckHeader(int number)
    {
        // sysName, sysObjectID, sysUpTime, program and "read in" may be absent.
        for (const char *field : {"model", "address", "taken", "objects", "rows"}) {
            if (!m_seen.contains(QByteArray(field))) {
                Fail(number, QStringLiteral("the header lacks \"%1\"").arg(QLatin1String(field)));
                return false;
            }
        }
        return true;
    }

    bool ObjectLine(int number, const QByteArray &line)
    {
        Fields fields(line);
        QString reason;
        // The five fields are label, OID, instance, syntax and value; the label is only required
        // to be quoted.
        std::optional<QString> parts[5];
        for (auto &part : parts) {
            if (!(part = fields.Next(reason))) {
                Fail(number, reason);
                return false;
            }
        }
        if (!fields.AtEnd() || !line.startsWith('"')) {
            Fail(number, QStringLiteral("an object line is not: \"label\" OID instance syntax \"value\""));
            return false;
        }
        const QString &oid = *parts[1];
        const QString &instance = *parts[2];
        int position = -1;
        const SnapshotTable *table = m_scope.FindColumn(oid, &position);
        if (!table) {
            Fail(number, QStringLiteral("%1 is no object a snapshot keeps").arg(oid));
            return false;
        }
        const SnapshotColumn &column = table->columns[size_t(position)];
        const QString syntax = CodeNames::SyntaxName(column.definition->syntax);
        // The syntax must be the column's own name for it. A mismatch names both syntaxes.
        if (*parts[3] != syntax) {
            Fail(number, QStringLiteral("\"%1\" is %2, not %3").arg(column.label, syntax, *parts[3]));
            return false;
        }
        if (!ValidInstance(*table, instance)) {
            Fail(number, QStringLiteral("\"%1\" has no instance %2").arg(column.label, instance));
            return false;
        }
        if (!validValue(*column.definition, *parts[4])) {
            Fail(number, QStringLiteral("\"%1\" cannot hold the value \"%2\"").arg(column.label, *parts[4]));
            return false;
        }
        const SnapshotRows &rows = m_snapshot.RowsOf(*table);
        const auto row = rows.find(instance);
        // An object already set for this row and column means the file lists it twice.
        if (row != rows.end() && row->second.count(position)) {
            Fail(number, QStringLiteral("\"%1\" %2 is listed twice").arg(column.label, instance));
            return false;
        }
        m_snapshot.Set(*table, instance, position, *parts[4]);
        return true;
    }

    static bool ValidInstance(const SnapshotTable &table, const QString &instance)
    {
        // A scalar group accepts only the instance "0".
        if (!table.HasRows())
            return instance == QLatin1String("0");
        // A row instance must parse as an object identifier and be accepted by the table's
        // RowKeys.
        return ValueText::OidFromText(instance) && table.RowKeys(instance);
    }

    QList<QByteArray> m_lines;
    const SnapshotScope &m_scope;
    Snapshot m_snapshot;
    QList<QByteArray> m_seen;
    // Both counts stay -1 until the header sets them; CheckHeader makes sure both fields were
    // present.
    int m_objects = -1;
    int m_rows = -1;
    ReadResult m_result;
};

} // namespace

ReadResult Parse(const QByteArray &text, const SnapshotScope &scope)
{
    return Reader(text, scope).Read();
}

ReadResult Load(const QString &path, const SnapshotScope &scope)
{
    // The size limit is applied while reading, so an oversized file is refused before it is
    // parsed.
    const BoundedRead file = ReadBounded(path, MaxBytes);
    ReadResult result;
    switch (file.status) {
    case BoundedRead::Ok:
        return Parse(file.bytes, scope);
    case BoundedRead::Missing:
        result.reason = QStringLiteral("%1: no such file").arg(path);
        break;
    case BoundedRead::Unreadable:
        result.reason = QStringLiteral("%1: cannot be read").arg(path);
        break;
    case BoundedRead::TooLarge:
        result.reason = QStringLiteral("%1: larger than %2 MiB, no snapshot").arg(path).arg(MaxBytes >> 20);
        break;
    case BoundedRead::NotRegular:
        result.reason = QStringLiteral("%1: not a regular file").arg(path);
        break;
    }
    return result;
}

QString Save(const QString &path, const Snapshot &snapshot, const SnapshotScope &scope)
{
    // QSaveFile replaces the path only on commit, so a failed save leaves any earlier file as it
    // was. An empty result means success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Write(snapshot, scope)) < 0 || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

} // namespace qsr::SnapshotFile
