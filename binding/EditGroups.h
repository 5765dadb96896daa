#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qsr {

// How one value is spread over several edit boxes by syntax: the bytes of an
// octet string or address, the sub-identifiers of an object identifier, the
// fields of time ticks and date-times.
namespace EditGroups {

// The texts of `count` boxes for a value: its text t and its octets v. Boxes
// beyond the returned texts are left empty. Throws -522 when there are too few
// boxes and -518 when the value is too short for its syntax.
QStringList Split(uint32_t syntax, int count, const QString &t, const QByteArray &v);
// The text value joined from the boxes' texts. Throws -522 when there are too
// few boxes and -518 when a box holds a number outside its field.
QString Join(uint32_t syntax, const QStringList &boxes);

} // namespace EditGroups
} // namespace qsr
