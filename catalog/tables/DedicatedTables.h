#pragma once

#include "catalog/tables/RecordLayout.h"
#include "snmp/KxOptionList.h"

namespace qsr {

// The dedicated windows' variable tables are defined in DedicatedTables.cpp
// and declared and registered with the others in VariableTables.h:
//
//   TVlanStaticForm                  VlanStaticVars (MVT_UMV), VlanIndexVars (SVT_SV)
//   TVLanCurrentTableForm            VlanCurrentVars (MVT_UMV), VlanNumDeletesVars (SVT_SV)
//   TUnicastFilterInformationForm    UnicastFilterVars (MVT_UMV)
//   TMulticastFilterInformationForm  MulticastFilterVars (MVT_UMV)
//   TForwarding_Table                ForwardingTableVars (MVT_UMV)
//   TSTP_Info, TSTP_Port             StpInfoVars (SVT_SV), StpPortVars (MVT_UMV)
//   THostTableForm                   TrustHostVars (MVT_UMV)
//   TSMTPControlForm                 SmtpControlVars (SVT_SV)
//   TBOOTCtrlTableForm               DhcpRelayControlVars (MVT_FMV)
//   TIGMPRouterPortsForm             IgmpRouterPortVars (MVT_FMV)
//   TGuestVlanForm                   GuestVlanVars, GuestVlanNameVars, GuestVlanDeleteVars (SVT_SV)
//   TLogSaveControlForm              LogSaveControlVars (SVT_SV)
//   TSummerTimeForm                  SummerTimeVars (SVT_SV)

// Status of a forwarding-database entry: 1 "other" to 5 "mgmt".
extern const KxOptionList OptFdbStatus;

// The fields of the summer-time records that choose from a list.
extern const KxOptionList OptSummerTimeMonth;   // 1 "Jan" to 12 "Dec"
extern const KxOptionList OptSummerTimeWeek;    // week of the month: 1 "1st" to 4 "4th", 0 "last"
extern const KxOptionList OptSummerTimeWeekday; // 1 "Sun" to 7 "Sat"

// The summer-time records, their fields in the order they are shown.
extern const RecordLayout SummerTimeRepeatingRule; // 6 bytes: month, week, weekday, hour, minute
extern const RecordLayout SummerTimeFixedDate;     // 4 bytes: day, month, hour, minute

} // namespace qsr
