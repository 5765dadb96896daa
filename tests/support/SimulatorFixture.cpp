/*
 * Starts the simulator executable as a child process on a loopback UDP port found by probing,
 * waits for its start line, and stops it with SIGTERM, falling back to SIGKILL. The constructor
 * picks a port and calls start up to three times, until isRunning holds. start records any failure
 * reason in m_error and appends everything the process prints to m_output, which stop also drains.
 * restart reuses the port and arguments kept from construction. The argument builders combine the
 * port-based target with community or USM credentials from the simulator's user table, for
 * net-snmp's command-line tools.
 */
#include "tests/support/SimulatorFixture.h"

#include "tests/support/ChildProcess.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qsr::test {

namespace {

// A UDP port on 127.0.0.1 that nobody uses right now.
quint16 freeUdpPort()
{
    // Binding to port 0 lets the kernel choose an unused port, and getsockname reports which one.
    // Closing the socket frees the port again, so it is only known to be free at the moment of the
    // probe. On any failure the result stays 0.
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    quint16 port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

// Upper bound for one start attempt to see the start line; when it runs out, start also stops the
// process.
constexpr int StartTimeoutMs = 20000;

} // namespace

SimulatorFixture::SimulatorFixture(const QStringList &extraArguments) : m_arguments(extraArguments)
{
    // another process may take the port between the probe and the start
    for (int attempt = 0; attempt < 3 && !isRunning(); ++attempt) {
        // Each attempt probes a fresh port, because a failed start leaves isRunning false and may
        // mean the previous port was taken. After three failures, m_error keeps the last reason.
        m_port = freeUdpPort();
        start();
    }
}

SimulatorFixture::~SimulatorFixture()
{
    // stop returns at once when no process was made or it has already ended.
    stop();
}

QString SimulatorFixture::program()
{
    return QStringLiteral(QSR_SIM_BINARY);
}

bool SimulatorFixture::isRunning() const
{
    // Both a live process and an empty error are required, so a failed start counts as not running
    // even though its process object still exists.
    return m_process && m_process->state() == QProcess::Running && m_error.isEmpty();
}

qint64 SimulatorFixture::pid() const
{
    // 0 before any start; QProcess also reports 0 when no process is running.
    return m_process ? m_process->processId() : 0;
}

QString SimulatorFixture::target() const
{
    return QStringLiteral("udp:%1:%2").arg(address()).arg(m_port);
}

// The simulator prints its start line only once its socket is bound, so every
// request sent from then on is answered.
bool SimulatorFixture::start()
{
    m_error.clear();
    m_process = std::make_unique<QProcess>();
    EndWithTestProcess(*m_process);
    // Merged channels let one readAll collect stdout and stderr together, so both are searched for
    // the start line and kept in m_output.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // --port comes first, and the extra arguments from construction follow unchanged.
    m_process->start(program(), QStringList{QStringLiteral("--port"), QString::number(m_port)} + m_arguments);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < StartTimeoutMs) {
        // Waiting in 100 ms slices notices both the start line and an early exit promptly. The
        // return value is ignored because the checks below decide.
        m_process->waitForReadyRead(100);
        m_output += QString::fromLocal8Bit(m_process->readAll());
        // The search covers all output so far, because the line may arrive split across several
        // reads.
        if (m_output.contains(QLatin1String("listening on udp")))
            return true;
        if (m_process->state() == QProcess::NotRunning) {
            // An early exit keeps the process object, so pid and output stay available, and the
            // error carries everything printed.
            m_error = QStringLiteral("the simulator ended: %1").arg(m_output);
            return false;
        }
    }
    m_error = QStringLiteral("the simulator did not start within %1 ms: %2").arg(StartTimeoutMs).arg(m_output);
    // On a timeout the still-running process is ended, so it does not outlive the failed attempt.
    stop();
    return false;
}

void SimulatorFixture::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate(); // SIGTERM to its PID
    // Gives the simulator 10 s to exit on SIGTERM before killing it; the second wait uses
    // QProcess's default timeout.
    if (!m_process->waitForFinished(10000)) {
        m_process->kill();
        m_process->waitForFinished();
    }
    // Whatever was printed during shutdown is appended, so output() covers the whole run.
    m_output += QString::fromLocal8Bit(m_process->readAll());
}

bool SimulatorFixture::restart()
{
    // m_port is kept, so if the port was taken in the meantime the start fails rather than moving
    // to another port.
    stop();
    return start();
}

const sim::UsmUser &SimulatorFixture::user(sim::AuthProtocol auth, sim::PrivProtocol priv)
{
    // Linear search where the first match wins. With no match, the first table entry is returned,
    // so callers always receive a reference.
    for (const sim::UsmUser &u : sim::Users)
        if (u.auth == auth && u.priv == priv)
            return u;
    return sim::Users[0];
}

QStringList SimulatorFixture::communityArguments(const QString &version, const QString &community) const
{
    // Numeric OIDs, a one-second timeout and two retries; the target comes last, after all
    // options.
    return {QStringLiteral("-v"), version, QStringLiteral("-c"), community, QStringLiteral("-On"), QStringLiteral("-t"),
            QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("2"), target()};
}

QStringList SimulatorFixture::userArguments(const sim::UsmUser &user) const
{
    // The security level follows from the user: no authentication gives noAuthNoPriv,
    // authentication only gives authPriv's sibling authNoPriv, and both give authPriv. Example: an
    // SHA/AES user yields -l authPriv, -a and -A, then -x and -X, with protocol names from
    // sim::protocolName.
    QStringList args{QStringLiteral("-v"), QStringLiteral("3"), QStringLiteral("-u"), QLatin1String(user.name)};
    if (user.auth == sim::AuthProtocol::None) {
        args << QStringLiteral("-l") << QStringLiteral("noAuthNoPriv");
    } else {
        args << QStringLiteral("-l")
             << (user.priv == sim::PrivProtocol::None ? QStringLiteral("authNoPriv") : QStringLiteral("authPriv"))
             << QStringLiteral("-a") << QLatin1String(sim::protocolName(user.auth)) << QStringLiteral("-A")
             << QLatin1String(user.authPassphrase);
        // Privacy options are added only when the user has a privacy protocol.
        if (user.priv != sim::PrivProtocol::None)
            args << QStringLiteral("-x") << QLatin1String(sim::protocolName(user.priv)) << QStringLiteral("-X")
                 << QLatin1String(user.privPassphrase);
    }
    // The same trailing options as communityArguments, so both forms end with the target.
    return args << QStringLiteral("-On") << QStringLiteral("-t") << QStringLiteral("1") << QStringLiteral("-r")
                << QStringLiteral("2") << target();
}

} // namespace qsr::test
