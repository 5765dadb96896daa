#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace qsr {

// The IPv4 addresses a find goes through: a CIDR block ("192.0.2.0/24",
// without its network and broadcast addresses when it has them) or a
// first-last range ("192.0.2.10-192.0.2.50"; also with an en dash), of at
// most MaxAddresses addresses.
class AddressRange {
public:
    static constexpr int MaxAddresses = 1024;

    // The range a text gives, or nothing with the reason in error.
    static std::optional<AddressRange> Parse(const QString &text, QString *error);

    int Count() const { return int(m_count); }
    // Address i (0 <= i < Count()) in dotted form.
    QString At(int i) const;

private:
    AddressRange(uint32_t first, uint32_t count) : m_first(first), m_count(count) {}
    uint32_t m_first;
    uint32_t m_count;
};

} // namespace qsr
