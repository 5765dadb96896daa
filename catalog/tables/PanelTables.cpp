/*
 * Defines the read-only variables of the switch's panel: the module type of each of the two
 * expansion slots, the front-panel LED status bytes, and each port's link and Nway status. Each
 * array ends with an empty definition.
 */
#include "catalog/tables/PanelTables.h"

#include "catalog/tables/SharedOptions.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// Gives labels to the integer module codes of both slot variables, which share this one list.
const KxOptionList OptModuleType{
    {0, "none"}, {1, "moduleType-QXM-601T"}, {2, "moduleType-QXM-501F"}, {3, "moduleType-QXM-601G"},
    {4, "moduleType-RADAR"},
};

// The modules of the two expansion slots.
const VariableDefinition ModuleTypeVars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.1.6", "swL2Module-1-Type", integer, readonly, &OptModuleType},
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.1.7", "swL2Module-2-Type", integer, readonly, &OptModuleType},
    {},
};

// One status byte per front-panel LED.
const VariableDefinition FrontPanelLedVars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.1.5", "swL2DevInfoFrontPanelLedStatus", octetstr, readonly},
    {},
};

const VariableDefinition PortNwayStatusVars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.1.1.5", "Nway Status", integer, readonly, &OptNwayStatus},
    {},
};

// The link status is read from the column just before the Nway status column, under the same port
// subtree.
const VariableDefinition PortLinkStatusVars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.2.1.1.4", "Link Status", integer, readonly, &OptLinkStatus},
    {},
};

} // namespace qsr
