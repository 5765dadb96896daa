// Pictures of catalog windows as the user sees them after their first read.
//   window-shots <port> <output dir> <component>...
// Talks SNMPv2c ("rdcomm"/"wrcommx") to an agent on 127.0.0.1:<port> and
// writes <output dir>/<component>.png for each menu component named.
#include "catalog/FeatureWindow.h"
#include "configwin/TConfigForm.h"
#include "binding/DiDARURequest2Edits.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace qsr;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: window-shots <port> <output dir> <component>...\n");
        return 2;
    }
    QTemporaryDir boots;
    try {
        OpenSnmpSession(boots.path());
    } catch (const DiDARUException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    SessionDevice.Address = QStringLiteral("127.0.0.1");
    SessionDevice.Port = uint16_t(args[0].toUInt());
    SessionSecurity.Version = 1;
    QDir out(args[1]);
    out.mkpath(QStringLiteral("."));
    int failures = 0;
    for (const QString &component : args.mid(2)) {
        const CatalogEntry *entry = FindCatalogEntry(component.toStdString());
        if (!entry || !FeatureWindow::Builds(*entry)) {
            std::fprintf(stderr, "%s: not a catalog window\n", qPrintable(component));
            ++failures;
            continue;
        }
        std::unique_ptr<TConfigForm> form(FeatureWindow(nullptr, QStringLiteral("127.0.0.1")).Build(*entry));
        form->show();
        QElapsedTimer clock;
        clock.start();
        // The first read, then a moment for the window to settle.
        while (clock.elapsed() < 10000 && (!form->CurrentBinding || form->CurrentBinding->Busy() || clock.elapsed() < 300))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        const QString file = out.filePath(component + QStringLiteral(".png"));
        if (!form->grab().save(file)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        form->close();
    }
    SnmpEngine::Shutdown();
    return failures ? 1 : 0;
}
