#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qsr::sim {

// An object identifier as sub-identifiers; std::vector's ordering is the
// lexicographic order of SNMP names.
using Oid = std::vector<oid>;

// Parses dotted text ("1.3.6.1" or ".1.3.6.1"); empty text gives an empty Oid.
std::optional<Oid> parseOid(std::string_view text);
std::string oidText(const Oid &name);
bool startsWith(const Oid &name, const Oid &prefix);
Oid concat(const Oid &a, const Oid &b);

// One value as it travels on the wire.
struct SimValue {
    u_char type = ASN_NULL;
    // INTEGER, unsigned types and Counter64 (bits) / octets and IpAddress / OBJECT IDENTIFIER
    std::variant<int64_t, std::string, Oid> data = int64_t(0);

    static SimValue number(u_char type, int64_t n) { return {type, n}; }
    static SimValue octets(u_char type, std::string bytes) { return {type, std::move(bytes)}; }
    static SimValue objectId(Oid name) { return {ASN_OBJECT_ID, std::move(name)}; }

    int64_t asNumber() const;
    const std::string &asOctets() const;
    const Oid &asOid() const;

    // Value of a received varbind, or nothing for a type this model does not hold.
    static std::optional<SimValue> fromVarbind(const netsnmp_variable_list &vb);
    void toVarbind(netsnmp_variable_list *vb) const;

    bool operator==(const SimValue &other) const = default;
};

} // namespace qsr::sim
