#pragma once

#include <QtGlobal>

namespace qsr::test {

// A UDP port on 127.0.0.1 that nobody uses right now (0 when none is found);
// another process may take it before it is used.
quint16 FreeUdpPort();

} // namespace qsr::test
