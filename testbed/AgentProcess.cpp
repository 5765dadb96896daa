#include "testbed/AgentProcess.h"

#include "testbed/ChildProcess.h"
#include "testbed/FreeUdpPort.h"

#include <QElapsedTimer>
#include <cstdio>

namespace qsr::test {

namespace {

constexpr int StartTimeoutMs = 20000;

void printUncleanEnd(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

AgentProcess::UncleanEndReport uncleanEndReport = printUncleanEnd;

} // namespace

void AgentProcess::setUncleanEndReport(UncleanEndReport report)
{
    uncleanEndReport = report;
}

AgentProcess::AgentProcess(QString program, const QStringList &arguments, QString address, quint16 port)
    : m_program(std::move(program)), m_arguments(arguments), m_address(std::move(address))
{
    if (m_address != QLatin1String("127.0.0.1"))
        m_arguments = QStringList{QStringLiteral("--address"), m_address} + m_arguments;
    // another process may take the port between the probe and the start
    for (int attempt = 0; attempt < (port ? 1 : 3) && !isRunning(); ++attempt) {
        m_port = port ? port : FreeUdpPort(m_address);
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
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        uncleanEndReport(QStringLiteral("%1 ended with %2: %3").arg(m_program).arg(m_process->exitCode()).arg(output()));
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
