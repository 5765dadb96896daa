#pragma once

#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"

#include <QByteArray>
#include <QString>

namespace qsr {

// The host's file of one switch, "<switch address>.cfg" in the device-file
// directory: its keys, and the writer of what StartupParameters reads.
class DeviceFile {
public:
    static constexpr const char *Section = "Program Information";
    static constexpr const char *AgentPortKey = "AgentPort";
    static constexpr const char *VersionKey = "Version";
    static constexpr const char *ContextNameKey = "ContextName";
    static constexpr const char *ContextEngineIdKey = "ContextEngineID";
    static constexpr const char *SecurityModelKey = "SecurityModel";
    static constexpr const char *SecurityLevelKey = "SecurityLevel";
    static constexpr const char *SecurityNameKey = "SecurityName";
    static constexpr const char *AuthProtocolKey = "AuthProtocol";
    static constexpr const char *PrivProtocolKey = "PrivProtocol";
    static constexpr const char *AuthPasswordKey = "AuthPassword";
    static constexpr const char *PrivPasswordKey = "PrivPassword";
    static constexpr const char *BulkWalkKey = BulkWalkValue;
    static constexpr const char *TimeoutKey = TimeoutValue;
    static constexpr const char *RetriesKey = RetriesValue;

    static QString FileName(const QString &switchAddress) { return switchAddress + QStringLiteral(".cfg"); }

    // The file counts the security level and the protocols from 0, one below
    // the session records and the command line.
    static int32_t FileCode(int32_t sessionCode) { return sessionCode - 1; }
    static int32_t SessionCode(int32_t fileCode) { return int32_t(uint32_t(fileCode) + 1u); }

    // Why a text cannot be a value of the file (it would read back otherwise);
    // empty when it can.
    static QString ValueProblem(const QString &value);

    // The file of a switch, which the console reads back into the same
    // records apart from the communities (they are not in the file). Empty,
    // with a reason in problem, when a text cannot be a value of the file.
    static QByteArray Text(const SessionRecords &records, QString *problem);
};

} // namespace qsr
