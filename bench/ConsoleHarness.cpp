/*
 * Builds the console's main window in this process as the host would start it, with a device file
 * in a private temporary directory and prompts that never show anything. The constructor can throw
 * out of RunConsoleStartup, and Close frees the window early. Run spins a nested event loop.
 */
#include "bench/ConsoleHarness.h"

#include "startup/ConsoleStartup.h"
#include "startup/SettingsStore.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace qsr::bench {

ConsoleWindow::ConsoleWindow(quint16 port)
{
    QFile device(m_work.filePath(QStringLiteral("127.0.0.1.cfg")));
    if (device.open(QIODevice::WriteOnly))
        device.write("[Program Information]\nAgentPort=" + QByteArray::number(port) +
                     "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    // Closing flushes the bytes before RunConsoleStartup reads the file.
    device.close();
    const StartupParameters parameters =
        RunConsoleStartup({QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rrdcomm"), QStringLiteral("/Wwrcommx")},
                          SettingsStore(m_work.filePath(QStringLiteral("none.ini"))), m_work.path(), m_prompts);
    m_form = std::make_unique<TMainForm>(parameters, m_prompts, m_launcher, QApplication::applicationDirPath(),
                                         m_work.filePath(QStringLiteral("windows.ini")));
}

ConsoleWindow::~ConsoleWindow() = default;

void ConsoleWindow::Close()
{
    m_form->close();
    // Freeing here, rather than in the destructor, lets a caller time the teardown.
    m_form.reset();
}

void Run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace qsr::bench
