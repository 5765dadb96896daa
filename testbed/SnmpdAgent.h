#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

namespace qsr::test {

// A private instance of Debian's snmpd on a free 127.0.0.1 port, with its own
// configuration and persistent directory. Credentials:
//   v1/v2c: "rdcomm" (read), "wrcommx" (write), "v1comm" (read, system group only),
//   "nonucast" (read, without the interface table's non-unicast counters),
//   "nowide" (read, without the interface extension table: 32-bit counters only)
//   v3 (pass phrases "<user>pass"): noauthuser (noAuthNoPriv),
//   md5desuser (MD5, DES), shadesuser (SHA, DES), shaaesuser (SHA, AES),
//   sha224user, sha256user, sha384user, sha512user (SHA-2, AES),
//   aes192user, aes256user, aes192cuser, aes256cuser (SHA, AES-192/256 in
//   both ways of extending the key)
// Under .1.3.6.1.4.1.32473.999 it serves two small tables with holes. It also
// answers the switch objects the main window and the front panel read: the
// front-panel LED status octets FrontPanelLedOctets(), port 9 at 1 Gbit/s
// (nway status 11) and linked (link status 2), RMON enabled (3), expansion
// modules 2 and 0; port 9's state, the RMON state, agentSaveCfg and
// agentSystemReset can be written.
class SnmpdAgent {
public:
    SnmpdAgent();
    ~SnmpdAgent();

    // Starts the agent and waits until it answers; false with a reason on failure.
    bool start(QString *error = nullptr);
    void stop();
    // Stops the agent and starts it again on the same port, with the same
    // engine ID and users, and with its boot counter at boots.
    bool restartWithBoots(uint32_t boots, QString *error = nullptr);

    uint16_t port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1"); }
    QString peer() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Runs one of net-snmp's command-line tools against the agent
    // (arguments before the peer, then the peer, then the rest) and returns
    // its standard output; empty on failure.
    QString tool(const QString &program, const QStringList &options, const QStringList &rest) const;

    // Power green, console red; port 1 green blinking and blue, port 2 red
    // and white, port 3 black and green, green up to byte 17; port 9 (bytes
    // 18, 19) 03 and 05; port 10 02 and 03.
    static QByteArray FrontPanelLedOctets() { return QByteArray::fromHex("03058304050006030303030303030303030303050203"); }

private:
    // Starts snmpd on m_port and waits until it answers; with keepState, with
    // the engine ID and boots of its last run.
    bool launch(bool keepState);

    QTemporaryDir m_dir;
    QProcess m_process;
    uint16_t m_port = 0;
};

} // namespace qsr::test
