#include "tests/support/AgentProcess.h"

#include "tests/support/ChildProcess.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qsr::test {

namespace {

// A UDP port on a loopback address that nobody uses right now.
quint16 freeUdpPort(const QString &loopback)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, loopback.toLatin1().constData(), &address.sin_addr);
    socklen_t length = sizeof(address);
    quint16 port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

constexpr int StartTimeoutMs = 20000;

} // namespace

AgentProcess::AgentProcess(QString program, const QStringList &arguments, QString address, quint16 port)
    : m_program(std::move(program)), m_arguments(arguments), m_address(std::move(address))
{
    if (m_address != QLatin1String("127.0.0.1"))
        m_arguments = QStringList{QStringLiteral("--address"), m_address} + m_arguments;
    // another process may take the port between the probe and the start
    for (int attempt = 0; attempt < (port ? 1 : 3) && !isRunning(); ++attempt) {
        m_port = port ? port : freeUdpPort(m_address);
        start();
    }
}

AgentProcess::~AgentProcess()
{
    stop();
}

bool AgentProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running && m_error.isEmpty();
}

qint64 AgentProcess::pid() const
{
    return m_process ? m_process->processId() : 0;
}

QString AgentProcess::output() const
{
    if (m_process) {
        m_process->waitForReadyRead(10); // takes in what the pipe holds
        m_output += QString::fromLocal8Bit(m_process->readAll());
    }
    return m_output;
}

QString AgentProcess::target() const
{
    return QStringLiteral("udp:%1:%2").arg(address()).arg(m_port);
}

// The program prints its start line only once its socket is bound, so every
// request sent from then on is answered.
bool AgentProcess::start()
{
    m_error.clear();
    m_process = std::make_unique<QProcess>();
    EndWithTestProcess(*m_process);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(m_program, QStringList{QStringLiteral("--port"), QString::number(m_port)} + m_arguments);
    const qsizetype startOfRun = m_output.size(); // a restart looks at this run's lines only
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < StartTimeoutMs) {
        m_process->waitForReadyRead(100);
        if (output().indexOf(QLatin1String("listening on udp"), startOfRun) >= 0)
            return true;
        if (m_process->state() == QProcess::NotRunning) {
            m_error = QStringLiteral("%1 ended: %2").arg(m_program, output());
            return false;
        }
    }
    m_error = QStringLiteral("%1 did not start within %2 ms: %3").arg(m_program).arg(StartTimeoutMs).arg(output());
    stop();
    return false;
}

void AgentProcess::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate(); // SIGTERM to its PID
    if (!m_process->waitForFinished(10000)) {
        m_process->kill();
        m_process->waitForFinished();
    }
    // It ends cleanly (also when built with the sanitizers, whose findings
    // at exit end it with an error).
    EXPECT_TRUE(m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0)
        << m_program.toStdString() << " ended with " << m_process->exitCode() << ": " << output().toStdString();
}

void AgentProcess::kill()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->kill();
    m_process->waitForFinished();
    output();
}

bool AgentProcess::restart()
{
    stop();
    return start();
}

} // namespace qsr::test
