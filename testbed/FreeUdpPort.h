#pragma once

#include <QString>

namespace qsr::test {

// A UDP port on a loopback address that nobody uses right now (0 when none
// is found); another process may take it before it is used.
quint16 FreeUdpPort(const QString &loopback = QStringLiteral("127.0.0.1"));

} // namespace qsr::test
