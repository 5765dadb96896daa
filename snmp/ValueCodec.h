#pragma once

#include "snmp/DiDARUVarList.h"
#include "snmp/Varbind.h"

#include <QString>

namespace qsr {

// Values of variable entries on the wire and in the index of table rows, per
// syntax; the text forms themselves are those of ValueText.
namespace ValueCodec {

// Sets the entry's value from a received varbind (option label applied).
// Throws -511 for a syntax outside the tables, or a value of a type the
// syntax cannot hold.
void StoreValue(VarEntry &entry, const Varbind &vb);
// Value of the entry's text for a set (label turned back into its value).
// Throws -511 for a syntax outside the tables.
Varbind LoadValue(const VarEntry &entry);

// Reads a key value from the front of dotted sub-identifiers into the entry
// and returns the rest. Throws -514 when too few sub-identifiers remain.
QString DecodeIndexValue(VarEntry &entry, const QString &indexText, bool lastImplied);
// Dotted sub-identifiers of a key entry's value.
QString EncodeIndexValue(const VarEntry &entry, bool lastImplied);

} // namespace ValueCodec
} // namespace qsr
