#pragma once

#include <QString>

namespace qsr {

// Whether a value read back after a write shows that the write took effect:
// the value written itself, or, for a row's RowStatus (RFC 2579) or RMON
// EntryStatus (RFC 2819), the state that the command written leads to (a
// row made active or waiting, or a row gone). Values are the console's texts,
// enumerations as their labels; readHasValue is false when the object was
// not there to read.
namespace WriteEffect {

bool Shows(const QString &written, const QString &read, bool readHasValue);

} // namespace WriteEffect
} // namespace qsr
