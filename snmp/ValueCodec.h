#pragma once

#include "snmp/DiDARUVarList.h"
#include "snmp/Varbind.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qsr {

// Text forms of values and the index encodings of table keys, per syntax.
namespace ValueCodec {

// Octets as upper-case hexadecimal pairs without separators.
QString octetsToHex(const QByteArray &octets);
// Octets from hexadecimal text; blanks are ignored and with an odd number of
// digits the first digit alone is the first octet. ok is false for any other
// character.
QByteArray hexToOctets(const QString &text, bool *ok = nullptr);
// The leading decimal number of a text: leading blanks, an optional sign,
// digits; 0 when there are no digits.
int64_t leadingNumber(const QString &text);
// "h:mm:ss.hh", "1 day h:mm:ss.hh" or "n days, h:mm:ss.hh".
QString timeTicksToText(uint32_t ticks);
// The inverse of timeTicksToText; a bare number counts as ticks.
uint32_t textToTimeTicks(const QString &text, bool *ok = nullptr);
// The IEEE double of 8 octets, least significant first (missing octets 0).
double octetsToDouble(const QByteArray &octets);
QByteArray doubleToOctets(double value);
// Days since 1899-12-30 as "yyyy/mm/dd hh:nn:ss am/pm", and back.
QString daysToDateTimeText(double days);
double dateTimeTextToDays(const QString &text, bool *ok = nullptr);
// Text form of a number as the console writes reals.
QString realToText(double value);
QByteArray textToOctets(const QString &text); // display text -> octets
QString octetsToText(const QByteArray &octets); // up to the first zero octet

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
