// The switch list's store: whatever it takes as a list of switches, it writes
// again as the same list, and the device file of each of them reads back.
#include "startup/DeviceFile.h"
#include "switches/SwitchStore.h"
#include "fuzz/FuzzInput.h"

#include <cstdlib>

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<SwitchEntry> entries;
    QString problem;
    if (!SwitchStore::Decode(fuzz::bytesOf(data, size), entries, &problem))
        return 0;
    std::vector<SwitchEntry> again;
    if (!SwitchStore::Decode(SwitchStore::Encode(entries), again, &problem) || again != entries)
        std::abort();
    for (const SwitchEntry &entry : entries)
        if (DeviceFile::Text(entry.Session(), &problem).isEmpty())
            std::abort();
    return 0;
}
