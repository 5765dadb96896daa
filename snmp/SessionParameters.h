#pragma once

#include <QString>
#include <cstdint>

namespace qsr {

// Where the agent is.
struct DiDARUDevice {
    QString Address;
    uint16_t Port = 0;
};

inline constexpr int32_t SecurityLevelAuthPriv = 3;

// Which SNMPv3 context is addressed.
struct DiDARUScope {
    QString ContextEngineID;
    QString ContextName;
};

// SNMP version and credentials.
struct DiDARUSecurity {
    uint8_t Version = 0; // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
    QString ReadCommunity;
    QString WriteCommunity;
    int32_t SecurityModel = 0; // 1 v1, 2 v2c, 3 USM
    int32_t SecurityLevel = 0; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv (SecurityLevelAuthPriv)
    QString SecurityName;
    QString AuthPassword;
    QString PrivPassword;
    int32_t AuthProtocol = 0; // 1 none, 2 HMAC-MD5, 3 HMAC-SHA, 4..7 HMAC-SHA-224/256/384/512
    int32_t PrivProtocol = 0; // 1 none, 2 DES, 3 AES-128, 4/5 AES-192/256, 6/7 AES-192/256 with the key re-localized
};

// The one set of session parameters, copied by every request.
extern DiDARUDevice SessionDevice;
extern DiDARUScope SessionScope;
extern DiDARUSecurity SessionSecurity;
extern int32_t DefaultRequestTimeout; // hundredths of a second
// Tries of a read after its first one (a write goes out once, see DiDARURequest).
extern int32_t DefaultRequestRetries;
// Every table walk uses GETBULK (DiDARURequest::BulkWalk); false: one get-next per row.
extern bool SessionBulkWalk;

inline constexpr const char *LocalEngineId = "DiDARU_PP_Application";
inline constexpr const char *BootCounterFileName = "DiDARU_PP_BootCounter";

// Opens the process-wide session on local port 0, counts the engine boots in
// the boot-counter file of directory (empty: the current directory), sets the
// parameter defaults and starts the event pump. Throws DiDARUException
// -506, -507 or -508.
void OpenSnmpSession(const QString &directory);

// The boot-counter file path for a directory as the host writes it ("\" or "/").
QString BootCounterPath(const QString &directory);

} // namespace qsr
