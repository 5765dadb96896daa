// Snapshot files: the input is read as a snapshot; one that is taken must be
// written back as text that reads as the same snapshot again.
#include "fuzz/FuzzInput.h"
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"

#include <cstdlib>

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    const SnapshotFile::ReadResult read = SnapshotFile::Parse(fuzz::bytesOf(data, size), scope);
    if (!read.snapshot) {
        if (read.reason.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const QByteArray written = SnapshotFile::Write(*read.snapshot, scope);
    const SnapshotFile::ReadResult again = SnapshotFile::Parse(written, scope);
    if (!again.snapshot || !again.snapshot->SameObjects(*read.snapshot) || SnapshotFile::Write(*again.snapshot, scope) != written)
        std::abort();
    return 0;
}
