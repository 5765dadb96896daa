/*
 * Finds simulator users by protocol and builds net-snmp tool arguments ending in the agent's
 * target.
 */
#include "testbed/SimulatorFixture.h"

namespace qsr::test {

const sim::UsmUser &SimulatorFixture::user(sim::AuthProtocol auth, sim::PrivProtocol priv)
{
    // Returns the first user whose two protocols both match, or the first user when none matches.
    for (const sim::UsmUser &u : sim::Users)
        if (u.auth == auth && u.priv == priv)
            return u;
    return sim::Users[0];
}

QStringList SimulatorFixture::communityArguments(const QString &version, const QString &community) const
{
    // The options are numeric OIDs, a 1-second time-out and 2 retries. The target comes after all
    // options.
    return {QStringLiteral("-v"), version, QStringLiteral("-c"), community, QStringLiteral("-On"), QStringLiteral("-t"),
            QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("2"), target()};
}

QStringList SimulatorFixture::userArguments(const sim::UsmUser &user) const
{
    QStringList args{QStringLiteral("-v"), QStringLiteral("3"), QStringLiteral("-u"), QLatin1String(user.name)};
    // The security level follows the user's protocols: noAuthNoPriv without authentication,
    // authNoPriv with authentication only, and authPriv with both.
    if (user.auth == sim::AuthProtocol::None) {
        args << QStringLiteral("-l") << QStringLiteral("noAuthNoPriv");
    } else {
        args << QStringLiteral("-l")
             << (user.priv == sim::PrivProtocol::None ? QStringLiteral("authNoPriv") : QStringLiteral("authPriv"))
             << QStringLiteral("-a") << QLatin1String(sim::protocolName(user.auth)) << QStringLiteral("-A")
             << QLatin1String(user.authPassphrase);
        if (user.priv != sim::PrivProtocol::None)
            args << QStringLiteral("-x") << QLatin1String(sim::protocolName(user.priv)) << QStringLiteral("-X")
                 << QLatin1String(user.privPassphrase);
    }
    return args << QStringLiteral("-On") << QStringLiteral("-t") << QStringLiteral("1") << QStringLiteral("-r")
                << QStringLiteral("2") << target();
}

} // namespace qsr::test
