#pragma once

#include "sim/ObjectSyntax.h"

#include <optional>
#include <vector>

namespace qsr::sim {

// One index column of a table: its syntax, and whether it is the last index
// whose length is implied.
struct KeyPart {
    ObjectSyntax syntax;
    bool implied = false;
};

// Turns the key values of a table row into its instance sub-identifiers and
// back, by the index encodings of the key syntaxes.
class IndexCodec {
public:
    IndexCodec() = default;
    explicit IndexCodec(std::vector<KeyPart> keys) : m_keys(std::move(keys)) {}

    size_t keyCount() const { return m_keys.size(); }
    const KeyPart &key(size_t i) const { return m_keys[i]; }
    // Nothing when a value cannot be encoded (wrong count or size).
    std::optional<Oid> encode(const std::vector<SimValue> &values) const;
    // The key values of a whole row index; nothing unless it is well formed,
    // used up exactly and its numbers are values their columns take.
    std::optional<std::vector<SimValue>> decode(const Oid &index) const;

private:
    std::vector<KeyPart> m_keys;
};

} // namespace qsr::sim
