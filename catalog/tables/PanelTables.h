#pragma once

#include "snmp/VariableDefinition.h"

namespace qsr {

// "Nway Status" and "Link Status" of a port, one variable each, for the front
// panel, which aims them at port 9 with the list's IndexSuffix. The registry
// holds the other tables read outside the menu (ModuleTypeVars, FrontPanelLedVars).
extern const VariableDefinition PortNwayStatusVars[];
extern const VariableDefinition PortLinkStatusVars[];

// The help page (without ".html") of the front panel and of the port control
// window a double-click on a port opens.
inline constexpr const char *FrontPanelHelpTopic = "FrontPanel";

} // namespace qsr
