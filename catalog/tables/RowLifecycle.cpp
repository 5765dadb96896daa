#include "catalog/tables/RowLifecycle.h"

#include "catalog/tables/DedicatedTables.h"
#include "catalog/tables/SharedOptions.h"
#include "snmp/VariableDefinition.h"

namespace qsr {

namespace {

const RowLifecycle Lifecycles[] = {
    // RowStatus; the windows make rows with createAndGo.
    {&OptRowStatus, "createAndGo", "createAndWait", "active", "destroy"},
    {&OptActiveCreateDestroy, "createAndGo", nullptr, "active", "destroy"},
    {&OptVlanStaticStatus, "CreateAndGo", nullptr, "Active", "Destroy"},
    // RMON's EntryStatus: createRequest leaves a row underCreation until valid.
    {&OptEntryStatus, nullptr, "createRequest", "valid", "invalid"},
    // Static filtering entries are made by writing them, and removed as invalid.
    {&OptStaticStatus, nullptr, nullptr, nullptr, "invalid"},
};

} // namespace

QString RowLifecycle::Label(const char *label) const
{
    return label ? QString::fromLatin1(label) : QString();
}

bool RowLifecycle::InService(const QString &statusText) const
{
    return inService && statusText.compare(QLatin1String(inService), Qt::CaseInsensitive) == 0;
}

const RowLifecycle *FindRowLifecycle(const KxOptionList *statusOptions)
{
    for (const RowLifecycle &lifecycle : Lifecycles)
        if (statusOptions && lifecycle.status == statusOptions)
            return &lifecycle;
    return nullptr;
}

int StatusColumnOf(const VariableDefinition *table)
{
    const int n = DefinitionCount(table);
    for (int i = 0; i < n; ++i)
        if ((table[i].access & writeonly) && FindRowLifecycle(table[i].options))
            return i;
    return -1;
}

} // namespace qsr
