// Message catalog files: the input replaces a table's texts, which are then
// looked up by every code that reaches them.
#include "fuzz/FuzzInput.h"
#include "snmp/ErrorCatalog.h"

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::writeFile(QStringLiteral("catalog.err"), fuzz::bytesOf(data, size));
    for (MessageTable *table : AllMessageTables()) {
        LoadCatalog(*table, path);
        for (int i = -1; i <= table->Size(); ++i)
            table->At(i);
    }
    for (int status : {0, 2, 18, 1401, 1414, -1402, -1418, -1, -23, 7000})
        TranslateStatus(status);
    FileReadError(path);
    for (MessageTable *table : AllMessageTables())
        table->Reset();
    return 0;
}
