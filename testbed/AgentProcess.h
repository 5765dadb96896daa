#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace qsr::test {

// An agent program for a test or a benchmark: started on a port of a loopback
// address ("--port <n>" before the given arguments, a free one unless given,
// and "--address <a>" for another address than 127.0.0.1), waited for until
// it prints that it is "listening on udp", and stopped by its PID (SIGTERM, so
// that it can save its state) when the object goes. An agent that does not
// end cleanly when stopped is reported.
class AgentProcess {
public:
    // How an agent that did not end cleanly is reported: by default a line on
    // standard error; tests make it a failure.
    using UncleanEndReport = void (*)(const QString &message);
    static void setUncleanEndReport(UncleanEndReport report);

    AgentProcess(QString program, const QStringList &arguments, QString address = QStringLiteral("127.0.0.1"),
                 quint16 port = 0);
    virtual ~AgentProcess();
    AgentProcess(const AgentProcess &) = delete;
    AgentProcess &operator=(const AgentProcess &) = delete;

    bool isRunning() const;
    QString error() const { return m_error; }
    qint64 pid() const;
    // What the program printed so far (stdout and stderr).
    QString output() const;

    QString address() const { return m_address; }
    quint16 port() const { return m_port; }
    // "udp:<address>:<port>", as net-snmp's tools take it.
    QString target() const;

    // SIGTERM and wait; then start again on the same port with the same arguments.
    void stop();
    bool restart();
    // SIGKILL and wait: an end without any chance to save.
    void kill();

private:
    bool start();

    QString m_program;
    QStringList m_arguments;
    QString m_address;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
    mutable QString m_output;
};

} // namespace qsr::test
