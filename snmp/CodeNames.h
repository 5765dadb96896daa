#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace qsr {

// The program's names of the syntax codes and access flags ("integer",
// "guage", "double", "readwrite", ...), for texts written and read back.
namespace CodeNames {

// The name of a syntax code; "0x.." for a code without one.
QString SyntaxName(uint32_t syntax);
// The syntax code of a name; nothing for an unknown name.
std::optional<uint32_t> SyntaxOf(QStringView name);
// The names of the flags and marks set in an access value; readonly and
// writeonly together are "readwrite"; bits without a name as "0x..".
QStringList AccessNames(uint32_t access);

} // namespace CodeNames
} // namespace qsr
