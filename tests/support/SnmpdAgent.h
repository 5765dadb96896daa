#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

namespace qsr::test {

// A private instance of Debian's snmpd on a free 127.0.0.1 port, with its own
// configuration and persistent directory. Credentials:
//   v1/v2c: "rdcomm" (read), "wrcommx" (write), "v1comm" (read, system group only)
//   v3 (pass phrases "<user>pass"): noauthuser (noAuthNoPriv),
//   md5desuser (MD5, DES), shadesuser (SHA, DES), shaaesuser (SHA, AES),
//   sha256user (SHA-256, AES)
// Under .1.3.6.1.4.1.32473.999 it serves two small tables with holes.
// extraConfig adds snmpd.conf lines, such as "override" objects.
class SnmpdAgent {
public:
    explicit SnmpdAgent(QString extraConfig = QString());
    ~SnmpdAgent();

    // Starts the agent and waits until it answers; false with a reason on failure.
    bool start(QString *error = nullptr);
    void stop();

    uint16_t port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1"); }
    QString peer() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }

    // Runs one of net-snmp's command-line tools against the agent
    // (arguments before the peer, then the peer, then the rest) and returns
    // its standard output; empty on failure.
    QString tool(const QString &program, const QStringList &options, const QStringList &rest) const;

    static uint16_t freeUdpPort();

private:
    QString m_extraConfig;
    QTemporaryDir m_dir;
    QProcess m_process;
    uint16_t m_port = 0;
};

} // namespace qsr::test
