/*
 * Converts between the text value of a VarEntry and its wire form, chosen by the entry's syntax
 * code. StoreValue turns a received Varbind into text, and LoadValue turns text into a Varbind for
 * a set. DecodeIndexValue and EncodeIndexValue do the same for a key carried as sub-identifiers in
 * a row's index, where strings and OIDs are prefixed by their length unless implied. Option labels
 * are applied on the way to the text (labelled) and removed on the way back (valueText). Failures
 * are thrown as LayerError, not returned.
 */
#include "snmp/ValueCodec.h"

#include "snmp/ErrorCatalog.h"
#include "snmp/KxDateTime.h"
#include "snmp/KxOptionList.h"
#include "snmp/ValueText.h"

#include <cstring>
#include <limits>

namespace qsr::ValueCodec {

using namespace ValueText;

namespace {

// Marked [[noreturn]], so a failed check ends its path with one call and the code after it in that
// path never runs.
[[noreturn]] void badSyntax() { throw LayerError(LayerCode::BadSyntax); }
[[noreturn]] void badKeyCount() { throw LayerError(LayerCode::BadKeyCount); }

// Syntaxes whose stored text is plain hex of the received octets; StoreValue handles them before
// any other syntax.
bool isOctetSyntax(uint32_t syntax)
{
    return syntax == bitstr || syntax == octetstr || syntax == opaque || syntax == macaddress ||
           syntax == ipv6address;
}

// Varbind types whose value sits in integer or counter64; every numeric syntax accepts any of
// them.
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
    // A Counter64 is carried through int64_t; converting back to uint32_t keeps its low 32 bits,
    // so 4294967301 gives 5.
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

// Sub-identifiers of a dotted index text ("" gives none).
std::vector<uint32_t> subIds(const QString &text)
{
    std::vector<uint32_t> ids;
    // Empty index text gives no sub-identifiers; text that does not parse as dotted numbers is
    // reported as a key count error, the same as too few.
    if (!text.isEmpty() && !ParseOid(text, ids))
        badKeyCount();
    return ids;
}

QString joinIds(const std::vector<uint32_t> &ids, size_t from = 0)
{
    // A start at or past the end gives an empty string, which is what a fully consumed index
    // returns.
    return from < ids.size() ? OidToText(ids.data() + from, ids.size() - from) : QString();
}

QByteArray octetsFromIds(const std::vector<uint32_t> &ids, size_t from, size_t count)
{
    QByteArray o;
    // Only the low 8 bits of each sub-identifier are kept, so 321 becomes octet 65; callers check
    // with need() that from + count ids exist.
    for (size_t i = from; i < from + count; ++i)
        o.append(char(ids[i] & 0xff));
    return o;
}

void appendOctets(std::vector<uint32_t> &ids, const QByteArray &octets)
{
    // uchar keeps octets above 127 positive: 0xFF becomes 255 rather than a sign-extended value.
    for (char c : octets)
        ids.push_back(uchar(c));
}

double doubleFromWords(uint32_t low, uint32_t high)
{
    // high holds the upper 32 bits of the double's bit pattern and low the lower; EncodeIndexValue
    // writes the low word first.
    const uint64_t bits = uint64_t(high) << 32 | low;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

} // namespace

void StoreValue(VarEntry &entry, const Varbind &vb)
{
    const uint32_t syntax = entry.syntax;
    if (isOctetSyntax(syntax)) {
        // A varbind without a value is let through and its octets are stored as hex; a value of a
        // non-octet type is a syntax error.
        if (vb.HasValue() && !isOctetType(vb.type))
            badSyntax();
        entry.value = labelled(entry, OctetsToHex(vb.octets));
        return;
    }
    // The null syntax ignores the varbind entirely.
    if (syntax == null) {
        entry.value = QString::fromLatin1(NullMarker);
        return;
    }
    // Without a value, numeric and date syntaxes show the null marker and a display string shows
    // empty text; any other syntax throws.
    if (!vb.HasValue()) {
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
        // An Integer varbind is shown signed from vb.integer; other number types go through
        // numberOf.
        text = QString::number(vb.type == VbType::Integer ? vb.integer : numberOf(vb));
        break;
    case counter: case guage: case uinteger:
        if (!isNumberType(vb.type))
            badSyntax();
        // Values wider than 32 bits keep only their low 32 bits, so a Counter64 of 4294967301 is
        // shown as 5.
        text = QString::number(uint32_t(numberOf(vb)));
        break;
    case timeticks:
        if (!isNumberType(vb.type))
            badSyntax();
        text = TimeTicksToText(uint32_t(numberOf(vb)));
        break;
    case counter64:
        if (!isNumberType(vb.type))
            badSyntax();
        // A Counter64 varbind shows its full unsigned value; other number types are widened from
        // vb.integer.
        text = QString::number(vb.type == VbType::Counter64 ? vb.counter64 : uint64_t(vb.integer));
        break;
    case objectid:
        if (vb.type != VbType::ObjectId)
            badSyntax();
        text = vb.objectId;
        break;
    case ipaddress: case nsapaddr:
        // An address needs exactly four octets; any other length is a syntax error rather than a
        // partial address.
        if (!isOctetType(vb.type) || vb.octets.size() != 4)
            badSyntax();
        text = Ipv4ToText(vb.octets);
        break;
    case double_:
        if (!isOctetType(vb.type))
            badSyntax();
        // The octets hold a double's bytes in memory order; OctetsToDouble zero-fills any missing
        // bytes.
        text = RealToText(OctetsToDouble(vb.octets));
        break;
    case datetime:
        if (!isOctetType(vb.type))
            badSyntax();
        text = KxDateTime::FromOctets(vb.octets).ToText();
        break;
    case bcdatetime:
        if (!isOctetType(vb.type))
            badSyntax();
        // The octets hold a double counting days since 1899-12-30, shown as wall-clock date text.
        text = DaysToDateTimeText(OctetsToDouble(vb.octets));
        break;
    case displaystr:
        if (!isOctetType(vb.type))
            badSyntax();
        text = OctetsToText(vb.octets);
        break;
    default:
        badSyntax();
    }
    // The label lookup runs on the final text, so an option list can show its label for a numeric
    // value.
    entry.value = labelled(entry, text);
}

Varbind LoadValue(const VarEntry &entry)
{
    Varbind vb;
    // The null marker is compared before labels are turned back, so it always sends a Null varbind
    // whatever the syntax.
    if (entry.value == QLatin1String(NullMarker)) {
        vb.type = VbType::Null;
        return vb;
    }
    const QString text = valueText(entry);
    switch (entry.syntax) {
    case boolean:
        vb.type = VbType::Integer;
        // Any text other than exactly "true" sends 0.
        vb.integer = text == QLatin1String("true") ? 1 : 0;
        break;
    case integer:
        vb.type = VbType::Integer;
        // NumberInRange gives no value for text that does not start with a number or lies outside
        // the int32 range, and Checked receives that empty result.
        vb.integer = Checked(NumberInRange(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        break;
    case counter: case guage: case uinteger:
        vb.type = entry.syntax == counter ? VbType::Counter32
                  : entry.syntax == guage ? VbType::Gauge32 : VbType::UInteger32;
        // The bounds are those of an unsigned 32-bit value, so "-1" or "4294967296" give Checked
        // an empty result.
        vb.integer = Checked(NumberInRange(text, 0, std::numeric_limits<uint32_t>::max()));
        break;
    case timeticks:
        vb.type = VbType::TimeTicks;
        vb.integer = Checked(TextToTimeTicks(text));
        break;
    case counter64: {
        vb.type = VbType::Counter64;
        bool ok = false;
        // Decimal digits are tried first so a full 64-bit value keeps every digit; only when that
        // fails is the text read as a real, so "1e3" becomes 1000.
        vb.counter64 = text.trimmed().toULongLong(&ok);
        if (!ok) {
            const long double d = text.trimmed().toDouble(&ok);
            // Negative values and those at or above 2^64 cannot be a Counter64; the cast drops the
            // fraction of an accepted real.
            if (!ok || d < 0 || d >= 18446744073709551616.0L)
                RaiseBadValue();
            vb.counter64 = uint64_t(d);
        }
        break;
    }
    case bitstr: case octetstr: case opaque: case macaddress: case ipv6address:
        // Only opaque sends an Opaque varbind; the other octet syntaxes, MAC and IPv6 addresses
        // included, go out as OCTET STRING.
        vb.type = entry.syntax == opaque ? VbType::Opaque : VbType::OctetString;
        vb.octets = Checked(HexToOctets(text));
        break;
    case null:
        vb.type = VbType::Null;
        break;
    case objectid:
        vb.type = VbType::ObjectId;
        // The text is parsed so an invalid OID reaches Checked empty, then rebuilt by OidToText
        // from its sub-identifiers.
        vb.objectId = OidToText(Checked(OidFromText(text.trimmed())));
        break;
    case ipaddress: case nsapaddr:
        vb.type = VbType::IpAddress;
        vb.octets = Checked(Ipv4FromText(text));
        break;
    case double_: {
        // A double goes out as an OCTET STRING of its 8 bytes in this machine's byte order.
        vb.type = VbType::OctetString;
        bool ok = false;
        vb.octets = DoubleToOctets(text.trimmed().toDouble(&ok));
        // ok is tested after the conversion; text that is not a number never goes out, because
        // RaiseBadValue throws.
        if (!ok)
            RaiseBadValue();
        break;
    }
    case datetime:
        vb.type = VbType::OctetString;
        vb.octets = KxDateTime(text).ToOctets();
        break;
    case bcdatetime:
        vb.type = VbType::OctetString;
        // Date text becomes days since 1899-12-30 and is sent like a double.
        vb.octets = DoubleToOctets(Checked(DateTimeTextToDays(text)));
        break;
    case displaystr:
        vb.type = VbType::OctetString;
        // Display strings go out as Latin-1 bytes, one per character.
        vb.octets = TextToOctets(text);
        break;
    default:
        badSyntax();
    }
    return vb;
}

QString DecodeIndexValue(VarEntry &entry, const QString &indexText, bool lastImplied)
{
    // Sub-identifiers are read from the front; each case sets used to how many it took, and the
    // rest is returned for the next key.
    const std::vector<uint32_t> ids = subIds(indexText);
    // need throws a key count error when fewer than n sub-identifiers are present.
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
        // The sub-identifier is reinterpreted as int32, so 4294967295 reads back as -1, matching
        // EncodeIndexValue.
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
        text = TimeTicksToText(ids[0]);
        used = 1;
        break;
    case bitstr: case octetstr: case opaque: case displaystr: case objectid: {
        size_t first = 0, count = ids.size();
        // Without IMPLIED the first sub-identifier is the length: "3.65.66.67.9" for an octet
        // string gives "414243", uses 4 and leaves "9". With IMPLIED the value takes every
        // remaining sub-identifier.
        if (!lastImplied) {
            need(1);
            first = 1;
            count = ids[0];
            need(1 + count);
        }
        used = first + count;
        if (entry.syntax == objectid) {
            // An empty OID stays empty text instead of being passed to OidToText.
            text = count ? OidToText(ids.data() + first, count) : QString();
        } else {
            const QByteArray octets = octetsFromIds(ids, first, count);
            text = entry.syntax == displaystr ? OctetsToText(octets) : OctetsToHex(octets);
        }
        break;
    }
    case ipaddress: case nsapaddr:
        need(4);
        text = Ipv4ToText(octetsFromIds(ids, 0, 4));
        used = 4;
        break;
    case macaddress:
        need(6);
        text = OctetsToHex(octetsFromIds(ids, 0, 6));
        used = 6;
        break;
    case ipv6address:
        // An IPv6 key has a fixed 16 octets unless it is the implied last key, which takes all the
        // rest.
        used = lastImplied ? ids.size() : 16;
        need(used);
        text = OctetsToHex(octetsFromIds(ids, 0, used));
        break;
    case counter64:
        need(2);
        // The first sub-identifier is the upper 32 bits: "1.5" gives 4294967301.
        text = QString::number(uint64_t(ids[0]) << 32 | ids[1]);
        used = 2;
        break;
    case double_: case bcdatetime: {
        need(2);
        // The first sub-identifier carries the low 32 bits of the double's bit pattern, the second
        // the high.
        const double d = doubleFromWords(ids[0], ids[1]);
        if (entry.syntax == bcdatetime && !DaysFitDateTimeText(d)) // no date a row could be asked for again
            throw LayerError(LayerCode::BadPartialValue);
        text = entry.syntax == double_ ? RealToText(d) : DaysToDateTimeText(d);
        used = 2;
        break;
    }
    case datetime:
        need(11);
        text = KxDateTime::FromOctets(octetsFromIds(ids, 0, 11)).ToText();
        used = 11;
        break;
    case null:
        // A null key consumes nothing, so used stays 0 and the whole index is returned.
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
        // Anything other than "true" encodes as 0.
        ids.push_back(text == QLatin1String("true") ? 1 : 0);
        break;
    case integer: case counter: case guage: case uinteger:
        // Negative numbers wrap to their 32-bit pattern: -1 encodes as 4294967295, which
        // DecodeIndexValue turns back into -1.
        ids.push_back(uint32_t(LeadingNumber(text)));
        break;
    case timeticks:
        // Unreadable time text encodes as 0 ticks.
        ids.push_back(TextToTimeTicks(text).value_or(0));
        break;
    case bitstr: case octetstr: case opaque: case displaystr: {
        // Hex that does not parse encodes as an empty string, which is a length of 0 without
        // IMPLIED.
        const QByteArray octets = entry.syntax == displaystr ? TextToOctets(text) : HexToOctets(text).value_or(QByteArray());
        if (!lastImplied)
            ids.push_back(uint32_t(octets.size()));
        appendOctets(ids, octets);
        break;
    }
    case objectid: {
        const std::vector<uint32_t> sub = OidFromText(text.trimmed()).value_or(std::vector<uint32_t>());
        if (!lastImplied)
            ids.push_back(uint32_t(sub.size()));
        ids.insert(ids.end(), sub.begin(), sub.end());
        break;
    }
    case ipaddress: case nsapaddr:
        // Address text that does not parse reaches Checked empty instead of encoding as nothing.
        appendOctets(ids, Checked(Ipv4FromText(text)));
        break;
    case macaddress: case ipv6address: {
        const int width = entry.syntax == macaddress ? 6 : 16;
        const QByteArray octets = HexToOctets(text).value_or(QByteArray());
        // An implied IPv6 key writes every octet; otherwise only the first 6 or 16 are written,
        // and a shorter value writes nothing.
        if (entry.syntax == ipv6address && lastImplied)
            appendOctets(ids, octets);
        else if (octets.size() >= width)
            appendOctets(ids, octets.left(width));
        break;
    }
    case counter64: {
        // Unparseable text gives 0; the high word goes first, the order DecodeIndexValue reads.
        const uint64_t n = text.trimmed().toULongLong();
        ids.push_back(uint32_t(n >> 32));
        ids.push_back(uint32_t(n));
        break;
    }
    case double_: case bcdatetime: {
        const double d = entry.syntax == double_ ? text.trimmed().toDouble() : DateTimeTextToDays(text).value_or(0);
        uint64_t bits;
        // The low word goes first and the high second, the order doubleFromWords takes them back.
        std::memcpy(&bits, &d, sizeof bits);
        ids.push_back(uint32_t(bits));
        ids.push_back(uint32_t(bits >> 32));
        break;
    }
    case datetime:
        appendOctets(ids, KxDateTime(text).ToOctets());
        break;
    case null:
        // A null key adds no sub-identifiers.
        break;
    default:
        badSyntax();
    }
    return joinIds(ids);
}

} // namespace qsr::ValueCodec
