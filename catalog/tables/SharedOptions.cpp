#include "catalog/tables/SharedOptions.h"

namespace qsr {

const KxOptionList OptDisabledEnabled{{2, "disabled"}, {3, "enabled"}};
const KxOptionList OptEnabledDisabled{{1, "enabled"}, {2, "disabled"}};
const KxOptionList OptEnableDisable{{1, "enable"}, {2, "disable"}};
const KxOptionList OptTrueFalse{{1, "true"}, {2, "false"}};
const KxOptionList OptRowStatus{
    {1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
};
const KxOptionList OptActiveCreateDestroy{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
const KxOptionList OptStorageType{{1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}};

} // namespace qsr
