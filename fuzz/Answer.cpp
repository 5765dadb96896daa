// A received answer: the input is an answer PDU in BER, read by net-snmp's
// parser and the engine, whose varbinds a table walk and a scalar read take
// (StoreValue, TakeRow, DecodeRowIndex).
#include "fuzz/FuzzInput.h"
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEngine.h"

using namespace qsr;

namespace {

#define T "1.3.6.1.4.1.32473.999.1.1"
const VariableDefinition Table[] = {
    {T ".1", "Index", integer, notaccess},
    {T ".2", "Address", ipaddress, notaccess},
    {T ".3", "Name", displaystr, notaccess},
    {T ".4", "Octets", octetstr, readonly},
    {T ".5", "Ticks", timeticks, readonly},
    {T ".6", "Object", objectid, readonly},
    {T ".7", "Big", counter64, readonly},
    {T ".8", "Mac", macaddress, readonly},
    {},
};

void take(DiDARURequest &request, const SnmpAnswer &answer)
{
    const int code = TranslateStatus(answer.status).first;
    DiDARUError error;
    try {
        request.TakeRow(answer, code, &error);
    } catch (const DiDARUException &) {
    }
    try {
        request.TakeRow(answer, code, nullptr);
    } catch (const DiDARUException &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SnmpAnswer answer;
    if (!SnmpEngine::DecodeAnswer(fuzz::bytesOf(data, size), 5, answer))
        return 0;
    DiDARURequest table;
    table.Variables = DiDARUVarList(Table, MVT_FMV, 3);
    take(table, answer);
    DiDARURequest scalars;
    scalars.Variables = DiDARUVarList(Table, SVT_SV, 0);
    take(scalars, answer);
    return 0;
}
