// Value text forms and index encodings: the first byte chooses a syntax and
// whether the last key is implied, the rest is a value text, read as a value
// for a set, as a received value and as index sub-identifiers. A key decoded
// from an index must encode to sub-identifiers that decode to it again.
#include "fuzz/FuzzInput.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/ValueCodec.h"
#include "snmp/ValueText.h"

#include <cstdlib>

using namespace qsr;

namespace {

const uint32_t Syntaxes[] = {boolean, integer, bitstr, octetstr, null, objectid, ipaddress, counter, guage,
                             timeticks, opaque, nsapaddr, counter64, uinteger, double_, macaddress, datetime,
                             bcdatetime, displaystr, ipv6address, bool8, int8, uint8, bool16, int16, uint16, 0x99};

template <typename F>
bool attempt(F f)
{
    try {
        f();
        return true;
    } catch (const DiDARUException &) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    VarEntry entry;
    entry.syntax = Syntaxes[data[0] % std::size(Syntaxes)];
    const bool implied = data[0] & 0x80;
    const QString text = fuzz::textOf(data + 1, size - 1);

    entry.value = text;
    Varbind vb;
    if (attempt([&] { vb = ValueCodec::LoadValue(entry); }))
        attempt([&] { ValueCodec::StoreValue(entry, vb); });

    VarEntry key = entry;
    QString rest;
    if (attempt([&] { rest = ValueCodec::DecodeIndexValue(key, text, implied); })) {
        QString encoded, again;
        VarEntry decoded = key;
        if (attempt([&] { encoded = ValueCodec::EncodeIndexValue(key, implied); }) &&
            attempt([&] { again = ValueCodec::DecodeIndexValue(decoded, encoded, implied); }) &&
            decoded.value != key.value)
            std::abort();
    }

    ValueText::HexToOctets(text);
    ValueText::Ipv4FromText(text);
    ValueText::OidFromText(text);
    ValueText::TextToTimeTicks(text);
    ValueText::DateTimeTextToDays(text);
    ValueText::NumberInRange(text, -2147483648LL, 4294967295LL);
    return 0;
}
