#pragma once

#include "catalog/tables/VariableTables.h"
#include "snmp/SnmpCodes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace qsr {

// What a menu entry opens.
enum class EntryKind : uint8_t {
    Editor,    // one editor page
    Table,     // one table page
    Pages,     // tabbed pages
    Dedicated, // a window class of its own
    Sibling,   // the sibling MIB program with a view switch
    Action,    // a special procedure of the main window
};

// How the window caption is formed.
enum class CaptionKind : uint8_t {
    None,
    Title,  // caption + " : " + agent address; also the feature title
    Prefix, // caption + agent address
    Own,    // the window's own caption
};

// Behaviour beyond the generic procedure of an entry's kind.
enum class EntrySpecial : uint8_t {
    None,
    SaveChanges,     // confirmation, then a write of the save table
    Reboot,          // confirmation, then a write of the reset table
    RmonEntries,     // follows the RMON state when the menu opens
    Help,            // opens the help file
};

// One line of a table row's traffic chart: the sum of the per-second rates of
// some counter variables of the page. A switch need not have every counter:
// the line is the first of its sums whose counters all have rates (say
// unicast, multicast and broadcast packets, else unicast and the deprecated
// non-unicast packets), and it is not drawn while none has them.
struct TrafficLine {
    struct Sum {
        constexpr Sum(int a = -1, int b = -1, int c = -1) : vars{a, b, c} {}
        std::array<int, 3> vars; // -1: unused
    };
    const char *caption = nullptr; // e.g. "In octets/s"; null: no line
    bool packets = false;          // drawn against the packets axis, else the octets axis
    std::array<Sum, 2> sums{};     // in the order they are tried; one without variables is none
};

// The chart of the selected row's traffic below a table page.
struct TrafficChart {
    const char *title = nullptr; // "%1" stands for the row's text of labelVar; null: no chart
    int labelVar = 0;
    std::array<TrafficLine, 4> lines{};

    bool present() const { return title != nullptr; }
};

// A 32-bit counter of a page and the 64-bit counter that counts the same on
// the same rows: its rate is the 64-bit counter's where the switch has that
// one, which does not wrap between two reads.
struct WideCounter {
    int narrow = -1; // -1: none
    int wide = -1;
};

// Who owns a dedicated window: the main window (which centres it and frees it
// with itself) or the application (a window of its own).
enum class WindowOwner : uint8_t { None, MainWindow, Application };

// One page of an entry: an editor page or a table page over a variable table.
struct CatalogPage {
    const char *tab = nullptr;       // tab caption of a paged window
    bool table = false;              // table page, else editor page
    const char *tableName = nullptr; // name of the variable table
    const VariableDefinition *variables = nullptr;
    uint8_t listKind = SVT_SV;
    int keyCount = 0;
    int statusVar = -1;                  // row-status variable of Add and Delete
    const char *addStatus = nullptr;     // label written by Add, e.g. "createAndGo"
    const char *deleteStatus = nullptr;  // label written by Delete, e.g. "destroy"
    int editorWidth = 0;                 // SetEditorWidth when not 0
    int firstChoiceRows = 0; // rows after the first shown only while it shows its first choice
    TrafficChart traffic{};
    std::array<WideCounter, 8> wideCounters{};

    bool present() const { return variables != nullptr; }
};

// An input format given to one variable of a page (SetVarFormat).
struct VarFormat {
    int page = -1; // -1: none
    int var = 0;
    const char *format = nullptr;
};

// One reachable menu entry and everything its window is made of.
struct CatalogEntry {
    const char *component = nullptr; // menu component name, e.g. "SyslogEntry1"; null for a built-in view
    EntryKind kind;
    CaptionKind captionKind = CaptionKind::None;
    const char *caption = nullptr; // title or prefix
    std::array<CatalogPage, 4> pages{};
    // Window adjustments after the content is built.
    int width = 0;       // outer width when not 0
    int height = 0;      // outer height when not 0
    int widthPlus = 0;   // widens the window by this much
    std::array<VarFormat, 3> formats{};
    bool hideEditButton = false; // rows can be added and deleted, not edited
    EntrySpecial special = EntrySpecial::None;
    int timeout = 0;                   // request time-out of the entry's window when not 0
    const char *windowClass = nullptr; // dedicated window class, e.g. "TVlanStaticForm"
    WindowOwner owner = WindowOwner::None; // of a dedicated window
    std::array<const VariableTable *, 3> windowTables{}; // the variable tables a dedicated window reads and writes
    bool modeless = false;             // shown without being modal
    const char *viewSwitch = nullptr;  // sibling, and the built-in view it selects: e.g. "/TMIB_IFTable"
    // A counter view: automatic refresh on request and, beside each counter,
    // its rate per second between the last two reads.
    bool counters = false;

    int pageCount() const;
};

// Every reachable entry, menu by menu in menu order.
std::span<const CatalogEntry> FeatureCatalog();
// The entry of a menu component, or null.
const CatalogEntry *FindCatalogEntry(std::string_view component);

// The help page of an entry's window without ".html", as the help names its
// pages: the entry's component ("SyslogEntry1"); a built-in view has the page
// of the sibling entry whose view switch selects it, which describes it.
const char *HelpTopic(const CatalogEntry &entry);
// The help's contents page, which describes the main window.
inline constexpr const char *ContentsTopic = "index";

// The console's own views of the standard MIB groups, one per view switch of
// a sibling entry, opened where the sibling program is missing. Their rows
// name no menu component; the sibling entry's view switch selects them.
std::span<const CatalogEntry> MibViewCatalog();
// The view of a view switch such as "/TMIB_Info", or null.
const CatalogEntry *FindMibView(std::string_view viewSwitch);

} // namespace qsr
