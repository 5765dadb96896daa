#pragma once

#include "snmp/KxOptionList.h"

namespace qsr {

// Option sets that many variable tables share. Tables point at these objects.
extern const KxOptionList OptDisabledEnabled;
extern const KxOptionList OptEnabledDisabled;
extern const KxOptionList OptEnableDisable;
extern const KxOptionList OptTrueFalse;
extern const KxOptionList OptRowStatus;
extern const KxOptionList OptActiveCreateDestroy;
extern const KxOptionList OptStorageType;
extern const KxOptionList OptEntryStatus; // RMON's
extern const KxOptionList OptLinkStatus;
extern const KxOptionList OptNwayStatus;

} // namespace qsr
