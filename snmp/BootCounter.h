#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qsr {

// The engine-boots counter file: one line per engine ID, "<hex engine ID> <boots>".
namespace BootCounter {

enum Result { Ok = 0, NoEntry, FileNotOpened, Corrupt, WriteFailed };

// snmpEngineBoots latches here (RFC 3414); a larger count read is taken as it.
inline constexpr uint32_t MaxBoots = 2147483647;

Result Load(const QString &path, const QByteArray &engineId, uint32_t &boots);
// Writes the count for engineId and keeps every other engine's line.
Result Save(const QString &path, const QByteArray &engineId, uint32_t boots);

} // namespace BootCounter
} // namespace qsr
