// The console's command line: each line of the input is one argument.
#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"
#include "fuzz/FuzzInput.h"
#include "snmp/ErrorCatalog.h"

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList arguments = fuzz::textOf(data, size).split(QLatin1Char('\n'));
    try {
        StartupParameters p(SettingsStore(QString()), fuzz::scratch().path(), SessionRecords{});
        p.Process(arguments);
        p.DeviceFilePath();
    } catch (const DiDARUException &) {
    }
    return 0;
}
