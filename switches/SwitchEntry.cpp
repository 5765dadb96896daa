/*
 * Names the codes of the session records and converts SwitchCredentials to and from
 * SessionRecords. Used() is the shared step: Session builds its records from it and FromSession
 * returns its result, so in both directions what the version and level do not use is cleared, or
 * set to protocol code 1. SecurityText names the level and the protocols in use from the SNMP
 * engine's protocol lists.
 */
#include "switches/SwitchEntry.h"

#include "snmp/SnmpEngine.h"

#include <QStringList>
#include <QUuid>

namespace qsr {

namespace {

const NamedCode Versions[] = {{0, "SNMPv1"}, {1, "SNMPv2c"}, {3, "SNMPv3"}};
const NamedCode Levels[] = {{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}};

// Looks up a code in a protocol list of the SNMP engine; an unknown code is shown as its number.
QString protocolName(const std::vector<SnmpEngine::ProtocolName> &names, int code)
{
    for (const SnmpEngine::ProtocolName &n : names)
        if (n.code == code)
            return QLatin1String(n.name);
    return QString::number(code);
}

} // namespace

std::span<const NamedCode> SnmpVersions()
{
    return Versions;
}

std::span<const NamedCode> SecurityLevels()
{
    return Levels;
}

QString NameOfCode(std::span<const NamedCode> codes, int code)
{
    for (const NamedCode &c : codes)
        if (c.code == code)
            return QLatin1String(c.name);
    return QString::number(code);
}

QString SwitchCredentials::SecurityText() const
{
    if (!IsSnmpV3())
        return QStringLiteral("community");
    QStringList protocols;
    // Protocols are listed only when the level uses them: level 2 lists the authentication
    // protocol only, level 1 lists none and gives the bare level name.
    if (NeedsAuthentication())
        protocols << protocolName(SnmpEngine::AuthProtocols(), authProtocol);
    if (NeedsPrivacy())
        protocols << protocolName(SnmpEngine::PrivProtocols(), privProtocol);
    const QString level = NameOfCode(SecurityLevels(), securityLevel);
    return protocols.isEmpty() ? level : QStringLiteral("%1 (%2)").arg(level, protocols.join(QStringLiteral(", ")));
}

SwitchCredentials SwitchCredentials::Used() const
{
    SwitchCredentials used = *this;
    if (IsSnmpV3()) {
        used.readCommunity.clear();
        used.writeCommunity.clear();
        if (!NeedsAuthentication()) {
            // Protocol code 1 is the one codeProblem treats as no protocol.
            used.authProtocol = 1;
            used.authPassword.clear();
        }
        if (!NeedsPrivacy()) {
            used.privProtocol = 1;
            used.privPassword.clear();
        }
    } else {
        // For SNMPv1 and SNMPv2c the struct is rebuilt from defaults, keeping only what these
        // versions use, so user, pass phrases and context end up empty.
        used = SwitchCredentials{};
        used.port = port;
        used.version = version;
        used.readCommunity = readCommunity;
        used.writeCommunity = writeCommunity;
        used.bulkWalk = version != 0 && bulkWalk; // SNMPv1 has no GETBULK
        used.timeout = timeout;
        used.retries = retries;
        used.securityLevel = used.authProtocol = used.privProtocol = 1;
    }
    return used;
}

SessionRecords SwitchCredentials::Session(const QString &address) const
{
    const SwitchCredentials used = Used();
    SessionRecords records;
    records.Device = {address, used.port};
    records.Scope = {used.contextEngineId, used.contextName};
    // The security model follows the version: SNMPv3 gives 3, version 0 gives 1, any other version
    // 2.
    const int32_t securityModel = IsSnmpV3() ? 3 : version == 0 ? 1 : 2;
    records.Security = {used.version,        used.readCommunity,  used.writeCommunity,
                        securityModel,       used.securityLevel,  used.securityName,
                        used.authPassword,   used.privPassword,   used.authProtocol,
                        used.privProtocol};
    records.BulkWalk = used.bulkWalk;
    records.Timeout = used.timeout;
    records.Retries = used.retries;
    return records;
}

SwitchCredentials SwitchCredentials::FromSession(const SessionRecords &session)
{
    const DiDARUSecurity &s = session.Security;
    SwitchCredentials c;
    c.port = session.Device.Port;
    c.version = s.Version;
    c.readCommunity = s.ReadCommunity;
    c.writeCommunity = s.WriteCommunity;
    c.securityName = s.SecurityName;
    c.securityLevel = s.SecurityLevel;
    c.authProtocol = s.AuthProtocol;
    c.privProtocol = s.PrivProtocol;
    c.authPassword = s.AuthPassword;
    c.privPassword = s.PrivPassword;
    c.contextName = session.Scope.ContextName;
    c.contextEngineId = session.Scope.ContextEngineID;
    c.bulkWalk = session.BulkWalk;
    c.timeout = session.Timeout;
    c.retries = session.Retries;
    // Passing through Used() drops what the records hold for another version; records with version
    // 1 give credentials without a user name.
    return c.Used();
}

QString SwitchEntry::NewId()
{
    // A random UUID in its 36-character form, with no braces.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace qsr
