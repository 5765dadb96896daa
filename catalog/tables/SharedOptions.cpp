/*
 * Defines the option sets that many variable tables share, each a list of number and label pairs.
 */
#include "catalog/tables/SharedOptions.h"

namespace qsr {

// Same labels, other numbers: 2 reads 'disabled' in both sets, but 'enabled' is 3 here and 1 in
// OptEnabledDisabled. Pointing a column at the wrong set mislabels its values.
const KxOptionList OptDisabledEnabled{{2, "disabled"}, {3, "enabled"}};
const KxOptionList OptEnabledDisabled{{1, "enabled"}, {2, "disabled"}};
const KxOptionList OptEnableDisable{{1, "enable"}, {2, "disable"}};
const KxOptionList OptTrueFalse{{1, "true"}, {2, "false"}};
// FindRowLifecycle matches status sets by address, so tables must point at this very object; a
// copy with the same entries would get no lifecycle.
const KxOptionList OptRowStatus{
    {1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
};
const KxOptionList OptActiveCreateDestroy{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
const KxOptionList OptStorageType{{1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}};
const KxOptionList OptEntryStatus{{1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}};

// A port's link and negotiated mode, in the port table and on the front panel.
const KxOptionList OptLinkStatus{{2, "link-pass"}, {3, "link-fail"}};
const KxOptionList OptNwayStatus{
    {1, "auto"}, {2, "full-10Mbps-8023x"}, {3, "full-10Mbps-none"}, {4, "half-10Mbps-backp"},
    {5, "half-10Mbps-none"}, {6, "full-100Mbps-8023x"}, {7, "full-100Mbps-none"}, {8, "half-100Mbps-backp"},
    {9, "half-100Mbps-none"}, {10, "full-1Gigabps-8023x"}, {11, "full-1Gigabps-none"}, {12, "half-1Gigabps-backp"},
    {13, "half-1Gigabps-none"},
};

} // namespace qsr
