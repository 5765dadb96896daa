/*
 * Runs a private snmpd from a temporary directory. start writes snmpd.conf from Config, filling in
 * the holes-table script path and the LED octets in hex. It then tries up to three free UDP ports
 * through launch, which starts snmpd in the foreground and polls it with snmpget until it answers.
 * tool runs net-snmp tools with the same environment as the agent, aimed at the agent's peer
 * address. restartWithBoots stops the agent, rewrites the engineBoots line of snmpd's persistent
 * file, and launches again on the same port with that file added. stop terminates, then kills; the
 * destructor calls it.
 */
#include "testbed/SnmpdAgent.h"

#include "testbed/ChildProcess.h"
#include "testbed/FreeUdpPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace qsr::test {

namespace {

// %1 becomes the script path for the pass handler and %2 the LED octets as hex, both filled by
// QString::arg in start. The view lines hide subtrees from some communities. The override lines
// give objects fixed values; those with -rw can also be written.
const char *Config = R"(
rocommunity rdcomm 127.0.0.1
rwcommunity wrcommx 127.0.0.1
view systemonly included .1.3.6.1.2.1.1
rocommunity v1comm 127.0.0.1 -V systemonly
view nonucast included .1
view nonucast excluded .1.3.6.1.2.1.2.2.1.12
view nonucast excluded .1.3.6.1.2.1.2.2.1.18
rocommunity nonucast 127.0.0.1 -V nonucast
view nowide included .1
view nowide excluded .1.3.6.1.2.1.31
rocommunity nowide 127.0.0.1 -V nowide
createUser noauthuser
createUser md5desuser MD5 md5desuserpass DES md5desuserpass
createUser shadesuser SHA shadesuserpass DES shadesuserpass
createUser shaaesuser SHA shaaesuserpass AES shaaesuserpass
createUser sha256user SHA-256 sha256userpass AES sha256userpass
createUser sha224user SHA-224 sha224userpass AES sha224userpass
createUser sha384user SHA-384 sha384userpass AES sha384userpass
createUser sha512user SHA-512 sha512userpass AES sha512userpass
createUser aes192user SHA aes192userpass AES-192 aes192userpass
createUser aes256user SHA aes256userpass AES-256 aes256userpass
createUser aes192cuser SHA aes192cuserpass AES-192-C aes192cuserpass
createUser aes256cuser SHA aes256cuserpass AES-256-C aes256cuserpass
rwuser noauthuser noauth
rwuser md5desuser auth
rwuser shadesuser priv
rwuser shaaesuser priv
rwuser sha256user priv
rwuser sha224user priv
rwuser sha384user priv
rwuser sha512user priv
rwuser aes192user priv
rwuser aes256user priv
rwuser aes192cuser priv
rwuser aes256cuser priv
pass .1.3.6.1.4.1.32473.999 /bin/bash %1
override .1.3.6.1.4.1.32473.11.63.1.1.2.1.1.5.0 octet_str 0x%2
override .1.3.6.1.4.1.32473.11.63.1.1.2.1.1.6.0 integer 2
override .1.3.6.1.4.1.32473.11.63.1.1.2.1.1.7.0 integer 0
override -rw .1.3.6.1.4.1.32473.11.63.1.1.2.2.1.1.5.9 integer 11
override -rw .1.3.6.1.4.1.32473.11.63.1.1.2.2.1.1.4.9 integer 2
override -rw .1.3.6.1.4.1.32473.11.63.1.1.2.1.2.16.0 integer 3
override -rw .1.3.6.1.4.1.32473.12.1.2.6.0 integer 1
override -rw .1.3.6.1.4.1.32473.12.1.2.3.0 integer 4
)";

// Aims every net-snmp path variable at the agent's own directory: MIBS is empty and MIBDIRS,
// SNMPCONFPATH and SNMP_PERSISTENT_DIR are subdirectories that start creates. Both snmpd and the
// tools run with this environment.
QProcessEnvironment toolEnvironment(const QString &dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    env.insert(QStringLiteral("MIBDIRS"), dir + QStringLiteral("/mibs"));
    env.insert(QStringLiteral("SNMPCONFPATH"), dir + QStringLiteral("/conf"));
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), dir + QStringLiteral("/persist"));
    return env;
}

} // namespace

SnmpdAgent::SnmpdAgent() = default;

SnmpdAgent::~SnmpdAgent()
{
    stop();
}

bool SnmpdAgent::start(QString *error)
{
    // Appends what snmpd wrote to standard error (it logs there through -Le) and stops the
    // process. It returns false so callers can write return fail(...).
    auto fail = [&](const QString &why) {
        if (error)
            *error = why + QStringLiteral(" (log: ") + QString::fromLocal8Bit(m_process.readAllStandardError()) +
                     QStringLiteral(")");
        stop();
        return false;
    };
    const QString dir = m_dir.path();
    // The three subdirectories must exist before snmpd or any tool uses them; mkpath also succeeds
    // when they already exist.
    for (const char *sub : {"mibs", "conf", "persist"})
        QDir(dir).mkpath(QString::fromLatin1(sub));
    const QString script = QStringLiteral(QSR_TESTBED_DIR "/holes-table.sh");
    QFile conf(dir + QStringLiteral("/snmpd.conf"));
    // A failure to open or to write the file aborts the start before snmpd is run.
    if (!conf.open(QIODevice::WriteOnly) || conf.write(QString::fromLatin1(Config).arg(script, QString::fromLatin1(FrontPanelLedOctets().toHex())).toLatin1()) < 0)
        return fail(QStringLiteral("cannot write the agent configuration"));
    conf.close();

    // A launch that fails while snmpd could run gets another free port, three times at most.
    // FailedToStart means the program itself could not be run, so another port would not help.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = FreeUdpPort();
        if (launch(false))
            return true;
        if (m_process.error() == QProcess::FailedToStart)
            return fail(QStringLiteral("snmpd does not start"));
    }
    return fail(QStringLiteral("snmpd does not answer"));
}

bool SnmpdAgent::launch(bool keepState)
{
    const QString dir = m_dir.path();
    m_process.setProcessEnvironment(toolEnvironment(dir));
    EndWithTestProcess(m_process);
    // With -C, snmpd reads only the files given, its persistent file (engine
    // ID, boots) too: a restart that keeps its state names it.
    QString configs = dir + QStringLiteral("/snmpd.conf");
    if (keepState)
        configs += QStringLiteral(",") + dir + QStringLiteral("/persist/snmpd.conf");
    // -f keeps snmpd in the foreground so m_process owns it. -Le logs to standard error, -C skips
    // the default configuration files, and -c names the files to read; the last argument is the
    // only listening address.
    m_process.start(QStringLiteral("/usr/sbin/snmpd"),
                    {QStringLiteral("-f"), QStringLiteral("-Le"), QStringLiteral("-C"), QStringLiteral("-c"), configs,
                     QStringLiteral("udp:127.0.0.1:%1").arg(m_port)});
    if (!m_process.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Polls sysUpTime.0 every 50 ms with a 0.2 s time-out and no retries, for at most 10 s.
    // Non-empty output means an answer. The loop also ends as soon as snmpd exits, for instance
    // when it cannot bind the port.
    while (clock.elapsed() < 10000 && m_process.state() == QProcess::Running) {
        if (!tool(QStringLiteral("snmpget"), {QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("rdcomm"),
                                              QStringLiteral("-t"), QStringLiteral("0.2"), QStringLiteral("-r"),
                                              QStringLiteral("0")},
                  {QStringLiteral(".1.3.6.1.2.1.1.3.0")})
                 .isEmpty())
            return true;
        QThread::msleep(50);
    }
    // Stops a snmpd that runs but never answered, so the next attempt starts from a process that
    // is not running.
    stop();
    return false;
}

bool SnmpdAgent::restartWithBoots(uint32_t boots, QString *error)
{
    // The agent is stopped before its persistent file is read and rewritten, so a running snmpd
    // cannot write over the edit.
    stop();
    // snmpd keeps its engine ID and boots in its persistent file and counts
    // the start: the file says one less.
    QFile persistent(m_dir.path() + QStringLiteral("/persist/snmpd.conf"));
    if (!persistent.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("no persistent file of snmpd");
        return false;
    }
    QByteArrayList lines = persistent.readAll().split('\n');
    persistent.close();
    // Example: boots 5 writes "engineBoots 4", and the start that follows counts it up to 5. Every
    // other line is kept, and split and join keep the line breaks.
    for (QByteArray &line : lines)
        if (line.startsWith("engineBoots "))
            line = "engineBoots " + QByteArray::number(boots - 1);
    if (!persistent.open(QIODevice::WriteOnly | QIODevice::Truncate) || persistent.write(lines.join('\n')) < 0) {
        if (error)
            *error = QStringLiteral("cannot write snmpd's persistent file");
        return false;
    }
    persistent.close();
    // m_port is unchanged, so the agent comes back on the same port.
    if (launch(true))
        return true;
    if (error)
        *error = QStringLiteral("snmpd does not answer after its restart (log: %1)")
                     .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
    return false;
}

void SnmpdAgent::stop()
{
    // Does nothing when no process runs, so calling it again (after fail, then from the
    // destructor) is harmless. Otherwise it waits 5 s after terminate before killing.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

// Builds the arguments as options, peer, rest. It returns an empty string on no finish within 30
// s, a crash, a non-zero exit, or a program that does not start. A successful run with no output
// also gives an empty string.
QString SnmpdAgent::tool(const QString &program, const QStringList &options, const QStringList &rest) const
{
    QProcess p;
    p.setProcessEnvironment(toolEnvironment(m_dir.path()));
    p.start(program, options + QStringList{peer()} + rest);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace qsr::test
