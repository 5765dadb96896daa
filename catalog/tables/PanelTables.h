#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// Variables the main window and the front panel read outside the menu.

// swL2Module-1-Type and swL2Module-2-Type: the modules of the two expansion slots.
extern const VariableDefinition ModuleTypeVars[];
// swL2DevInfoFrontPanelLedStatus: one status byte per front-panel LED.
extern const VariableDefinition FrontPanelLedVars[];
// "Nway Status" and "Link Status" of a port, one variable each; the panel aims
// them at port 9 with the list's IndexSuffix.
extern const VariableDefinition PortNwayStatusVars[];
extern const VariableDefinition PortLinkStatusVars[];

} // namespace qsr
