// The boot-counter file: the input is read as the file; a count that was
// saved is read back as saved.
#include "fuzz/FuzzInput.h"
#include "snmp/BootCounter.h"

#include <cstdlib>

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("DiDARU_PP_BootCounter"), fuzz::bytesOf(data, size));
    const QByteArray engineId("DiDARU_PP_Application");
    uint32_t boots = 0;
    BootCounter::Load(path, engineId, boots);
    const uint32_t next = boots < BootCounter::MaxBoots ? boots + 1 : boots;
    if (BootCounter::Save(path, engineId, next) == BootCounter::Ok) {
        uint32_t again = 0;
        if (BootCounter::Load(path, engineId, again) != BootCounter::Ok || again != next)
            std::abort();
    }
    return 0;
}
