#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// The "VLAN" menu.

// "802.1P Basic Configure"
const VariableDefinition BasicConfigure2Vars[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", octetstr, readonly},
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes", integer, readonly, &OptTrueFalse},
    {},
};

// "802.1Q Basic Configure"
const VariableDefinition BasicConfigureVars[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.1.4", "Num VLANs", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", integer, readonly, &OptEnabledDisabled},
    {},
};

} // namespace qsr
