#include "bench/ConsoleHarness.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace qsr::bench {

bool WriteDeviceFile(const QTemporaryDir &dir, quint16 port)
{
    QFile device(dir.filePath(QStringLiteral("127.0.0.1.cfg")));
    const QByteArray content = "[Program Information]\nAgentPort=" + QByteArray::number(port) +
                               "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    return device.open(QIODevice::WriteOnly) && device.write(content) == content.size();
}

void Run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace qsr::bench
