#pragma once

#include "startup/StartupParameters.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <span>

namespace qsr {

// A code of the session records with its name.
struct NamedCode {
    int code;
    const char *name;
};
// The SNMP versions (0 "SNMPv1", 1 "SNMPv2c", 3 "SNMPv3") and the security
// levels (1 "noAuthNoPriv" to 3 "authPriv"), in code order.
std::span<const NamedCode> SnmpVersions();
std::span<const NamedCode> SecurityLevels();
// The name of a code in a list; the number for an unknown one.
QString NameOfCode(std::span<const NamedCode> codes, int code);

// How the console reaches a switch, apart from its address: the same for
// every address a find goes through, with the time each request waits. Codes as the session records count them
// (version 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3; level and protocols from 1).
struct SwitchCredentials {
    uint16_t port = 161;
    uint8_t version = 3;
    QString readCommunity;
    QString writeCommunity;
    QString securityName;
    int32_t securityLevel = 3; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    int32_t authProtocol = 3;  // HMAC-SHA
    int32_t privProtocol = 3;  // AES-128
    QString authPassword;
    QString privPassword;
    QString contextName;
    QString contextEngineId;
    bool bulkWalk = true; // tables read with GETBULK (SNMPv2c and SNMPv3)
    int32_t timeout = SessionRecords{}.Timeout; // hundredths of a second per try
    int32_t retries = SessionRecords{}.Retries;

    bool IsSnmpV3() const { return version == 3; }
    bool NeedsAuthentication() const { return IsSnmpV3() && securityLevel >= 2; }
    bool NeedsPrivacy() const { return IsSnmpV3() && securityLevel >= 3; }
    // The same credentials without what the version and level do not use:
    // no communities for SNMPv3, no user, pass phrases or context otherwise.
    SwitchCredentials Used() const;

    // The session records of this switch at an address; the communities are
    // those of the command line.
    SessionRecords Session(const QString &address) const;
    // The credentials of session records (as a device file gives them).
    static SwitchCredentials FromSession(const SessionRecords &session);

    // "community" for SNMPv1 and SNMPv2c, else the level with its
    // protocols: "authPriv (HMAC-SHA, AES-128)".
    QString SecurityText() const;

    bool operator==(const SwitchCredentials &) const = default;
};

// What a switch said about itself at its last test.
struct TestRecord {
    QDateTime time; // invalid: never tested
    bool ok = false;
    QString message; // the console's error text, or a warning after a good answer
    QString sysName;
    QString sysDescr;
    QString sysObjectID;

    bool operator==(const TestRecord &) const = default;
};

// One saved switch.
struct SwitchEntry {
    QString id; // stable: names the directory its console runs in
    QString name;
    QString address;
    SwitchCredentials credentials;
    TestRecord lastTest;

    SessionRecords Session() const { return credentials.Session(address); }
    // A new stable id.
    static QString NewId();

    bool operator==(const SwitchEntry &) const = default;
};

} // namespace qsr
