// Device files and the settings store: the input is the device file of the
// switch a start-up is given (read through KxIni), and it is read as a
// settings store too.
#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"
#include "fuzz/FuzzInput.h"
#include "snmp/ErrorCatalog.h"

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString deviceFile = fuzz::writeFile(QStringLiteral("10.1.1.1.cfg"), fuzz::bytesOf(data, size));
    static const QString settings =
        fuzz::writeFile(QStringLiteral("registry.ini"), "[SOFTWARE\\Talvara\\Orbanet5.1\\MibFile]\nPath=.\\\n");
    try {
        const SettingsStore asSettings(deviceFile);
        asSettings.Value(QLatin1String(MibFileKey), QLatin1String(PathValue));
        asSettings.KeyExists(QLatin1String(ExePathKey));
        StartupParameters p(SettingsStore(settings), fuzz::scratch().path(), SessionRecords{});
        p.Process({QStringLiteral("/I10.1.1.1"), QStringLiteral("/Rread"), QStringLiteral("/Wwrite"),
                   QStringLiteral("/nuser")});
    } catch (const DiDARUException &) {
    }
    return 0;
}
