#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qsr {

// One entry of the main window's menu. Which window an entry opens is kept
// elsewhere, under the entry's component name.
struct MenuEntry {
    enum Flag : uint32_t {
        Separator = 0x01,        // draws a line
        Hidden = 0x02,           // created invisible and never shown
        SnmpV3Only = 0x04,       // enabled only when the session speaks SNMPv3
        FollowsRmonState = 0x10, // enabled and disabled with the switch's RMON state
    };

    const char *parent;  // component name of the submenu holding it; "" on the menu bar
    const char *name;    // component name
    const char *caption; // exact, blanks included; "" for a separator
    uint32_t flags;

    bool has(Flag f) const { return (flags & f) != 0; }
};

// Every entry in menu order; a submenu comes before its entries.
std::span<const MenuEntry> MainMenuEntries();
// The entry with this component name, or null.
const MenuEntry *FindMenuEntry(std::string_view name);
// False for a hidden entry and for anything under a hidden submenu.
bool IsReachable(const MenuEntry &entry);
// Enabled state of an entry when the menu is built, for the session's SNMP version code.
bool InitiallyEnabled(const MenuEntry &entry, uint8_t snmpVersion);
// New enabled state of the FollowsRmonState entries for the text the RMON
// state variable shows: "disabled" and "enabled" decide, any other text
// leaves them as they are.
std::optional<bool> RmonEntriesEnabled(const QString &rmonStateText);

} // namespace qsr
