/*
 * Builds the console's HTML help as a map from file names to UTF-8 bytes and writes it to a
 * directory. HelpFiles puts together a style sheet, a contents page, the front panel and status
 * line pages, and one page for each catalog entry that hasPage accepts. Each page is wrapped by
 * document, which links the shared style.css. An entry page's wording comes from the catalog, the
 * menu tree, the window guides and the message tables; windowDescription, guideDescription or
 * siblingDescription is chosen by the entry's kind. Text taken from the tables goes through esc
 * before it is put into markup. WriteHelp creates the directory and writes the files, stopping at
 * the first one that fails.
 */
#include "help-gen/HelpWriter.h"

#include "catalog/MenuTree.h"
#include "catalog-dump/VariableJson.h"
#include "catalog/tables/FeatureCatalog.h"
#include "catalog/tables/PanelTables.h"
#include "catalog/tables/WindowGuides.h"
#include "snmp/CodeNames.h"
#include "snmp/EditConstraintRule.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

namespace qsr {

namespace {

// HelpFiles writes this as style.css. Every page links it by that relative name, so it has to sit
// in the same directory as the pages.
const char *const StyleSheet = R"(body {
  font-family: sans-serif;
  line-height: 1.45;
  color: #222;
  max-width: 62em;
  margin: 1em auto;
  padding: 0 1em;
}
nav {
  font-size: 90%;
  color: #555;
}
h1 {
  border-bottom: 2px solid #4a6572;
  padding-bottom: 0.2em;
}
h2 {
  margin-top: 1.6em;
  color: #344955;
}
table {
  border-collapse: collapse;
  margin: 0.6em 0 1.4em;
}
th, td {
  border: 1px solid #c8cfd3;
  padding: 0.25em 0.6em;
  text-align: left;
  vertical-align: top;
}
th {
  background: #e8edf0;
}
code, pre, td.oid {
  font-family: monospace;
}
pre {
  background: #f3f5f6;
  padding: 0.5em 0.8em;
}
ul.menu {
  list-style: square;
}
p.caption {
  color: #555;
}
)";

const QString Product = QStringLiteral("QSR-7110F");

// toHtmlEscaped turns <, >, & and " into entities, so table text cannot break the markup around
// it.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString esc(const char *text)
{
    return esc(QString::fromLatin1(text));
}

// “text”
QString quoted(const QString &text)
{
    // Wraps text in curly double quotes. The text is inserted as it is, so callers escape it first
    // when it comes from a table.
    return QStringLiteral("\u201c%1\u201d").arg(text);
}

// Only the title is escaped here; body has to be finished HTML already. Every page gets the UTF-8
// charset and the link to style.css.
QString document(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n"
                          "%2</body>\n</html>\n")
        .arg(esc(title), body);
}

// The file name is the entry's help topic plus ".html"; menuList links to the same name, so the
// links and the file names match.
QString pageFileName(const CatalogEntry &entry)
{
    return QString::fromLatin1(HelpTopic(entry)) + QStringLiteral(".html");
}

// Every entry that opens a window or touches objects has a page of its own.
bool hasPage(const CatalogEntry &entry)
{
    // An entry that is not an action always gets a page; an action gets one only when it has pages
    // of objects to list.
    return entry.kind != EntryKind::Action || entry.pageCount() > 0;
}

QString menuCaption(const MenuEntry &menu)
{
    return QString::fromLatin1(menu.caption).trimmed();
}

// Captions of the menus above a component, outermost first.
QStringList menuPath(const char *component)
{
    QStringList path;
    const MenuEntry *menu = FindMenuEntry(component);
    for (const MenuEntry *m = menu ? FindMenuEntry(menu->parent) : nullptr; m; m = FindMenuEntry(m->parent))
        path.prepend(menuCaption(*m));
    return path;
}

// An entry missing from the menu tree is named by its component string.
QString entryName(const CatalogEntry &entry)
{
    const MenuEntry *menu = FindMenuEntry(entry.component);
    return menu ? menuCaption(*menu) : QString::fromLatin1(entry.component);
}

// Index columns are checked first and get no further marks. Otherwise read-write needs every
// readwrite bit, and failing that, the writeonly bit alone gives write-only. For example,
// readwrite with hidden and action gives "read-write, not shown, action".
QString accessText(uint32_t access)
{
    if (access & notaccess)
        return (access & implied) ? QStringLiteral("index (implied length)") : QStringLiteral("index");
    QString text = (access & readwrite) == readwrite ? QStringLiteral("read-write")
                   : (access & writeonly)            ? QStringLiteral("write-only")
                                                     : QStringLiteral("read-only");
    if (access & hidden)
        text += QStringLiteral(", not shown");
    // The marks configuration snapshots go by.
    if (access & action)
        text += QStringLiteral(", action");
    if (access & changing)
        text += QStringLiteral(", changes by itself");
    if (access & unreadable)
        text += QStringLiteral(", not read back");
    return text;
}

QString optionsText(const KxOptionList *options)
{
    if (!options)
        return {};
    QStringList pairs;
    for (int i = 0; i < options->Count(); ++i)
        pairs << QStringLiteral("%1&nbsp;=&nbsp;%2").arg(esc(options->ValueTextAt(i)), esc(options->ItemAt(i).label));
    return pairs.join(QStringLiteral(", "));
}

QString inputText(const char *format)
{
    // Only rules whose edit type is 'i' are spelled out; any other format is shown as its raw
    // text. The limits print with no decimals, so limits of 1 and 4094 read "a whole number from 1
    // to 4094".
    const EditConstraintRule rule = EditConstraintRule::Parse(QString::fromLatin1(format));
    if (rule.EditType != QLatin1Char('i'))
        return QStringLiteral("input format <code>%1</code>").arg(esc(format));
    QString text = QStringLiteral("a whole number from %1 to %2")
                       .arg(rule.MinValue, 0, 'f', 0)
                       .arg(rule.MaxValue, 0, 'f', 0);
    if (rule.MaxLength > 0)
        text += QStringLiteral(", at most %1 digits").arg(rule.MaxLength);
    return text;
}

const char *inputFormat(const CatalogEntry &entry, int page, int var)
{
    // The first format matching both the page and the variable wins; null means the Values column
    // shows the option list instead.
    for (const VarFormat &f : entry.formats)
        if (f.page == page && f.var == var)
            return f.format;
    return nullptr;
}

// The objects of a variable table; inputFormat(i), where given, names the
// input format of variable i, or null.
QString objectsTable(const VariableDefinition *variables, const std::function<const char *(int)> &inputFormat = {})
{
    // When a variable has an input format, it replaces that variable's option list in the Values
    // column. A variable with no OID shows a dash in the OID column.
    QString html = QStringLiteral("<table>\n<thead><tr><th>Label</th><th>OID</th><th>Syntax</th><th>Access</th>"
                                  "<th>Values</th></tr></thead>\n<tbody>\n");
    const int n = DefinitionCount(variables);
    for (int i = 0; i < n; ++i) {
        const VariableDefinition &d = variables[i];
        QString values = optionsText(d.options);
        if (const char *format = inputFormat ? inputFormat(i) : nullptr)
            values = QStringLiteral("Input: %1").arg(inputText(format));
        const QString oid = *d.oid ? esc(d.oid) : QStringLiteral("\u2014");
        html += QStringLiteral("<tr><td>%1</td><td class=\"oid\">%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(esc(d.label), oid, esc(CodeNames::SyntaxName(d.syntax)), accessText(d.access), values);
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

QString objectsTable(const CatalogEntry &entry, int pageIndex)
{
    // The lambda captures entry and pageIndex by reference, which holds because the inner
    // objectsTable calls it only while this call is running.
    return objectsTable(entry.pages[size_t(pageIndex)].variables,
                        [&](int var) { return inputFormat(entry, pageIndex, var); });
}

const QString StatusPage = QStringLiteral("StatusMessages.html");

// Guide names and texts are read as UTF-8, unlike the catalog's strings, which are read as
// Latin-1, and both are escaped.
QString itemsTable(const QString &first, const QString &second, std::span<const WindowGuide::Item> items)
{
    QString html = QStringLiteral("<table>\n<thead><tr><th>%1</th><th>%2</th></tr></thead>\n<tbody>\n")
                       .arg(first, second);
    for (const WindowGuide::Item &item : items)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(esc(QString::fromUtf8(item.name)), esc(QString::fromUtf8(item.text)));
    return html + QStringLiteral("</tbody>\n</table>\n");
}

QString statusNote()
{
    return QStringLiteral("<p>Each read and write ends with a status line in the window, %1 or what went wrong; "
                          "<a href=\"%2\">Status lines</a> says what each message means.</p>\n")
        .arg(quoted(QStringLiteral("Get: Ok.")), StatusPage);
}

// Only the columns after the key columns count. Any of them with the writeonly bit set makes the
// page editable.
bool hasWritableColumn(const CatalogPage &page)
{
    const int n = DefinitionCount(page.variables);
    for (int i = page.keyCount; i < n; ++i)
        if (page.variables[i].access & writeonly)
            return true;
    return false;
}

// An editor page gets a fixed paragraph. For a table page the editing sentence is chosen in order:
// the hidden Edit button first, then any writable column, and otherwise read-only. The Add
// sentence names the label of the variable at statusVar.
QString pageDescription(const CatalogEntry &entry, const CatalogPage &page)
{
    if (!page.table)
        return QStringLiteral("<p>One row per object. <b>Refresh</b> reads the values from the switch; tick the rows "
                              "to change and press <b>Set Checked</b> to write them. Read-only rows are grey.</p>\n");
    QString text = QStringLiteral("<p>One line per row of the table, read from the switch row by row; "
                                  "<b>Refresh</b> reads the table again.");
    if (entry.hideEditButton)
        text += QStringLiteral(" Rows can be added and deleted but not edited.");
    else if (hasWritableColumn(page))
        text += QStringLiteral(" <b>Edit</b> changes the writable columns of the selected row.");
    else
        text += QStringLiteral(" The table is read-only.");
    if (page.addStatus)
        text += QStringLiteral(" <b>Add</b> creates a row: it writes %1 to %2.")
                    .arg(quoted(esc(page.addStatus)), quoted(esc(page.variables[page.statusVar].label)));
    if (page.deleteStatus)
        text += QStringLiteral(" <b>Delete</b> removes the selected row by writing %1.")
                    .arg(quoted(esc(page.deleteStatus)));
    text += QStringLiteral(" <b>Ctrl+C</b> copies the selected rows as tab-separated text, and <b>Export to "
                           "CSV...</b> in the table's context menu saves the whole table, both with the column "
                           "titles first; a bar below the table shows that a long read is still running.");
    return text + QStringLiteral("</p>\n");
}

// Variables 1 to firstChoiceRows follow variable 0, and that variable's first option is the choice
// that shows them, so variable 0 needs an option list. Labels are joined as "“A”, “B” and “C”" for
// three rows, and a single row gives just "“A”".
QString firstChoiceDescription(const CatalogPage &page)
{
    if (page.firstChoiceRows <= 0)
        return {};
    const VariableDefinition *vars = page.variables;
    QStringList rows;
    for (int i = 1; i <= page.firstChoiceRows; ++i)
        rows << quoted(esc(vars[i].label));
    const QString last = rows.takeLast();
    const QString followers = rows.isEmpty() ? last : rows.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("<p>Choosing anything but %1 in %2 hides %3; choosing %1 shows them again.</p>\n")
        .arg(quoted(esc(vars[0].options->ItemAt(0).label)), quoted(esc(vars[0].label)), followers);
}

QString specialDescription(const CatalogEntry &entry)
{
    switch (entry.special) {
    case EntrySpecial::SaveChanges:
        // The time-out is divided by 100 with integer division, so a time-out of 500 is printed as
        // 5 seconds.
        return QStringLiteral("<p>The menu entry first asks %1. Then choose what to save and write it with "
                              "<b>Set Checked</b>; the switch has %2 seconds to answer.</p>\n")
            .arg(quoted(QStringLiteral("Are you sure?")))
            .arg(entry.timeout / 100);
    case EntrySpecial::Reboot:
        return QStringLiteral("<p>The menu entry asks %1, then restarts the switch with a warm start. It opens no "
                              "window.</p>\n")
            .arg(quoted(QStringLiteral("Are you sure?")));
    case EntrySpecial::None:
    case EntrySpecial::RmonEntries:
    case EntrySpecial::Help:
        break;
    }
    return {};
}

// Title puts " : " between the caption and the address, while Prefix puts the address straight
// after the caption. None and Own give no caption line.
QString captionLine(const CatalogEntry &entry)
{
    const QString address = QStringLiteral("<var>switch address</var>");
    switch (entry.captionKind) {
    case CaptionKind::Title:
        return QStringLiteral("<p class=\"caption\">Window caption: %1</p>\n")
            .arg(quoted(esc(entry.caption) + QStringLiteral(" : ") + address));
    case CaptionKind::Prefix:
        return QStringLiteral("<p class=\"caption\">Window caption: %1</p>\n")
            .arg(quoted(esc(entry.caption) + address));
    case CaptionKind::None:
    case CaptionKind::Own:
        break;
    }
    return {};
}

QString siblingDescription(const CatalogEntry &entry)
{
    const QString viewSwitch = QString::fromLatin1(entry.viewSwitch);
    const int cut = viewSwitch.indexOf(QLatin1Char('_'));
    // The view switch is cut at its first underscore. The text from the third character up to the
    // underscore, plus ".EXE", names the program, and the rest names the view; for example
    // "/sPORTS_Stats" gives "PORTS.EXE" and the view "Stats".
    const QString program = viewSwitch.mid(2, cut - 2) + QStringLiteral(".EXE");
    const QString view = viewSwitch.mid(cut + 1);
    return QStringLiteral("<p>Where the MIB program <b>%1</b> of the product family is installed in the console's "
                          "own directory, the entry starts it at its view %2 (switch <code>%3</code>). The console "
                          "passes on the switch address and its SNMP credentials: the communities for SNMPv1 and "
                          "SNMPv2c, the user parameters for SNMPv3. The program runs on its own; the console does "
                          "not wait for it, and says so when the program cannot be started.</p>\n"
                          "<p>Without the program, the console opens its own view of the same objects, described "
                          "below, with the console's SNMP session.</p>\n")
        .arg(esc(program), quoted(esc(view)), esc(viewSwitch));
}

// "“A” + “B”" of the labels of a sum of counters.
QString sumText(const CatalogPage &page, const TrafficLine::Sum &sum)
{
    QStringList labels;
    // Negative indices are skipped, so a sum with no valid counter yields empty text, which
    // lineText drops.
    for (int var : sum.vars)
        if (var >= 0)
            labels << quoted(esc(page.variables[var].label));
    return labels.join(QStringLiteral(" + "));
}

QString lineText(const CatalogPage &page, const TrafficLine &line)
{
    QStringList sums;
    for (const TrafficLine::Sum &sum : line.sums)
        if (const QString text = sumText(page, sum); !text.isEmpty())
            sums << text;
    // A line's sums are alternatives, joined by "; where the switch lacks one of them, ", so two
    // sums read "“A” + “B”; where the switch lacks one of them, “C”".
    return QStringLiteral("<li>%1: %2</li>\n")
        .arg(quoted(esc(line.caption)), sums.join(QStringLiteral("; where the switch lacks one of them, ")));
}

QString countersDescription(const CatalogEntry &entry)
{
    if (!entry.counters)
        return {};
    // The rate and auto-refresh paragraph is written once per entry. The paragraph on 64-bit
    // counters and the chart list follow for each page that has wide counters or a traffic chart.
    QString text = QStringLiteral(
        "<p>Beside each counter the view shows its rate per second between the last two reads; a 32-bit counter "
        "that wrapped is counted on. <b>Auto Refresh</b> reads the view again every 2, 5 or 10 seconds while it "
        "is shown; it is off when the window opens.</p>\n");
    for (const CatalogPage &page : entry.pages) {
        QStringList wide;
        for (const WideCounter &counter : page.wideCounters)
            if (counter.narrow >= 0)
                wide << QStringLiteral("%1 from %2").arg(quoted(esc(page.variables[counter.narrow].label)),
                                                         quoted(esc(page.variables[counter.wide].label)));
        if (!wide.isEmpty())
            text += QStringLiteral("<p>Where the switch has the 64-bit counters, which do not wrap between two "
                                   "reads, the rates come from them: %1.</p>\n")
                        .arg(wide.join(QStringLiteral(", ")));
        // A page without a chart still gets its 64-bit paragraph above; only the chart part is
        // skipped.
        if (!page.traffic.present())
            continue;
        QString lines;
        for (const TrafficLine &line : page.traffic.lines)
            if (line.caption)
                lines += lineText(page, line);
        text += QStringLiteral("<p>Below the table a chart draws the selected row's traffic over the last five "
                               "minutes: octets against the left axis, packets against the right one. Select a row "
                               "to chart it; it stays selected across reads. Each line is the sum of the rates "
                               "of the counters the switch has; a line none of whose sums the switch has is not "
                               "drawn.</p>\n<ul>\n%1</ul>\n")
                    .arg(lines);
    }
    return text;
}

// The window of an entry or a built-in view: its pages and objects.
QString windowDescription(const CatalogEntry &entry)
{
    QString body;
    const int pages = entry.pageCount();
    // A Pages entry names its tabs and then gives each tab its own section. Editor and Table
    // entries describe page 0 only. An Action lists what it runs and the objects of page 0;
    // hasPage lets an action through only when it has pages. Dedicated and Sibling entries are
    // described by entryPage instead.
    switch (entry.kind) {
    case EntryKind::Pages: {
        QStringList tabs;
        for (int i = 0; i < pages; ++i)
            tabs << quoted(esc(entry.pages[size_t(i)].tab));
        body += QStringLiteral("<p>The window has %1 tabs: %2. A tab is read from the switch when it is shown.</p>\n")
                    .arg(pages)
                    .arg(tabs.join(QStringLiteral(", ")));
        body += countersDescription(entry) + statusNote();
        for (int i = 0; i < pages; ++i) {
            body += QStringLiteral("<h2>%1</h2>\n").arg(esc(entry.pages[size_t(i)].tab));
            body += pageDescription(entry, entry.pages[size_t(i)]) + objectsTable(entry, i);
        }
        break;
    }
    case EntryKind::Editor:
    case EntryKind::Table:
        body += pageDescription(entry, entry.pages[0]) + firstChoiceDescription(entry.pages[0])
                + specialDescription(entry) + countersDescription(entry) + statusNote();
        body += QStringLiteral("<h2>Objects</h2>\n") + objectsTable(entry, 0);
        break;
    case EntryKind::Action:
        body += specialDescription(entry);
        body += QStringLiteral("<h2>Objects</h2>\n") + objectsTable(entry, 0);
        break;
    case EntryKind::Dedicated:
    case EntryKind::Sibling:
        break;
    }
    return body;
}

// The objects of the variable tables a window reads and writes (null entries
// left out).
QString tablesDescription(std::span<const VariableTable *const> tables)
{
    QString html;
    for (const VariableTable *table : tables) {
        if (!table)
            continue;
        // A key count of 1 names the key object, a larger count names how many objects form the
        // key, and 0 describes the table as single objects.
        html += table->keyCount > 0
                    ? QStringLiteral("<p>A table, one row per %1.</p>\n")
                          .arg(table->keyCount == 1 ? quoted(esc(table->definitions[0].label))
                                                    : QStringLiteral("combination of its first %1 objects")
                                                          .arg(table->keyCount))
                    : QStringLiteral("<p>Single objects.</p>\n");
        html += objectsTable(table->definitions);
    }
    // The heading is added only when at least one table was non-null.
    return html.isEmpty() ? html : QStringLiteral("<h2>Objects</h2>\n") + html;
}

// A window of its own: what its guide says, then the objects of its tables.
QString guideDescription(const WindowGuide &guide, std::span<const VariableTable *const> tables)
{
    const QString objects = tablesDescription(tables);
    QString body = QStringLiteral("<p>%1</p>\n").arg(esc(QString::fromUtf8(guide.shows)));
    body += QStringLiteral("<h2>Controls</h2>\n") +
            itemsTable(QStringLiteral("Control"), QStringLiteral("What it does"), guide.controls);
    // The Messages heading appears when the guide has messages or the window has objects; in the
    // second case it carries the status note.
    if (!guide.messages.empty() || !objects.isEmpty())
        body += QStringLiteral("<h2>Messages</h2>\n");
    if (!guide.messages.empty())
        body += itemsTable(QStringLiteral("Message"), QStringLiteral("What it means"), guide.messages);
    if (!objects.isEmpty())
        body += statusNote();
    return body + objects;
}

QString entryPage(const CatalogEntry &entry)
{
    const QString name = entryName(entry);
    const QStringList path = menuPath(entry.component);
    // The navigation line is the Contents link followed by the menu captions, separated by "›".
    QString body = QStringLiteral("<nav><a href=\"index.html\">Contents</a>");
    for (const QString &menu : path)
        body += QStringLiteral(" \u203a ") + esc(menu);
    body += QStringLiteral("</nav>\n<h1>%1</h1>\n").arg(esc(name));
    body += captionLine(entry);

    switch (entry.kind) {
    case EntryKind::Sibling:
        body += siblingDescription(entry);
        // A sibling entry's page also describes the built-in view found under the same view
        // switch, when the catalog has one.
        if (const CatalogEntry *view = FindMibView(entry.viewSwitch))
            body += QStringLiteral("<h2>The console's own view</h2>\n") + captionLine(*view) + windowDescription(*view);
        break;
    case EntryKind::Dedicated:
        if (entry.modeless)
            body += QStringLiteral("<p>The window stays open beside the main window.</p>\n");
        // A dedicated window without a guide gets only its heading, caption line and, if it is
        // modeless, the note above.
        if (const WindowGuide *guide = FindWindowGuide(entry.windowClass))
            body += guideDescription(*guide, entry.windowTables);
        break;
    default:
        body += windowDescription(entry);
        break;
    }

    // The title adds the menu path in parentheses, so entries with the same caption under
    // different menus get different titles.
    QString title = name;
    if (!path.isEmpty())
        title += QStringLiteral(" (%1)").arg(path.join(QStringLiteral(" \u203a ")));
    return document(title + QStringLiteral(" \u2014 ") + Product + QStringLiteral(" console help"), body);
}

// The reachable entries under a menu as a nested list.
QString menuList(const char *parent)
{
    QString items;
    for (const MenuEntry &m : MainMenuEntries()) {
        // Builds the list recursively, one level per call, from every menu entry whose parent
        // equals the given name. Separators and unreachable entries are skipped. An item becomes a
        // link only when a catalog entry with a page stands behind it. A menu with no children
        // gives an empty string, so leaf items get no empty nested list.
        if (std::string_view(m.parent) != parent || m.has(MenuEntry::Separator) || !IsReachable(m))
            continue;
        const QString sub = menuList(m.name);
        const CatalogEntry *entry = FindCatalogEntry(m.name);
        QString item;
        if (entry && hasPage(*entry))
            item = QStringLiteral("<a href=\"%1\">%2</a>").arg(pageFileName(*entry), esc(menuCaption(m)));
        else
            item = esc(menuCaption(m));
        if (entry && entry->special == EntrySpecial::Help)
            item += QStringLiteral(" \u2014 opens this help");
        items += QStringLiteral("<li>%1%2</li>\n").arg(item, sub.isEmpty() ? QString() : QStringLiteral("\n") + sub);
    }
    return items.isEmpty() ? QString() : QStringLiteral("<ul class=\"menu\">\n%1</ul>\n").arg(items);
}

QString menuNote(const MenuEntry &menu)
{
    // The SNMPv3 note is checked first, so a menu that has both marks gets only that note.
    if (menu.has(MenuEntry::SnmpV3Only))
        return QStringLiteral("<p>Available only when the console speaks SNMPv3.</p>\n");
    const CatalogEntry *entry = FindCatalogEntry(menu.name);
    if (entry && entry->special == EntrySpecial::RmonEntries)
        return QStringLiteral("<p>Opening this menu reads the switch's RMON state; the statistics views are "
                              "available only while RMON is enabled.</p>\n");
    return {};
}

struct SwitchHelp {
    // The command-line switch as typed, such as "/I".
    const char *name;
    // What follows the switch, as the help page words it.
    const char *value;
    // True when the switch is taken only after SNMPv3 is chosen; the table prints it as "SNMPv3
    // only" or "always".
    bool snmpV3Only;
};

// One row of the command-line table for each entry, in this order.
const SwitchHelp Switches[] = {
    {"/I", "address of the switch", false},
    {"/R", "read community", false},
    {"/W", "write community", false},
    {"/v", "SNMP version: 0 = SNMPv1, 1 = SNMPv2c, 3 = SNMPv3", false},
    {"/t", "UDP port of the switch's agent (default 161)", true},
    {"/c", "context name", true},
    {"/d", "context engine ID", true},
    {"/m", "security model: 1 = SNMPv1, 2 = SNMPv2c, 3 = user-based security model", true},
    {"/l", "security level: 1 = noAuthNoPriv, 2 = authNoPriv, 3 = authPriv", true},
    {"/n", "security name (user name)", true},
    {"/A", "authentication password", true},
    {"/P", "privacy password", true},
    {"/a", "authentication protocol: 1 = none, 2 = HMAC-MD5, 3 = HMAC-SHA (4 to 7: HMAC-SHA-224 to -512)", true},
    {"/p", "privacy protocol: 1 = none, 2 = DES, 3 = AES-128, 4 = AES-192, 5 = AES-256, 6 = AES-192 and 7 = AES-256 with the key extended by localizing it again", true},
};

// Pages link to the front panel page by this name, and HelpFiles writes the page under it, so the
// two agree.
const QString FrontPanelPage = QString::fromLatin1(FrontPanelHelpTopic) + QStringLiteral(".html");

QString contentsLink()
{
    return QStringLiteral("<nav><a href=\"index.html\">Contents</a></nav>\n");
}

QString frontPanelPage()
{
    QString body = contentsLink() + QStringLiteral("<h1>The front panel</h1>\n");
    body += QStringLiteral(
        "<p>The main window shows the switch's front with its LEDs: power and console, two for each of the ports 1 "
        "to 8, and two each for the gigabit port 9 and the fibre port 10. The console reads them from the switch "
        "every 3 seconds and shows each LED in the colour the switch reports (green, blue, red or white; dark when "
        "off); an LED the switch reports as blinking flashes for a moment after each read. Port 9's LEDs follow its "
        "speed as read when the window opened; while port 9 had no link then, they stay white.</p>\n"
        "<p>When a read fails, every LED goes dark and the status bar below the front says why, for example that the "
        "switch did not answer (<a href=\"%1\">Status lines</a>); the LEDs light again with the next good read.</p>\n"
        "<p>A click on a port selects it; a click on the picture releases it. A double-click on a port opens its "
        "%2 window.</p>\n")
                .arg(StatusPage, quoted(QStringLiteral("Port Control")));
    body += QStringLiteral("<h2>Port Control</h2>\n<p class=\"caption\">Window caption: %1</p>\n")
                .arg(quoted(QStringLiteral("Port Control : <var>switch address</var>")));
    body += QStringLiteral(
        "<p>One row per setting of the port that was double-clicked. <b>Refresh</b> reads them from the switch; "
        "tick the rows to change and press <b>Set Checked</b> to write them. Read-only rows are grey. The "
        "%1 entry of the menu shows the same objects for every port.</p>\n")
                .arg(quoted(QStringLiteral("Port Control Table")));
    // The objects table here lists PortControl1Vars without input formats, since no catalog entry
    // supplies any for it.
    body += statusNote() + QStringLiteral("<h2>Objects</h2>\n") + objectsTable(PortControl1Vars);
    return document(QStringLiteral("The front panel \u2014 ") + Product + QStringLiteral(" console help"), body);
}

// What a status message means, by the message table it comes from.
struct StatusMeaning {
    // The message table the text comes from.
    const MessageTable *table;
    // The message's position in that table.
    int index;
    // The explanation printed beside the message.
    const char *meaning;
};

// The rows appear on the status page in this order; each row shows the message text looked up by
// its table and index.
const StatusMeaning StatusMeanings[] = {
    {&EngineErrorMessages, 4,
     "No answer came within the time-out, after the retries: the switch is off or cannot be reached, its address "
     "or UDP port is wrong, or it does not accept the community or the SNMPv3 user, since an agent drops such "
     "requests without an answer. Under SNMPv3 with privacy a second line says that a wrong privacy pass phrase "
     "or privacy protocol looks the same: the switch cannot decrypt the request."},
    {&PduErrorMessages, 0, "The answer would not fit into one SNMP message."},
    {&PduErrorMessages, 1, "The switch does not have the object, or (SNMPv1) refuses to write it."},
    {&PduErrorMessages, 2, "The switch refused the value written (SNMPv1)."},
    {&PduErrorMessages, 3, "The object cannot be written (SNMPv1)."},
    {&PduErrorMessages, 4, "The switch failed for a reason of its own."},
    {&PduErrorMessages, 5, "The community or user may not reach the object: its view does not hold it."},
    {&PduErrorMessages, 6, "The value written has a type the object does not take."},
    {&PduErrorMessages, 7, "The value written is too long or too short for the object."},
    {&PduErrorMessages, 8, "The value written is not encoded as the object needs."},
    {&PduErrorMessages, 9, "The switch does not take that value, for example one outside the object's range."},
    {&PduErrorMessages, 10, "The object or row does not exist and cannot be created."},
    {&PduErrorMessages, 11, "The value cannot be taken now, given the switch's other settings."},
    {&PduErrorMessages, 12, "The switch lacks the resources to take the value, for example a full table."},
    {&PduErrorMessages, 13, "The switch could not apply the write; nothing was changed."},
    {&PduErrorMessages, 14,
     "The switch could not apply the write and could not undo all of it: read the window again to see what holds."},
    {&PduErrorMessages, 15, "The community or user may not perform the operation."},
    {&PduErrorMessages, 16, "The object cannot be written, or the row cannot be created this way."},
    {&PduErrorMessages, 17, "The row cannot be created with that index now."},
    {&UsmErrorMessages, 2, "The SNMPv3 user does not have the security level asked for."},
    {&UsmErrorMessages, 3, "The switch has no SNMPv3 user of that name."},
    {&UsmErrorMessages, 5, "The switch could not decrypt the request: the privacy pass phrase or protocol is wrong."},
    {&UsmErrorMessages, 7, "The authentication pass phrase or protocol is wrong."},
    {&UsmErrorMessages, 9, "The switch did not take its own engine ID in the request; the console asks once more."},
    {&UsmErrorMessages, 10,
     "The request's engine time lay outside the switch's time window; the console takes the switch's time and asks "
     "once more."},
    {&EngineErrorMessages, 10,
     "The switch's answer did not fit the request (varbinds missing or added, an unknown error status); the read "
     "or write ends there."},
    {&LayerMessages, 9, "The switch address is neither an IPv4 address nor a host name that resolves."},
};

QString statusPage()
{
    // Builds a quoted sample of a status line: the template with " Request:[VARLIST]" removed is
    // escaped first, and only then are its placeholders replaced by <var> markup, so that markup
    // is not escaped.
    const auto form = [](int kind) {
        QString line = StatusTemplates.At(kind);
        line.remove(QStringLiteral(" Request:[VARLIST]"));
        return quoted(esc(line)
                          .replace(QStringLiteral("[ERROR]"), QStringLiteral("<var>outcome</var>"))
                          .replace(QStringLiteral("[TIME]"), QStringLiteral("<var>time</var>")));
    };
    QString body = contentsLink() + QStringLiteral("<h1>Status lines</h1>\n");
    body += QStringLiteral(
        "<p>Every read ends with a status line %1 and every write with %2, in the window's message box or status "
        "bar. The outcome is %3 when the switch answered as asked; otherwise it is one of the messages below.</p>\n")
                .arg(form(0), form(1), quoted(esc(LayerMessages.At(0))));
    QString rows;
    // Each message text is taken from its table at run time, so the page shows the wording the
    // console prints.
    for (const StatusMeaning &m : StatusMeanings)
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(esc(m.table->At(m.index)), esc(m.meaning));
    body += QStringLiteral("<table>\n<thead><tr><th>Message</th><th>What it means</th></tr></thead>\n<tbody>\n%1"
                           "</tbody>\n</table>\n")
                .arg(rows);
    body += QStringLiteral("<p>After a time-out under SNMPv3 with privacy the second line reads %1.</p>\n")
                .arg(quoted(esc(PrivacyTimeoutHint)));
    return document(QStringLiteral("Status lines \u2014 ") + Product + QStringLiteral(" console help"), body);
}

// The console's own menu, on the row below the switch's menus.
QString snapshotSection()
{
    return QStringLiteral(
        "<h3>Snapshot</h3>\n"
        "<p>The console's own menu, on a row below the switch's menus. A snapshot is a text file that keeps "
        "every setting the windows above can write: each read-write object, and every row of every table with "
        "read-write columns, with the columns needed to make the row again. The Access column of each window's "
        "objects says what a snapshot leaves out:</p>\n"
        "<ul>\n"
        "<li><i>action</i>: a write makes the switch act (reboot, save, clear, send a test mail); never saved "
        "and never written back;</li>\n"
        "<li><i>changes by itself</i>: saved, but never compared, so that a switch compared with the snapshot "
        "just taken of it shows no difference;</li>\n"
        "<li><i>not read back</i>: key changes and secrets that read as empty; not saved, and named in the "
        "snapshot's header.</li>\n"
        "</ul>\n"
        "<ul class=\"menu\">\n"
        "<li>Save Configuration Snapshot... \u2014 reads the switch into a snapshot file; a read that fails "
        "writes no file.</li>\n"
        "<li>Compare with Snapshot... \u2014 compares a snapshot with the switch (or, with two files chosen, "
        "two snapshots) and lists the differences under the windows that show them: changed values, rows on "
        "one side only, objects one side lacks. The filter narrows the list; <b>Copy</b> and <b>Ctrl+C</b> "
        "copy it as text.</li>\n"
        "<li>Restore from Snapshot... \u2014 the same list with check boxes: the ticked differences are "
        "written back after a preview of every set request, one request after the other with a progress bar "
        "and <b>Cancel</b>. The first request the switch refuses ends the restore, which then says what was "
        "written and what was not, reads the switch again and shows what still differs. Missing rows are made "
        "as their table's status column says (\u201ccreateAndGo\u201d, or \u201ccreateAndWait\u201d and "
        "\u201cactive\u201d; RMON's \u201ccreateRequest\u201d and \u201cvalid\u201d); a row the snapshot "
        "lacks is removed only when it is ticked.</li>\n"
        "</ul>\n"
        "<p>The command-line tool <code>qsr7110f-config</code> does the same without a display, for scheduled "
        "backups: <code>qsr7110f-config snapshot -o FILE /I10.90.90.90 /Rpublic /Wprivate</code>, "
        "<code>qsr7110f-config diff FILE [FILE2 | SWITCHES]</code> and "
        "<code>qsr7110f-config restore FILE [--dry-run] SWITCHES</code>.</p>\n");
}

QString indexPage()
{
    // Builds the contents page: an introduction, the command-line switches, the windows, one
    // section per top-level menu with its reachable entries, and the snapshot menu at the end.
    QString body = QStringLiteral("<h1>%1 Management Console</h1>\n").arg(Product);
    body += QStringLiteral(
        "<p>The console manages one Talvara %1 switch over SNMP (SNMPv1, SNMPv2c, or SNMPv3 with user-based "
        "security). Its main window shows the switch's front with live port LEDs, read every 3 seconds; a double-click "
        "on a port opens that port's control window. The menus open the windows that read and change the switch's "
        "configuration and show its tables and statistics. The console keeps no data of its own: all "
        "configuration lives in the switch, and every window reads it afresh when it opens.</p>\n")
                .arg(Product);

    body += QStringLiteral("<h2>Starting the console</h2>\n");
    body += QStringLiteral(
        "<p>The network management host application starts the console for one switch and passes the switch's "
        "address and SNMP credentials on the command line. Each parameter is one word: the switch directly "
        "followed by its value, with no blank between. Switches are case-sensitive. Without any parameter the "
        "console shows %1 and ends.</p>\n"
        "<pre>qsr7110f-console /I10.90.90.90 /Rpublic /Wprivate /v1\n"
        "qsr7110f-console /I10.90.90.90 /v3 /m3 /l3 /nadmin /a2 /Aauth-secret /p2 /Ppriv-secret</pre>\n")
                .arg(quoted(QStringLiteral("No parameter input")));
    body += QStringLiteral("<table>\n<thead><tr><th>Switch</th><th>Value</th><th>Taken</th></tr></thead>\n<tbody>\n");
    // One row per entry of Switches, in table order.
    for (const SwitchHelp &s : Switches)
        body += QStringLiteral("<tr><td><code>%1</code></td><td>%2</td><td>%3</td></tr>\n")
                    .arg(esc(s.name), esc(s.value),
                         s.snmpV3Only ? QStringLiteral("SNMPv3 only") : QStringLiteral("always"));
    body += QStringLiteral("</tbody>\n</table>\n");
    body += QStringLiteral(
        "<p>Switches marked <i>SNMPv3 only</i> are taken only once SNMPv3 is chosen, by <code>/v3</code> before "
        "them or by the device file. The device file <code><var>address</var>.cfg</code>, section "
        "<code>[Program Information]</code>, kept by the host application, holds the port, the SNMP version and "
        "the SNMPv3 parameters under the keys AgentPort, Version, ContextName, ContextEngineID, SecurityModel, "
        "SecurityLevel, SecurityName, AuthProtocol, PrivProtocol, AuthPassword and PrivPassword; there security "
        "level and protocols count from 0. AgentPort, Version, SecurityModel, SecurityLevel, AuthProtocol and "
        "PrivProtocol must be present and whole numbers (0 for a level or protocol not given): a device file "
        "without one of them stops the start with an error. It is read again for every parameter other than <code>/I</code>, just before that parameter "
        "is taken, so a switch on the command line overrides the file's value.</p>\n"
        "<p>Tables are read one row per request. With <code>BulkWalk=1</code> in the device file, or in the "
        "section <code>SOFTWARE\\Talvara\\Modules\\QSR7110F</code> of the settings store, SNMPv2c and SNMPv3 "
        "switches are asked for many rows at once (GETBULK), with the same rows as a result; a switch that "
        "cannot answer so is read row by row again.</p>\n");

    body += QStringLiteral("<h2>Windows</h2>\n");
    body += QStringLiteral(
        "<p>The main window shows <a href=\"%1\">the front panel</a> over a status bar. <b>F1</b> in any window "
        "opens this help at that window's page; <b>Escape</b> closes the console's own help window. Each window "
        "opens where it was last for this switch, with its size, within the screen it opens on; a window whose "
        "content does not fit the screen gets scroll bars. What the messages of reads and writes mean is under "
        "<a href=\"%2\">Status lines</a>.</p>\n")
                .arg(FrontPanelPage, StatusPage);

    body += QStringLiteral("<h2>Menus</h2>\n");
    for (const MenuEntry &m : MainMenuEntries()) {
        // Only entries with an empty parent string are treated as top-level menus; each gets a
        // heading, its note and the nested list of its entries.
        if (*m.parent || !IsReachable(m))
            continue;
        body += QStringLiteral("<h3>%1</h3>\n").arg(esc(menuCaption(m)));
        body += menuNote(m) + menuList(m.name);
    }
    body += snapshotSection();
    return document(Product + QStringLiteral(" console help"), body);
}

} // namespace

// A std::map keeps the files sorted by name and each name once, so an entry whose page name
// matches an earlier file replaces it. The style sheet is stored as its bytes, and the pages are
// encoded as UTF-8.
std::map<QString, QByteArray> HelpFiles()
{
    std::map<QString, QByteArray> files;
    files[QStringLiteral("style.css")] = StyleSheet;
    files[QString::fromLatin1(ContentsTopic) + QStringLiteral(".html")] = indexPage().toUtf8();
    files[FrontPanelPage] = frontPanelPage().toUtf8();
    files[StatusPage] = statusPage().toUtf8();
    for (const CatalogEntry &entry : FeatureCatalog())
        if (hasPage(entry))
            files[pageFileName(entry)] = entryPage(entry).toUtf8();
    return files;
}

QString WriteHelp(const QString &directory)
{
    // The result is an empty string on success and a message on the first failure; files written
    // before that failure stay on disk.
    if (!QDir().mkpath(directory))
        return QStringLiteral("cannot create %1").arg(directory);
    const QDir dir(directory);
    for (const auto &[name, content] : HelpFiles()) {
        QFile file(dir.filePath(name));
        // Truncate drops any longer earlier contents, and flush passes the data on at once, so a
        // write error shows up here and ends the loop with that file's error.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()
            || !file.flush())
            return QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    }
    return {};
}

} // namespace qsr
