#include "snmp/ValueCodec.h"

#include "snmp/ErrorCatalog.h"
#include "snmp/KxDateTime.h"
#include "snmp/KxOptionList.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <limits>

namespace qsr::ValueCodec {

namespace {

constexpr double SecondsPerDay = 86400.0;
const QDate DayZero(1899, 12, 30);
const QString DateTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss ap");

[[noreturn]] void badSyntax() { throw LayerError(LayerCode::BadSyntax); }
[[noreturn]] void badValue() { throw LayerError(LayerCode::BadPartialValue); }
[[noreturn]] void badKeyCount() { throw LayerError(LayerCode::BadKeyCount); }

bool isOctetSyntax(uint32_t syntax)
{
    return syntax == bitstr || syntax == octetstr || syntax == opaque || syntax == macaddress ||
           syntax == ipv6address;
}

bool isNumberType(VbType t)
{
    return t == VbType::Integer || t == VbType::Counter32 || t == VbType::Gauge32 || t == VbType::TimeTicks ||
           t == VbType::UInteger32 || t == VbType::Counter64;
}

bool isOctetType(VbType t)
{
    return t == VbType::OctetString || t == VbType::Opaque || t == VbType::IpAddress;
}

int64_t numberOf(const Varbind &vb)
{
    return vb.type == VbType::Counter64 ? int64_t(vb.counter64) : vb.integer;
}

// The entry's text with its option label turned back into the value.
QString valueText(const VarEntry &entry)
{
    return entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
}

QString labelled(const VarEntry &entry, const QString &text)
{
    return entry.options ? entry.options->ValueToLabel(text) : text;
}

// Number of a text for a syntax of the given range; -518 when it does not fit.
int64_t numberInRange(const QString &text, int64_t min, int64_t max)
{
    const int64_t n = leadingNumber(text);
    if (n < min || n > max)
        badValue();
    return n;
}

QByteArray ipOctets(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        badValue();
    QByteArray octets;
    for (const QString &p : parts) {
        bool ok = false;
        const uint n = p.toUInt(&ok);
        if (!ok || n > 255 || p.isEmpty() || p.size() > 3)
            badValue();
        octets.append(char(n));
    }
    return octets;
}

QString dottedQuad(const QByteArray &o)
{
    return QStringLiteral("%1.%2.%3.%4").arg(uchar(o[0])).arg(uchar(o[1])).arg(uchar(o[2])).arg(uchar(o[3]));
}

bool isDottedOid(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QString &p : text.split(QLatin1Char('.'))) {
        bool ok = false;
        p.toUInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// Sub-identifiers of a dotted index text ("" gives none).
std::vector<uint32_t> subIds(const QString &text)
{
    std::vector<uint32_t> ids;
    if (!text.isEmpty() && !parseSubIds(text, ids))
        badKeyCount();
    return ids;
}

QString joinIds(const std::vector<uint32_t> &ids, size_t from = 0)
{
    QStringList parts;
    for (size_t i = from; i < ids.size(); ++i)
        parts << QString::number(ids[i]);
    return parts.join(QLatin1Char('.'));
}

QByteArray octetsFromIds(const std::vector<uint32_t> &ids, size_t from, size_t count)
{
    QByteArray o;
    for (size_t i = from; i < from + count; ++i)
        o.append(char(ids[i] & 0xff));
    return o;
}

void appendOctets(std::vector<uint32_t> &ids, const QByteArray &octets)
{
    for (char c : octets)
        ids.push_back(uchar(c));
}

double doubleFromWords(uint32_t low, uint32_t high)
{
    const uint64_t bits = uint64_t(high) << 32 | low;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

QString octetsToHex(const QByteArray &octets)
{
    return QString::fromLatin1(octets.toHex().toUpper());
}

QByteArray hexToOctets(const QString &text, bool *ok)
{
    QByteArray digits;
    bool valid = true;
    for (const QChar c : text) {
        if (c == QLatin1Char(' '))
            continue;
        if (!isxdigit(c.toLatin1()) || c.unicode() > 0x7f)
            valid = false;
        digits.append(c.toLatin1());
    }
    if (digits.size() % 2)
        digits.prepend('0');
    if (ok)
        *ok = valid;
    return valid ? QByteArray::fromHex(digits) : QByteArray();
}

int64_t leadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    uint64_t n = 0;
    for (; i < text.size() && text[i].isDigit(); ++i) {
        n = n * 10 + uint64_t(text[i].digitValue());
        if (n > uint64_t(std::numeric_limits<int64_t>::max()))
            n = uint64_t(std::numeric_limits<int64_t>::max()); // saturates; range checks reject it
    }
    return negative ? -int64_t(n) : int64_t(n);
}

QString timeTicksToText(uint32_t ticks)
{
    const uint32_t days = ticks / 8640000;
    uint32_t rest = ticks % 8640000;
    const uint32_t hours = rest / 360000;
    rest %= 360000;
    const QString clock = QStringLiteral("%1:%2:%3.%4")
                              .arg(hours)
                              .arg(rest / 6000, 2, 10, QLatin1Char('0'))
                              .arg(rest % 6000 / 100, 2, 10, QLatin1Char('0'))
                              .arg(rest % 100, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return clock;
    if (days == 1)
        return QStringLiteral("1 day ") + clock;
    return QStringLiteral("%1 days, ").arg(days) + clock;
}

uint32_t textToTimeTicks(const QString &text, bool *ok)
{
    QString clock = text.trimmed();
    uint64_t days = 0;
    bool valid = true;
    const int daysAt = clock.indexOf(QLatin1String(" day"));
    if (daysAt >= 0) {
        days = clock.left(daysAt).toULongLong(&valid);
        clock = clock.mid(daysAt + 4);
        if (clock.startsWith(QLatin1String("s,")))
            clock = clock.mid(2);
        clock = clock.trimmed();
    }
    uint64_t ticks = 0;
    if (valid && !clock.contains(QLatin1Char(':'))) {
        ticks = clock.toULongLong(&valid); // a bare number of ticks
    } else if (valid) {
        const QStringList hms = clock.split(QLatin1Char(':'));
        const QStringList sec = hms.value(2).split(QLatin1Char('.'));
        bool okH, okM, okS, okC = true;
        const uint64_t h = hms.value(0).toULongLong(&okH);
        const uint64_t m = hms.value(1).toULongLong(&okM);
        const uint64_t s = sec.value(0).toULongLong(&okS);
        const uint64_t c = sec.size() > 1 ? sec[1].toULongLong(&okC) : 0;
        valid = hms.size() == 3 && sec.size() <= 2 && okH && okM && okS && okC;
        ticks = ((h * 60 + m) * 60 + s) * 100 + c;
    }
    ticks += days * 8640000;
    valid = valid && ticks <= std::numeric_limits<uint32_t>::max();
    if (ok)
        *ok = valid;
    return valid ? uint32_t(ticks) : 0;
}

double octetsToDouble(const QByteArray &octets)
{
    char bytes[8] = {};
    std::memcpy(bytes, octets.constData(), size_t(std::min<qsizetype>(8, octets.size())));
    double d;
    std::memcpy(&d, bytes, sizeof d);
    return d;
}

QByteArray doubleToOctets(double value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

QString daysToDateTimeText(double days)
{
    const qint64 ms = qint64(std::llround(days * SecondsPerDay * 1000.0));
    // Days count wall-clock time without a zone: UTC arithmetic keeps DST out.
    const QDateTime t = DayZero.startOfDay(Qt::UTC).addMSecs(ms);
    return QLocale::c().toString(t, DateTimeFormat);
}

double dateTimeTextToDays(const QString &text, bool *ok)
{
    QDateTime t = QLocale::c().toDateTime(text.trimmed(), DateTimeFormat);
    if (!t.isValid())
        t = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (ok)
        *ok = t.isValid();
    if (!t.isValid())
        return 0;
    t.setTimeSpec(Qt::UTC);
    return double(DayZero.startOfDay(Qt::UTC).msecsTo(t)) / (SecondsPerDay * 1000.0);
}

QString realToText(double value)
{
    return QString::number(value, 'g', 15);
}

QByteArray textToOctets(const QString &text)
{
    return text.toLatin1();
}

QString octetsToText(const QByteArray &octets)
{
    const int end = octets.indexOf('\0');
    return QString::fromLatin1(end < 0 ? octets : octets.left(end));
}

void StoreValue(VarEntry &entry, const Varbind &vb)
{
    const uint32_t syntax = entry.syntax;
    if (isOctetSyntax(syntax)) {
        if (vb.hasValue() && !isOctetType(vb.type))
            badSyntax();
        entry.value = labelled(entry, octetsToHex(vb.octets));
        return;
    }
    if (syntax == null) {
        entry.value = QString::fromLatin1(NullMarker);
        return;
    }
    if (!vb.hasValue()) {
        switch (syntax) {
        case boolean: case integer: case objectid: case ipaddress: case nsapaddr: case counter: case guage:
        case timeticks: case counter64: case uinteger: case double_: case datetime: case bcdatetime:
            entry.value = QString::fromLatin1(NullMarker);
            return;
        case displaystr:
            entry.value = QString();
            return;
        default:
            badSyntax();
        }
    }
    QString text;
    switch (syntax) {
    case boolean:
        if (!isNumberType(vb.type))
            badSyntax();
        text = numberOf(vb) != 0 ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case integer:
        if (!isNumberType(vb.type))
            badSyntax();
        text = QString::number(vb.type == VbType::Integer ? vb.integer : numberOf(vb));
        break;
    case counter: case guage: case uinteger:
        if (!isNumberType(vb.type))
            badSyntax();
        text = QString::number(uint32_t(numberOf(vb)));
        break;
    case timeticks:
        if (!isNumberType(vb.type))
            badSyntax();
        text = timeTicksToText(uint32_t(numberOf(vb)));
        break;
    case counter64:
        if (!isNumberType(vb.type))
            badSyntax();
        text = QString::number(vb.type == VbType::Counter64 ? vb.counter64 : uint64_t(vb.integer));
        break;
    case objectid:
        if (vb.type != VbType::ObjectId)
            badSyntax();
        text = vb.objectId;
        break;
    case ipaddress: case nsapaddr:
        if (!isOctetType(vb.type) || vb.octets.size() != 4)
            badSyntax();
        text = dottedQuad(vb.octets);
        break;
    case double_:
        if (!isOctetType(vb.type))
            badSyntax();
        text = realToText(octetsToDouble(vb.octets));
        break;
    case datetime:
        if (!isOctetType(vb.type))
            badSyntax();
        text = KxDateTime::fromOctets(vb.octets).ToText();
        break;
    case bcdatetime:
        if (!isOctetType(vb.type))
            badSyntax();
        text = daysToDateTimeText(octetsToDouble(vb.octets));
        break;
    case displaystr:
        if (!isOctetType(vb.type))
            badSyntax();
        text = octetsToText(vb.octets);
        break;
    default:
        badSyntax();
    }
    entry.value = labelled(entry, text);
}

Varbind LoadValue(const VarEntry &entry)
{
    Varbind vb;
    if (entry.value == QLatin1String(NullMarker)) {
        vb.type = VbType::Null;
        return vb;
    }
    const QString text = valueText(entry);
    bool ok = true;
    switch (entry.syntax) {
    case boolean:
        vb.type = VbType::Integer;
        vb.integer = text == QLatin1String("true") ? 1 : 0;
        break;
    case integer:
        vb.type = VbType::Integer;
        vb.integer = numberInRange(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        break;
    case counter: case guage: case uinteger:
        vb.type = entry.syntax == counter ? VbType::Counter32
                  : entry.syntax == guage ? VbType::Gauge32 : VbType::UInteger32;
        vb.integer = numberInRange(text, 0, std::numeric_limits<uint32_t>::max());
        break;
    case timeticks:
        vb.type = VbType::TimeTicks;
        vb.integer = textToTimeTicks(text, &ok);
        break;
    case counter64: {
        vb.type = VbType::Counter64;
        vb.counter64 = text.trimmed().toULongLong(&ok);
        if (!ok) {
            const long double d = text.trimmed().toDouble(&ok);
            ok = ok && d >= 0 && d < 18446744073709551616.0L;
            vb.counter64 = ok ? uint64_t(d) : 0;
        }
        break;
    }
    case bitstr: case octetstr: case opaque: case macaddress: case ipv6address:
        vb.type = entry.syntax == opaque ? VbType::Opaque : VbType::OctetString;
        vb.octets = hexToOctets(text, &ok);
        break;
    case null:
        vb.type = VbType::Null;
        break;
    case objectid:
        vb.type = VbType::ObjectId;
        vb.objectId = text.trimmed();
        ok = isDottedOid(vb.objectId);
        break;
    case ipaddress: case nsapaddr:
        vb.type = VbType::IpAddress;
        vb.octets = ipOctets(text);
        break;
    case double_:
        vb.type = VbType::OctetString;
        vb.octets = doubleToOctets(text.trimmed().toDouble(&ok));
        break;
    case datetime:
        vb.type = VbType::OctetString;
        vb.octets = KxDateTime(text).toOctets();
        break;
    case bcdatetime:
        vb.type = VbType::OctetString;
        vb.octets = doubleToOctets(dateTimeTextToDays(text, &ok));
        break;
    case displaystr:
        vb.type = VbType::OctetString;
        vb.octets = textToOctets(text);
        break;
    default:
        badSyntax();
    }
    if (!ok)
        badValue();
    return vb;
}

QString DecodeIndexValue(VarEntry &entry, const QString &indexText, bool lastImplied)
{
    const std::vector<uint32_t> ids = subIds(indexText);
    auto need = [&](size_t n) {
        if (ids.size() < n)
            badKeyCount();
    };
    size_t used = 0;
    QString text;
    switch (entry.syntax) {
    case boolean:
        need(1);
        text = ids[0] ? QStringLiteral("true") : QStringLiteral("false");
        used = 1;
        break;
    case integer:
        need(1);
        text = QString::number(int32_t(ids[0]));
        used = 1;
        break;
    case counter: case guage: case uinteger:
        need(1);
        text = QString::number(ids[0]);
        used = 1;
        break;
    case timeticks:
        need(1);
        text = timeTicksToText(ids[0]);
        used = 1;
        break;
    case bitstr: case octetstr: case opaque: case displaystr: case objectid: {
        size_t first = 0, count = ids.size();
        if (!lastImplied) {
            need(1);
            first = 1;
            count = ids[0];
            need(1 + count);
        }
        used = first + count;
        if (entry.syntax == objectid) {
            text = joinIds(std::vector<uint32_t>(ids.begin() + long(first), ids.begin() + long(used)));
        } else {
            const QByteArray octets = octetsFromIds(ids, first, count);
            text = entry.syntax == displaystr ? octetsToText(octets) : octetsToHex(octets);
        }
        break;
    }
    case ipaddress: case nsapaddr:
        need(4);
        text = dottedQuad(octetsFromIds(ids, 0, 4));
        used = 4;
        break;
    case macaddress:
        need(6);
        text = octetsToHex(octetsFromIds(ids, 0, 6));
        used = 6;
        break;
    case ipv6address:
        used = lastImplied ? ids.size() : 16;
        need(used);
        text = octetsToHex(octetsFromIds(ids, 0, used));
        break;
    case counter64:
        need(2);
        text = QString::number(uint64_t(ids[0]) << 32 | ids[1]);
        used = 2;
        break;
    case double_: case bcdatetime: {
        need(2);
        const double d = doubleFromWords(ids[0], ids[1]);
        text = entry.syntax == double_ ? realToText(d) : daysToDateTimeText(d);
        used = 2;
        break;
    }
    case datetime:
        need(11);
        text = KxDateTime::fromOctets(octetsFromIds(ids, 0, 11)).ToText();
        used = 11;
        break;
    case null:
        text = QString::fromLatin1(NullMarker);
        break;
    default:
        badSyntax();
    }
    entry.value = labelled(entry, text);
    return joinIds(ids, used);
}

QString EncodeIndexValue(const VarEntry &entry, bool lastImplied)
{
    const QString text = valueText(entry);
    std::vector<uint32_t> ids;
    switch (entry.syntax) {
    case boolean:
        ids.push_back(text == QLatin1String("true") ? 1 : 0);
        break;
    case integer: case counter: case guage: case uinteger:
        ids.push_back(uint32_t(leadingNumber(text)));
        break;
    case timeticks:
        ids.push_back(textToTimeTicks(text));
        break;
    case bitstr: case octetstr: case opaque: case displaystr: {
        const QByteArray octets = entry.syntax == displaystr ? textToOctets(text) : hexToOctets(text);
        if (!lastImplied)
            ids.push_back(uint32_t(octets.size()));
        appendOctets(ids, octets);
        break;
    }
    case objectid: {
        const std::vector<uint32_t> sub = isDottedOid(text.trimmed()) ? subIds(text.trimmed()) : std::vector<uint32_t>();
        if (!lastImplied)
            ids.push_back(uint32_t(sub.size()));
        ids.insert(ids.end(), sub.begin(), sub.end());
        break;
    }
    case ipaddress: case nsapaddr:
        appendOctets(ids, ipOctets(text));
        break;
    case macaddress: case ipv6address: {
        const int width = entry.syntax == macaddress ? 6 : 16;
        const QByteArray octets = hexToOctets(text);
        if (entry.syntax == ipv6address && lastImplied)
            appendOctets(ids, octets);
        else if (octets.size() >= width)
            appendOctets(ids, octets.left(width));
        break;
    }
    case counter64: {
        const uint64_t n = text.trimmed().toULongLong();
        ids.push_back(uint32_t(n >> 32));
        ids.push_back(uint32_t(n));
        break;
    }
    case double_: case bcdatetime: {
        const double d = entry.syntax == double_ ? text.trimmed().toDouble() : dateTimeTextToDays(text);
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        ids.push_back(uint32_t(bits));
        ids.push_back(uint32_t(bits >> 32));
        break;
    }
    case datetime:
        appendOctets(ids, KxDateTime(text).toOctets());
        break;
    case null:
        break;
    default:
        badSyntax();
    }
    return joinIds(ids);
}

} // namespace qsr::ValueCodec
