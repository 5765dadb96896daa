/*
 * Builds the SNMPv3 tables (engine, message processing, target, user-based security, view-based
 * access control, notification and community) as constant VariableDefinition arrays, each closed
 * by an empty entry, with every OID written out in full. Ten tables end with a Row Status column
 * on OptRowStatus, which FindRowLifecycle maps to the createAndGo, createAndWait, active and
 * destroy labels. The Storage Type column just before it uses OptStorageType, which has no
 * lifecycle, so it is never taken as the status column. Tables keyed by another table's column
 * repeat that column's OID as a leading notaccess entry. Target Address Table has no option set,
 * so StatusColumnOf gives -1 for it.
 */
#include "catalog/tables/VariableTables.h"

#include "catalog/tables/SharedOptions.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

namespace qsr {

// "SNMP Engine"
const VariableDefinition snmpEngine1Vars[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", octetstr, readonly},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", integer, readonly},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", integer, readonly},
    {"1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", integer, readonly},
    {},
};

// "SNMP MPD"
const VariableDefinition MessageProcessingandDispatching1Vars[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", counter, readonly},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", counter, readonly},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", counter, readonly},
    {},
};

// SNMPTargetMIB1, page "Target Objects"
const VariableDefinition TargetObjectsVars[] = {
    {"1.3.6.1.6.3.12.1.1", "SNMP Target Spin Lock", integer, readonly},
    {"1.3.6.1.6.3.12.1.4", "SNMP Unavailable Contexts", counter, readonly},
    {"1.3.6.1.6.3.12.1.5", "SNMP Unknown Contexts", counter, readonly},
    {},
};

// SNMPTargetMIB1, page "TargetAddr Table"
const VariableDefinition TargetAddrTableVars[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "SNMP Target Address Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.12.1.2.1.2", "SNMP Target Address TDomain", objectid, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "SNMP Target Address TAddress", bitstr, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "SNMP Target Address Timeout", integer, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "SNMP Target Address Retry Count", integer, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "SNMP Target Address Tag List", displaystr, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "SNMP Target Address Params", displaystr, readwrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "SNMP Target Address Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.12.1.2.1.9", "SNMP Target Address Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// Used in two roles. It labels the writable Security Level column of TargetParamsTableVars. It
// also labels Access Security Level, a notaccess key column of AccessTableVars, so that part of an
// access row's key is shown as a label as well: a key value of 3 reads 'authPriv'. A change to an
// entry here relabels both columns.
const KxOptionList OptSecurityLevel{{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}};

// SNMPTargetMIB1, page "Target Params Table"
const VariableDefinition TargetParamsTableVars[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "SNMP Target Params Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.12.1.3.1.2", "SNMP Target Params MP Model", integer, readwrite},
    {"1.3.6.1.6.3.12.1.3.1.3", "SNMP Target Params Security Model", integer, readwrite},
    {"1.3.6.1.6.3.12.1.3.1.4", "SNMP Target Params Security Name", displaystr, readwrite},
    {"1.3.6.1.6.3.12.1.3.1.5", "SNMP Target Params Security Level", integer, readwrite, &OptSecurityLevel},
    {"1.3.6.1.6.3.12.1.3.1.6", "SNMP Target Params Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.12.1.3.1.7", "SNMP Target Params Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// UserbasedSecurityModel1, page "Statistics"
const VariableDefinition StatisticsVars[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", counter, readonly},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", counter, readonly},
    {},
};

// UserbasedSecurityModel1, page "User Table"
const VariableDefinition UserTableVars[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", octetstr, notaccess},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", displaystr, notaccess},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", displaystr, readonly},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", objectid, readwrite | unreadable},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", objectid, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", octetstr, readwrite | unreadable},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", displaystr, readwrite | unreadable},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", objectid, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", displaystr, readwrite | unreadable},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", displaystr, readwrite | unreadable},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", displaystr, readwrite},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", integer, readwrite, &OptRowStatus},
    {},
};

// ViewBaseAccessControlMode1, page "Security Group Table"
const VariableDefinition SecurityGroupTableVars[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", integer, notaccess},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", integer, readwrite, &OptRowStatus},
    {},
};

// Used only by the Access Context Match column of AccessTableVars: 1 reads 'exact' and 2 reads
// 'prefix'. The prefix this setting applies to is the Access Context Prefix column of the same
// table, a notaccess key. So the match setting of a row is writable, but its prefix is part of the
// row's key.
const KxOptionList OptAccessContextMatch{{1, "exact"}, {2, "prefix"}};

// ViewBaseAccessControlMode1, page "Access Table"
const VariableDefinition AccessTableVars[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", integer, notaccess},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", integer, notaccess, &OptSecurityLevel},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", integer, readwrite, &OptAccessContextMatch},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", integer, readwrite, &OptRowStatus},
    {},
};

// Shared by two tables: the Type column of ViewMIBTreeTableVars and the Notify Filter Type column
// of NotifyFilterEntryTableVars. A change here relabels both; in each, 1 reads 'included' and 2
// reads 'excluded'. Both tables pair this column with a Mask column of syntax displaystr and a
// subtree key of syntax objectid.
const KxOptionList OptIncludedExcluded{{1, "included"}, {2, "excluded"}};

// ViewBaseAccessControlMode1, page "View MIB Tree Table"
const VariableDefinition ViewMIBTreeTableVars[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family View Name", displaystr, notaccess},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", objectid, notaccess},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", displaystr, readwrite},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", integer, readwrite, &OptIncludedExcluded},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "VACM View Tree Family Status", integer, readwrite, &OptRowStatus},
    {},
};

// Used only by the Type column of NotifyTableVars: 1 reads 'trap' and 2 reads 'inform'. That table
// is keyed by its Name column alone, marked notaccess and implied. Its Row Status column points at
// OptRowStatus, whose lifecycle has createAndGo for making a row and destroy for removing one.
const KxOptionList OptNotifyType{{1, "trap"}, {2, "inform"}};

// Notifications1, page "Notify Table"
const VariableDefinition NotifyTableVars[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", displaystr, readwrite},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", integer, readwrite, &OptNotifyType},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// Notifications1, page "Notify Filter Profile Table"
const VariableDefinition NotifyFilterProfileTableVars[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", displaystr, readwrite},
    {"1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// Notifications1, page "Notify Filter Entry Table"
const VariableDefinition NotifyFilterEntryTableVars[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", displaystr, notaccess},
    {"1.3.6.1.6.3.13.1.3.1.1", "Notify Filter Subtree", objectid, notaccess | implied},
    {"1.3.6.1.6.3.13.1.3.1.2", "Notify Filter Mask", displaystr, readwrite},
    {"1.3.6.1.6.3.13.1.3.1.3", "Notify Filter Type", integer, readwrite, &OptIncludedExcluded},
    {"1.3.6.1.6.3.13.1.3.1.4", "Notify Filter Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.13.1.3.1.5", "Notify Filter Row Status", integer, readwrite, &OptRowStatus},
    {},
};

// Community1, page "SNMP Community Table"
const VariableDefinition SNMPCommunityTableVars[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", octetstr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", integer, readwrite, &OptStorageType},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", integer, readwrite, &OptRowStatus},
    {},
};

// Community1, page "Target Address Table"
const VariableDefinition TargetAddressTableVars[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", displaystr, notaccess | implied},
    {"1.3.6.1.6.3.18.1.2.1.1", "Target Address TMask", displaystr, readwrite},
    {"1.3.6.1.6.3.18.1.2.1.2", "Target Address MMS", integer, readwrite},
    {},
};

} // namespace qsr
