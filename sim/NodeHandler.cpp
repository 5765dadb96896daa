/*
 * Connects net-snmp's agent to the store. registerAll makes one registration per node and stores
 * the node pointer in the handler's myvoid; it skips roots that another handler already covers.
 * handle reads that pointer back and runs each request mode against the node. Sets follow the
 * agent's phases: RESERVE1 checks, ACTION applies, COMMIT calls finishWrite and so tells
 * listeners, and UNDO or FREE restores.
 */
#include "sim/NodeHandler.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>

namespace qsr::sim {

namespace {

Oid nameOf(const netsnmp_variable_list *vb)
{
    return Oid(vb->name, vb->name + vb->name_length);
}

// order gets the request objects in the same sequence as items, so that WriteCheck::item can be
// mapped back to the varbind it blames.
std::vector<WriteItem> writeItems(netsnmp_request_info *requests, std::vector<netsnmp_request_info *> &order)
{
    std::vector<WriteItem> items;
    for (netsnmp_request_info *r = requests; r; r = r->next) {
        items.push_back({nameOf(r->requestvb), r->requestvb});
        order.push_back(r);
    }
    return items;
}

} // namespace

bool NodeHandler::servedElsewhere(const Oid &root)
{
    // The agent covers every gap between registrations with its "null"
    // handler; only real handlers count.
    const auto real = [](const netsnmp_subtree *t) {
        return t->reginfo && t->reginfo->handler && qstrcmp(t->reginfo->handler->handler_name, "null") != 0;
    };
    // The empty string is the default context. This asks for the subtree that contains root.
    if (const netsnmp_subtree *t = netsnmp_subtree_find(root.data(), root.size(), nullptr, ""); t && real(t))
        return true;
    // Walks the subtrees that follow while their start lies under root. A real handler found there
    // would sit inside the node.
    for (const netsnmp_subtree *t = netsnmp_subtree_find_next(root.data(), root.size(), nullptr, "");
         t && startsWith(Oid(t->start_a, t->start_a + t->start_len), root); t = t->next)
        if (real(t))
            return true;
    return false;
}

std::vector<Oid> NodeHandler::registerAll(MibStore &store)
{
    std::vector<Oid> left;
    // The store's map yields nodes in root order.
    for (const auto &[root, node] : store.nodes()) {
        if (servedElsewhere(root)) {
            left.push_back(root);
            continue;
        }
        netsnmp_handler_registration *registration = netsnmp_create_handler_registration(
            node->name().toLatin1().constData(), &NodeHandler::handle, root.data(), root.size(), HANDLER_CAN_RWRITE);
        // The pointer is not owned by the registration; handle uses it for every request to this
        // subtree.
        registration->handler->myvoid = node.get();
        // A failed registration is reported in the same list as a root left to another handler.
        if (netsnmp_register_handler(registration) != MIB_REGISTERED_OK)
            left.push_back(root);
    }
    return left;
}

// Always returns success to the agent. Failures are set on the single requests, or on all of them
// for tooBig.
int NodeHandler::handle(netsnmp_mib_handler *handler, netsnmp_handler_registration *,
                        netsnmp_agent_request_info *info, netsnmp_request_info *requests)
{
    MibNode *node = static_cast<MibNode *>(handler->myvoid);
    switch (info->mode) {
    case MODE_GET:
        for (netsnmp_request_info *r = requests; r; r = r->next) {
            SimValue value;
            // A non-zero result from get is the exception (noSuchObject or noSuchInstance) for
            // that varbind alone.
            if (const int exception = node->get(nameOf(r->requestvb), value))
                netsnmp_set_request_error(info, r, exception);
            else
                value.toVarbind(r->requestvb);
        }
        break;
    case MODE_GETNEXT:
        // The agent serves GETBULK through GETNEXT, so only the PDU's command tells the two apart.
        if (node->refusesBulk() && info->asp && info->asp->pdu && info->asp->pdu->command == SNMP_MSG_GETBULK) {
            netsnmp_request_set_error_all(requests, SNMP_ERR_TOOBIG);
            break;
        }
        for (netsnmp_request_info *r = requests; r; r = r->next) {
            Oid found;
            SimValue value;
            // When the node has no later instance, the varbind is left as it came.
            if (node->next(nameOf(r->requestvb), r->inclusive != 0, found, value)) {
                snmp_set_var_objid(r->requestvb, found.data(), found.size());
                value.toVarbind(r->requestvb);
            }
        }
        break;
    case MODE_SET_RESERVE1: {
        std::vector<netsnmp_request_info *> order;
        const WriteCheck check = node->checkWrite(writeItems(requests, order));
        if (check.status != SNMP_ERR_NOERROR)
            netsnmp_set_request_error(info, order[check.item], check.status);
        break;
    }
    case MODE_SET_ACTION: {
        std::vector<netsnmp_request_info *> order;
        // order is not needed in this phase; writeItems just fills it.
        node->applyWrite(writeItems(requests, order));
        break;
    }
    case MODE_SET_COMMIT:
        node->finishWrite();
        break;
    case MODE_SET_UNDO:
    // Both phases restore what the last applied write changed.
    case MODE_SET_FREE:
        node->undoWrite();
        break;
    default:
        break;
    }
    return SNMP_ERR_NOERROR;
}

} // namespace qsr::sim
