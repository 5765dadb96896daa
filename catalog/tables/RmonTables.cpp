#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// The "RMON" menu.

// "RMON State"
const VariableDefinition RMONState1Vars[] = {
    {QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.16", "RMON State", integer, readwrite, &OptDisabledEnabled},
    {},
};

} // namespace qsr
