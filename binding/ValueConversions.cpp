/*
 * Converts between the text a control shows and the value octets of each syntax code, in both
 * directions, and cuts one syntax's part out of a larger value. A private table gives each syntax
 * its width and minimum length. Every public method looks the syntax up there first, so an unknown
 * code throws before any conversion. Blank text becomes a zero number or empty octets.
 */
#include "binding/ValueConversions.h"

#include "snmp/ErrorCatalog.h"
#include "snmp/KxDateTime.h"
#include "snmp/SnmpCodes.h"
#include "snmp/ValueText.h"

#include <QtEndian>
#include <limits>

namespace qsr {

using namespace ValueText;

namespace {

// Layout of a syntax: the width of its part (0: runs to the end of the value)
// and the length below which a value cannot be shown.
struct Shape {
    uint32_t syntax;
    int width;
    int minLength;
};

// A fixed-width syntax has its width equal to its minLength. A variable-length one has width 0 and
// needs at least one byte, except null and displaystr, which accept none.
constexpr Shape Shapes[] = {
    {boolean, 4, 4},    {integer, 4, 4},     {bitstr, 0, 1},      {octetstr, 0, 1},  {null, 0, 0},
    {objectid, 0, 1},   {ipaddress, 4, 4},   {counter, 4, 4},     {guage, 4, 4},     {timeticks, 4, 4},
    {opaque, 0, 1},     {nsapaddr, 4, 4},    {counter64, 8, 8},   {uinteger, 4, 4},  {double_, 8, 8},
    {macaddress, 6, 6}, {datetime, 11, 11},  {bcdatetime, 8, 8},  {displaystr, 0, 0}, {ipv6address, 16, 16},
    {bool8, 1, 1},      {int8, 1, 1},        {uint8, 1, 1},       {bool16, 2, 2},    {int16, 2, 2},
    {uint16, 2, 2},
};

const Shape &shapeOf(uint32_t syntax)
{
    for (const Shape &s : Shapes)
        if (s.syntax == syntax)
            return s;
    throw LayerError(LayerCode::BadSyntax);
}

// A text without any value: blank, or the marker of a column without value.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty() || text == QLatin1String(NotDoneMarker);
}

// The leading decimal number of a text (0 for a text without value); -518
// outside min..max or for a text that does not start with a number.
int64_t number(const QString &text, int64_t min, int64_t max)
{
    // A blank text gives 0 without any range check, so an empty integer field writes four zero
    // bytes.
    return isBlank(text) ? 0 : Checked(NumberInRange(text, min, max));
}

template<typename T>
QByteArray littleEndian(T value)
{
    QByteArray octets(sizeof(T), Qt::Uninitialized);
    // For example, int32_t -2 gives FE FF FF FF and uint32_t 1 gives 01 00 00 00.
    qToLittleEndian(value, octets.data());
    return octets;
}

QByteArray bigEndian16(uint16_t value)
{
    QByteArray octets(2, Qt::Uninitialized);
    qToBigEndian(value, octets.data());
    return octets;
}

template<typename T>
T fromLittleEndian(const QByteArray &octets)
{
    // Reads only the first sizeof(T) bytes, so callers must pass at least that many; ValueToText's
    // minLength check ensures this.
    return qFromLittleEndian<T>(octets.constData());
}

uint16_t fromBigEndian16(const QByteArray &octets)
{
    return qFromBigEndian<uint16_t>(octets.constData());
}

QByteArray byte(int64_t value)
{
    return QByteArray(1, char(uint8_t(value)));
}

QByteArray truth(const QString &text, int width)
{
    // Only the exact text true counts, so True, 1 or true with spaces all give false. For example,
    // true gives 00 01 at width 2.
    const bool on = text == QLatin1String("true");
    return width == 1 ? byte(on) : width == 2 ? bigEndian16(on) : littleEndian<uint32_t>(on);
}

QByteArray objectId(const QString &text)
{
    QByteArray octets;
    // Each component takes four little-endian bytes, so n components give 4n octets, and a blank
    // text gives none.
    if (!isBlank(text))
        for (const uint32_t id : Checked(OidFromText(text.trimmed())))
            octets += littleEndian(id);
    return octets;
}

// The leading real number of a text; -518 beyond a double's range.
double leadingReal(const QString &text)
{
    const std::optional<double> value = LeadingReal(text);
    if (!value)
        RaiseBadValue();
    return *value;
}

uint64_t counter64Value(const QString &text)
{
    if (isBlank(text))
        return 0;
    if (!StartsWithNumber(text))
        RaiseBadValue();
    bool ok = false;
    // The exact integer parse comes first because a double holds integers exactly only up to 2^53.
    // Only texts it rejects take the real-number path.
    const uint64_t exact = text.trimmed().toULongLong(&ok);
    if (ok)
        return exact;
    const long double real = leadingReal(text);
    // 2^64 is the first value a uint64_t cannot hold. Below it the cast truncates toward zero, so
    // a leading 12.9 gives 12.
    if (real < 0 || real >= 18446744073709551616.0L)
        RaiseBadValue();
    return uint64_t(real);
}


QString objectIdText(const QByteArray &octets)
{
    // For example, the octets 01 00 00 00 03 00 00 00 give the components 1 and 3, which OidToText
    // then formats.
    std::vector<uint32_t> ids;
    for (int i = 0; i + 4 <= octets.size(); i += 4) // trailing bytes of an incomplete group are ignored
        ids.push_back(fromLittleEndian<uint32_t>(octets.mid(i, 4)));
    return OidToText(ids);
}

} // namespace

QByteArray ValueConversions::TextToValue(const QString &text, uint32_t syntax)
{
    // This call is made only for its check, so an unknown syntax throws even for the null marker.
    shapeOf(syntax);
    // The null marker is tested before the syntax, so it gives empty octets for every syntax,
    // displaystr included.
    if (text == QLatin1String(NullMarker))
        return {};
    constexpr int64_t uint32Max = std::numeric_limits<uint32_t>::max();
    switch (syntax) {
    case boolean:
        return truth(text, 4);
    case integer:
        return littleEndian(int32_t(number(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    case counter:
    case guage:
    case uinteger:
        return littleEndian(uint32_t(number(text, 0, uint32Max)));
    case bitstr:
    case octetstr:
    case opaque:
    case macaddress:
    case ipv6address:
        return isBlank(text) ? QByteArray() : Checked(HexToOctets(text));
    case objectid:
        return objectId(text);
    case ipaddress:
    case nsapaddr:
        return isBlank(text) ? QByteArray() : Checked(Ipv4FromText(text));
    case timeticks:
        return littleEndian(isBlank(text) ? 0u : Checked(TextToTimeTicks(text)));
    case counter64:
        return littleEndian(counter64Value(text));
    case double_:
        return DoubleToOctets(leadingReal(text));
    case datetime:
        return KxDateTime(text).ToOctets();
    case bcdatetime:
        return isBlank(text) ? QByteArray() : DoubleToOctets(Checked(DateTimeTextToDays(text)));
    case displaystr:
        return TextToOctets(text);
    case bool8:
        return truth(text, 1);
    case int8:
        return byte(number(text, -128, 127));
    case uint8:
        return byte(number(text, 0, 255));
    case bool16:
        return truth(text, 2);
    case int16: // shown unsigned, so both readings of the 16 bits are taken
        // For example, -1 and 65535 both give FF FF, which ValueToText shows as 65535.
        return bigEndian16(uint16_t(number(text, -32768, 65535)));
    case uint16:
        return bigEndian16(uint16_t(number(text, 0, 65535)));
    default: // null
        return {};
    }
}

QString ValueConversions::ValueToText(const QByteArray &octets, uint32_t syntax)
{
    const Shape &shape = shapeOf(syntax);
    // Empty displaystr octets skip the marker and carry on, and their minLength of 0 lets them
    // through the next check.
    if (syntax == null || (octets.isEmpty() && syntax != displaystr))
        return QString::fromLatin1(NullMarker);
    // Longer values pass this check and are read from their start, so for six integer octets only
    // the first four form the number.
    if (octets.size() < shape.minLength)
        RaiseBadValue();
    switch (syntax) {
    case boolean:
        return fromLittleEndian<uint32_t>(octets) ? QStringLiteral("true") : QStringLiteral("false");
    case integer:
        return QString::number(fromLittleEndian<int32_t>(octets));
    case bitstr:
    case octetstr:
    case opaque:
    case macaddress:
    case ipv6address:
        return OctetsToHex(octets);
    case objectid:
        return objectIdText(octets);
    case ipaddress:
    case nsapaddr:
        return Ipv4ToText(octets);
    case counter:
    case guage:
    case uinteger:
        return QString::number(fromLittleEndian<uint32_t>(octets));
    case timeticks:
        return TimeTicksToText(fromLittleEndian<uint32_t>(octets));
    case counter64:
        return QString::number(fromLittleEndian<uint64_t>(octets));
    case double_:
        return RealToText(OctetsToDouble(octets));
    case datetime:
        return KxDateTime::FromOctets(octets.left(11)).ToText();
    case bcdatetime:
        return DaysToDateTimeText(OctetsToDouble(octets));
    case displaystr:
        return OctetsToText(octets);
    case bool8:
        return octets[0] ? QStringLiteral("true") : QStringLiteral("false");
    case int8:
        return QString::number(int8_t(octets[0]));
    case uint8:
        return QString::number(uint8_t(octets[0]));
    case bool16:
        return fromBigEndian16(octets) ? QStringLiteral("true") : QStringLiteral("false");
    default: // int16, uint16: both shown unsigned
        return QString::number(fromBigEndian16(octets));
    }
}

QByteArray ValueConversions::ExtractPart(const QByteArray &octets, int offset, uint32_t syntax)
{
    const Shape &shape = shapeOf(syntax);
    if (octets.isEmpty() || syntax == null)
        return {};
    // For example, the 4-wide ipaddress at offset 2 in 8 octets gives octets 2 to 5, while offset
    // 6 makes end 10 exceed 8 and throws. A variable-length syntax at offset equal to the size
    // gives empty octets, and one past the size throws through offset > end.
    const int end = shape.width > 0 ? offset + shape.width : int(octets.size());
    if (offset < 0 || end > octets.size() || offset > end)
        throw LayerError(LayerCode::PartialIndexOutOfRange);
    return octets.mid(offset, end - offset);
}

} // namespace qsr
