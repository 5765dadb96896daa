// The constraint format language of edit boxes: the first line is a format
// (or a sequence of them), the rest a text typed into the edit.
#include "fuzz/FuzzInput.h"
#include "snmp/EditConstraintRule.h"
#include "snmp/ErrorCatalog.h"

using namespace qsr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::textOf(data, size);
    const qsizetype lineEnd = input.indexOf(QLatin1Char('\n'));
    const QString format = lineEnd < 0 ? input : input.left(lineEnd);
    const QString typed = lineEnd < 0 ? QString() : input.mid(lineEnd + 1);
    for (const QString &single : EditConstraintRule::SplitSequence(format)) {
        try {
            const EditConstraintRule rule = EditConstraintRule::Parse(single);
            rule.Filter(typed);
            rule.CheckExit(typed);
            rule.AdvancesAt(int(typed.size()));
        } catch (const DiDARUException &) {
        }
    }
    return 0;
}
