/*
 * Turns the text of a find's target into an AddressRange. Parse reads a text with exactly one
 * slash as a CIDR block; any other text is read as a first-last range or as one address. Only a
 * first address and a count are kept, and At computes each dotted address by adding an offset to
 * the first. Addresses are held as host-order 32-bit numbers throughout, so masking, comparing and
 * counting are plain arithmetic.
 */
#include "switches/AddressRange.h"

#include <QStringList>
#include <arpa/inet.h>

namespace qsr {

namespace {

// Yields the address in host byte order so that arithmetic and comparison work; surrounding spaces
// are trimmed, and any text inet_pton does not accept yields nothing.
std::optional<uint32_t> ipv4(const QString &text)
{
    in_addr address{};
    if (inet_pton(AF_INET, text.trimmed().toLatin1().constData(), &address) != 1)
        return std::nullopt;
    return ntohl(address.s_addr);
}

QString dotted(uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4").arg(address >> 24).arg(address >> 16 & 0xff).arg(address >> 8 & 0xff).arg(address & 0xff);
}

} // namespace

QString AddressRange::At(int i) const
{
    // The caller keeps i below Count(); then m_first + i never goes past the range's last address.
    return dotted(m_first + uint32_t(i));
}

std::optional<AddressRange> AddressRange::Parse(const QString &text, QString *error)
{
    const QString tooMany = QStringLiteral("The range holds %1 addresses; a find goes through at most %2.");
    if (const QStringList block = text.split(QLatin1Char('/')); block.size() == 2) {
        const std::optional<uint32_t> base = ipv4(block[0]);
        bool ok = false;
        const int prefix = block[1].trimmed().toInt(&ok);
        if (!base || !ok || prefix < 0 || prefix > 32) {
            *error = QStringLiteral("\"%1\" is not a CIDR block such as 192.0.2.0/24.").arg(text);
            return std::nullopt;
        }
        // For example /24 gives 1 << 8 = 256 addresses; /0 would give 2^32, which is why the size
        // is computed in 64 bits.
        const uint64_t size = uint64_t(1) << (32 - prefix);
        if (size > uint64_t(MaxAddresses)) {
            *error = tooMany.arg(size).arg(MaxAddresses);
            return std::nullopt;
        }
        const uint32_t network = prefix == 0 ? 0 : *base & ~uint32_t(size - 1);
        // Blocks of more than two addresses leave out their network and broadcast addresses.
        if (size > 2)
            return AddressRange(network + 1, uint32_t(size - 2));
        // Blocks of /31 and /32 keep all their addresses, 2 and 1.
        return AddressRange(network, uint32_t(size));
    }
    QString range = text;
    // An en dash (U+2013) counts as the hyphen between the two ends.
    range.replace(QChar(0x2013), QLatin1Char('-'));
    const QStringList ends = range.split(QLatin1Char('-'));
    // Without exactly one hyphen the whole text is read as a single address, giving a range of
    // one; a text with several hyphens fails there.
    const std::optional<uint32_t> first = ends.size() == 2 ? ipv4(ends[0]) : ipv4(range);
    const std::optional<uint32_t> last = ends.size() == 2 ? ipv4(ends[1]) : first;
    if (!first || !last) {
        *error = QStringLiteral("\"%1\" is neither a CIDR block (192.0.2.0/24) nor a range (192.0.2.10-192.0.2.50).").arg(text);
        return std::nullopt;
    }
    if (*last < *first) {
        *error = QStringLiteral("The range ends before it begins.");
        return std::nullopt;
    }
    const uint64_t count = uint64_t(*last) - *first + 1;
    if (count > uint64_t(MaxAddresses)) {
        *error = tooMany.arg(count).arg(MaxAddresses);
        return std::nullopt;
    }
    return AddressRange(*first, uint32_t(count));
}

} // namespace qsr
