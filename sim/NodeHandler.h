#pragma once

#include "sim/MibStore.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>


namespace qsr::sim {

// Serves the nodes of a store through the agent: one handler registration
// per node. Nodes that net-snmp's own modules already serve (or serve inside)
// are left to them.
class NodeHandler {
public:
    // Registers every node; returns the roots of the nodes left out.
    static std::vector<Oid> registerAll(MibStore &store);

private:
    static int handle(netsnmp_mib_handler *handler, netsnmp_handler_registration *registration,
                      netsnmp_agent_request_info *info, netsnmp_request_info *requests);
    static bool servedElsewhere(const Oid &root);
};

} // namespace qsr::sim
