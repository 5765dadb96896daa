/*
 * Holds the help text for each window that has its own layout and logic, as constant tables of
 * caption-and-explanation pairs. Each window gets a controls array and usually a messages array in
 * the anonymous namespace. WindowGuides ties these arrays to the window's class name in one static
 * table, and FindWindowGuide looks a class up in it. Texts that several windows share are defined
 * once at the top and reused, so editing one changes the help of every window that uses it.
 * Nothing is written after initialisation, so the returned spans and pointers stay valid for the
 * whole run.
 */
#include "catalog/tables/WindowGuides.h"

namespace qsr {

namespace {

using Item = WindowGuide::Item;

// What several windows share.
constexpr const char *RefreshText = "Reads the window's objects from the switch again.";
// Used as the Close entry of the Trust Host, SMTP, DHCP relay, IGMP, Guest VLAN and Summer Time
// windows.
constexpr const char *CloseText = "Closes the window; a read or write still running is stopped first.";
// Explains the "Samples" caption, which in the VLAN Static, VLAN Current and Multicast windows is
// a row count rather than a setting.
constexpr const char *CountText = "How many rows the list holds.";
// Placed at the end of the controls of the windows that have a list, followed by ListExport. As a
// constexpr Item it is copied by value into each array that names it.
constexpr Item ListCopy = {"Copy", "Ctrl+C, or Copy in the list's context menu: the selected rows as tab-separated "
                                   "text, the column titles first."};
// The export covers every row, while ListCopy covers only the selected rows; both put the column
// titles first.
constexpr Item ListExport = {"Export to CSV...", "In the list's context menu: saves every row to a CSV file, the "
                                                 "column titles first."};
// Explains the "Get data not complete" message that the Multicast, DHCP relay and IGMP windows
// share.
constexpr const char *NotCompleteText =
    "A read or write of the window is still running; wait for it to end (or press Stop) and try again.";
// Used for every check-box grid of ports: the VLAN egress, tagged and untagged sets, the multicast
// egress ports, the IGMP static ports and the guest VLAN's ports.
constexpr const char *PortGridText =
    "One check box per port: ticked ports belong to the set. The ports are those of the switch's front, "
    "port 1 at the top left.";

// ---- VLAN Static
constexpr Item VlanStaticControls[] = {
    {"Samples", CountText},
    {"VLAN ID", "The VLAN's number. Select a row to see a VLAN; type a new number to add one."},
    {"VLAN Name", "The VLAN's name."},
    {"Status", "The row status the switch reports; Add and Delete set it themselves."},
    {"Next Free Local VLAN Index", "A VLAN number the switch has not used yet, read with the table."},
    {"Egress ports", PortGridText},
    {"Tagged Ports", PortGridText},
    {"Untagged Ports", PortGridText},
    {"Refresh", "Reads the table and the next free VLAN number again and empties the fields."},
    {"Set", "Writes the name and the port sets of the selected VLAN."},
    {"Add", "Creates a VLAN with the ID, name and port sets in the fields (status \u201cCreateAndGo\u201d). Only "
            "while no row is selected."},
    {"Delete", "Deletes the selected VLAN (status \u201cDestroy\u201d)."},
    ListCopy,
    ListExport,
};
// A message's name is the message as the window shows it, so it must keep the window's exact
// wording; only the explanation column is free to edit.
constexpr Item VlanStaticMessages[] = {
    {"Please fill the empty.", "Add needs both a VLAN ID and a VLAN name."},
    {"Please select which entry you want to delete.", "Delete needs a VLAN ID: select the VLAN first."},
};

// ---- VLAN Current Table
constexpr Item VlanCurrentControls[] = {
    {"Samples", CountText},
    {"VLAN Index", "The VLAN of the selected row."},
    {"VLAN Delete Numbers", "How often a VLAN has been deleted on the switch."},
    {"Egress Port", PortGridText},
    {"Untagged Port", PortGridText},
    {"Refresh", "Reads the table and the delete count again."},
    ListCopy,
    ListExport,
};

// ---- Unicast and multicast static filtering
constexpr Item StaticFilterMessagesCommon[] = {
    {"Please fill the empty.", "Add needs a VID and a MAC address."},
};
// Unlike MulticastControls, this list has no Samples entry, so the help for this window mentions
// no row count.
constexpr Item UnicastControls[] = {
    {"VID", "The VLAN of the entry, 1 to 4094."},
    {"MAC Address", "The unicast MAC address, as twelve hexadecimal digits."},
    {"Status", "How long the entry lasts; the console adds only \u201cpermanent\u201d entries."},
    {"Allow To Go To Port", "The one port frames to this address may leave by."},
    {"Refresh", "Reads the table again and empties the fields."},
    {"Add", "Writes the entry in the fields to the switch."},
    {"Delete", "Deletes the selected entry (status \u201cinvalid\u201d)."},
    ListCopy,
    ListExport,
};
// The first message limits the port grid to one ticked port, to match the single port that Allow
// To Go To Port names. The third makes Add depend on the Status choice.
constexpr Item UnicastMessages[] = {
    {"Allow To Go To Port just for one Port.", "Tick at most one port."},
    {"Please fill the empty.", "Add needs a VID and a MAC address."},
    {"Status must be Permanent.", "Choose the status \u201cpermanent\u201d before Add."},
    {"Please select which entry you want to delete.", "Select the entry to delete in the list first."},
};
// Here Add works in two writes, the entry first and its egress ports after. Set, by contrast,
// writes the status and ports of a row that already exists.
constexpr Item MulticastControls[] = {
    {"Samples", CountText},
    {"VID", "The VLAN of the entry, 1 to 4094."},
    {"MAC Address", "The multicast MAC address, as twelve hexadecimal digits."},
    {"Status", "How long the entry lasts; Add makes it \u201cpermanent\u201d."},
    {"Egress Ports", PortGridText},
    {"Refresh", "Reads the table again and empties the fields."},
    {"Set", "Writes the status and the egress ports of the selected entry."},
    {"Add", "Creates the entry in the fields, then writes its egress ports."},
    {"Delete", "Deletes the selected entry (status \u201cinvalid\u201d)."},
    ListCopy,
    ListExport,
};
// Its empty-field message is worded differently from the unicast window's, though it means the
// same; each entry keeps the wording of its own window.
constexpr Item MulticastMessages[] = {
    {"Some Edit is empty!", "Add needs a VID and a MAC address."},
    {"Get data not complete", NotCompleteText},
};

// ---- Forwarding Table
constexpr Item ForwardingControls[] = {
    {"Refresh", "Reads the forwarding database again; on a large table this takes a while."},
    ListCopy,
    ListExport,
};

// ---- Spanning tree
constexpr Item StpInfoControls[] = {
    {"STP Version", "Plain spanning tree or rapid spanning tree."},
    {"Priority (0-61440)", "The bridge priority; the lowest bridge becomes the root."},
    {"Max Age (600-4000)", "How long a bridge keeps protocol information, in hundredths of a second."},
    {"Hello Time(100-1000)", "How often the root sends its messages, in hundredths of a second."},
    {"Forward Delay(400-3000)", "How long a port listens and learns before it forwards, in hundredths of a second."},
    {"TX Hold Count (1-10)", "How many messages a port may send per second."},
    {"Notes : 2*(Forward Delay - 100) >= Max Age", "The first rule the timers must keep."},
    {"Max Age>= 2*(Hello Time + 100)", "The second rule the timers must keep."},
    {"Refresh", RefreshText},
    {"Set", "Checks the timer rules and writes all six settings."},
};
// The timer rules behind "Data Error !" can be checked by hand. Forward Delay 1500, Max Age 2000
// and Hello Time 200 pass, since 2*(1500-100) = 2800 >= 2000 and 2000 >= 2*(200+100) = 600.
// Forward Delay 1000 with Max Age 2000 fails the first rule, since 2*(1000-100) = 1800.
constexpr Item StpInfoMessages[] = {
    {"Don't Leave Empty Fileds !", "Priority, Max Age, Hello Time and Forward Delay all need a value."},
    {"Data Error !", "The timers break one of the two rules shown in the window."},
    {"Priority value is wrong!", "The priority is above 61440."},
    {"is not a valid integer value.", "A field holds something other than a whole number."},
};
// The ranges in brackets are part of the captions, so they stay in the names just as the window
// shows them.
constexpr Item StpPortControls[] = {
    {"Priority (0-255)", "The port's priority within the bridge."},
    {"Path Cost (1-200000000)", "The cost of the path through this port."},
    {"State", "The port's spanning tree state."},
    {"Migration", "Starts the protocol migration check on the port."},
    {"Edge", "Whether the port is an edge port, with no bridge behind it."},
    {"P2P", "Whether the port's link is point to point."},
    {"Refresh", "Reads the port table again and empties the fields."},
    {"Set", "Writes the fields to the selected port."},
    ListCopy,
    ListExport,
};
// Only the priority field is named as required before Set.
constexpr Item StpPortMessages[] = {
    {"Please Input Value!", "Set needs a priority."},
};

// ---- Trust Host Table
constexpr Item TrustHostControls[] = {
    {"Refresh", RefreshText},
    {"Add", "Opens the \u201cHost Table Edit\u201d window to add a trusted host."},
    {"Delete", "Deletes the selected host."},
    {"Close", CloseText},
    {"Trust Host Index", "In the edit window: the row number of the new host, 1 to 10."},
    {"Trust Host IP Address", "In the edit window: the host's IP address."},
    {"Trust Host Status", "In the edit window: always \u201ccreateAndGo\u201d, which creates the row."},
    {"Trust Host IP Subnet Mask", "In the edit window: a subnet mask, to trust a whole subnet; tick it to send it."},
    {"Set Checked", "In the edit window: checks the address and writes the ticked fields as a new host."},
    {"CheckAll", "In the edit window: ticks the address and the subnet mask."},
    {"Clear Checked", "In the edit window: unticks the address and the subnet mask."},
    ListCopy,
    ListExport,
};
constexpr Item TrustHostMessages[] = {
    {"Choose the item first.", "Select the host to delete first."},
    {"IP Address can't be empty", "The ticked address field is empty."},
    {"you can't input this ip address", "0.0.0.0 and 255.255.255.255 cannot be trusted hosts."},
    {"you can't input ip address like 127.*.*.*", "Loopback addresses cannot be trusted hosts."},
    {"Please input a valid ip", "The address is not four numbers from 0 to 255 separated by dots."},
    {"you have choosed the Trust Host IP Subnet Mask,it can't be empty", "Type a mask or untick it."},
};

// ---- SMTP Control Table
constexpr Item SmtpControls[] = {
    {"SMTP Status", "Whether the switch sends alert mail."},
    {"Source Address", "The IP address of the mail server."},
    {"Source Port", "The mail server's port, 0 to 65535."},
    {"Self Mail Address", "The address the switch's mail comes from."},
    {"Test Message Subject", "The subject of the test message."},
    {"Test message Content", "The text of the test message."},
    {"SMTP Send Test Message", "\u201csend\u201d with Set sends the test message; \u201cnoAction\u201d with Set writes "
                               "the settings only."},
    {"Refresh", RefreshText},
    {"Set", "Writes the settings, or with \u201csend\u201d makes the switch send the test message while a "
            "progress window runs."},
    {"Close", CloseText},
};
// The last entry is a confirmation rather than an error, so its text describes the two answers
// instead of a cause.
constexpr Item SmtpMessages[] = {
    {"Please Input Value!", "Set needs a server address and port."},
    {"Enable SMTP first if you want send a mail", "A test message needs SMTP Status \u201cenabled\u201d."},
    {"To Send the mail may take a long time. Do you want to go on?",
     "OK sends the test message; Cancel sends nothing."},
};

// ---- DHCP Relay Control Table
constexpr Item DhcpRelayControls[] = {
    {"Refresh", RefreshText},
    {"Delete", "Deletes the selected interface-to-server pair."},
    {"Add", "Opens the \u201cNew DHCP Ctrl Entry\u201d window to add a pair."},
    {"Stop", "Stops a read that is running."},
    {"Close", CloseText},
    {"Interface Name", "In the new-entry window: the IP interface whose DHCP requests are relayed."},
    {"DHCP Server IP", "In the new-entry window: the server they are relayed to."},
    {"Set", "In the new-entry window: adds the pair."},
    ListCopy,
    ListExport,
};
// The four-server limit repeats the "up to four per interface" in this window's paragraph in
// WindowGuides; the two texts should change together.
constexpr Item DhcpRelayMessages[] = {
    {"Get data not complete", NotCompleteText},
    {"One interface can support four bootp servers at most.", "The interface has four servers already."},
    {"Please input a valid ip", "The server address is not four numbers from 0 to 255 separated by dots."},
};

// ---- IGMP Snooping Router Ports
constexpr Item IgmpControls[] = {
    {"VLAN ID", "The VLAN of the selected row."},
    {"VLAN Name", "Its name."},
    {"Static Ports", PortGridText},
    {"Dynamic Ports", "The router ports the switch has learned; shown, not written."},
    {"Refresh", RefreshText},
    {"Set", "Writes the static router ports of the selected VLAN."},
    {"Stop", "Stops a read that is running."},
    {"Close", CloseText},
    ListCopy,
    ListExport,
};
// The only message listed for the IGMP window is the shared one about a read or write still
// running.
constexpr Item IgmpMessages[] = {
    {"Get data not complete", NotCompleteText},
};

// ---- Guest VLAN
constexpr Item GuestVlanControls[] = {
    {"Name", "The name of the guest VLAN."},
    {"Port", PortGridText},
    {"Refresh", RefreshText},
    {"Set", "Writes the name (when it changed) and the ports."},
    {"Delete", "Asks the switch to delete the guest VLAN."},
    {"Close", CloseText},
};

// ---- Log Save Control
constexpr Item LogSaveControls[] = {
    {"Log Save Method", "When the switch saves its log: at an interval, on demand or at each log entry."},
    {"Log SaveTime Interval", "The interval, 1 to 65535; only for the method \u201ctime-interval\u201d."},
    {"Refresh", RefreshText},
    {"Set", "Writes the method, and for the interval method the interval."},
};
// The second message concerns only the "time-interval" method, the one whose interval field is
// used.
constexpr Item LogSaveMessages[] = {
    {"You should choose Log Save Method.", "Choose a method before Set."},
    {"You should fill in Log Savetime Interval.", "The interval method needs an interval."},
};

// ---- Summer Time
constexpr Item SummerTimeControls[] = {
    {"Summer Time Status", "Off, a rule repeated every year, or fixed dates; only the start and end of the "
                           "chosen kind are shown."},
    {"Summer Time Offset", "How far the clock goes forward, in minutes."},
    {"Repeat Summer Time Start", "Month, week of the month, weekday, hour and minute the shift starts."},
    {"Repeat Summer Time End", "The same for its end."},
    {"Annual Summer Time Start", "Day, month, hour and minute the shift starts."},
    {"Annual Summer Time End", "The same for its end."},
    {"Refresh", "Reads the status, then the values of the kind it chooses."},
    {"Set Checked", "Writes the ticked rows: first the status, then the values of its kind."},
    {"Check All", "Ticks every row."},
    {"Clear Checks", "Unticks every row."},
    {"Close", CloseText},
};

// ---- About
constexpr Item AboutControls[] = {
    {"Ok", "Closes the window. With the button focused, Shift+Alt+F3 shows the release's build."},
};

} // namespace

// The table is a function-local static, built on the first call and kept for the rest of the run,
// so the returned span never dangles.
std::span<const WindowGuide> WindowGuides()
{
    // Each record pairs a window class name with its summary paragraph and its arrays. An empty {}
    // gives an empty span for windows with no listed messages: VLAN Current, Forwarding, Guest
    // VLAN, Summer Time and About. The order of the records is the order in which WindowGuides
    // hands them out.
    static const WindowGuide guides[] = {
        {"TVlanStaticForm",
         "The switch's static VLANs, one row each. Select a VLAN to see its name and its egress, tagged and "
         "untagged ports on the check-box grids below; change them and Set, or type a new VLAN and Add.",
         VlanStaticControls, VlanStaticMessages},
        {"TVLanCurrentTableForm",
         "The VLANs in force on the switch, read-only: select one to see its egress and untagged ports.",
         VlanCurrentControls, {}},
        {"TUnicastFilterInformationForm",
         "The static unicast filtering entries: which port frames to a MAC address in a VLAN may leave by. "
         "Select an entry to delete it, or fill the fields and Add.",
         UnicastControls, UnicastMessages},
        {"TMulticastFilterInformationForm",
         "The static multicast filtering entries: the ports frames to a multicast MAC address in a VLAN leave by. "
         "Select an entry to change its ports or delete it, or fill the fields and Add.",
         MulticastControls, MulticastMessages},
        {"TForwarding_Table",
         "The MAC addresses the switch has learned, each with the port it was seen on and how it was learned. "
         "Read-only.",
         ForwardingControls, {}},
        {"TSTP_Info", "The bridge-wide spanning tree settings: version, priority and timers.", StpInfoControls, StpInfoMessages},
        {"TSTP_Port",
         "The spanning tree state and settings of each port. Select a port to change its settings.",
         StpPortControls, StpPortMessages},
        {"THostTableForm",
         "The hosts (up to ten, each an address with an optional subnet mask) allowed to manage the switch.",
         TrustHostControls, TrustHostMessages},
        {"TSMTPControlForm",
         "The switch's mail settings for alerts, and a test message the switch can send now.", SmtpControls, SmtpMessages},
        {"TBOOTCtrlTableForm",
         "Which DHCP/BOOTP servers (up to four per interface) the switch relays each IP interface's requests to.",
         DhcpRelayControls, DhcpRelayMessages},
        {"TIGMPRouterPortsForm",
         "With IGMP snooping, the ports behind which multicast routers sit, per VLAN: the configured (static) "
         "and the learned (dynamic) ones. Select a VLAN to see and change its static router ports.",
         IgmpControls, IgmpMessages},
        {"TGuestVlanForm", "The switch's guest VLAN: its name and its ports.", GuestVlanControls,
         {}},
        {"TLogSaveControlForm", "How and how often the switch saves its log to flash.", LogSaveControls, LogSaveMessages},
        {"TSummerTimeForm",
         "Whether and when the switch's clock moves forward for summer time: every year by a weekday rule, or "
         "on fixed dates. Rows are written only when ticked.",
         SummerTimeControls, {}},
        {"TAboutForm", "The console's name and release.", AboutControls, {}},
    };
    // The array converts to a span over its fifteen records, so adding a window needs only a new
    // record in the table above.
    return guides;
}

// A linear scan over the fifteen records. The comparison builds a string_view from each class name
// and matches it exactly, case included, so "TAboutForm" is found and "taboutform" is not.
const WindowGuide *FindWindowGuide(std::string_view windowClass)
{
    // If two records shared a class name, the first one in the table would be returned.
    for (const WindowGuide &guide : WindowGuides())
        if (windowClass == guide.windowClass)
            return &guide;
    // Unknown class names get null, so callers must check the result before use.
    return nullptr;
}

} // namespace qsr
