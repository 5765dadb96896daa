#include "help-gen/HelpWriter.h"

#include "catalog/MenuTree.h"
#include "catalog-dump/VariableJson.h"
#include "catalog/tables/FeatureCatalog.h"
#include "snmp/CodeNames.h"
#include "snmp/EditConstraintRule.h"
#include "snmp/KxOptionList.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

namespace qsr {

namespace {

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
    return QStringLiteral("\u201c%1\u201d").arg(text);
}

QString document(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n"
                          "%2</body>\n</html>\n")
        .arg(esc(title), body);
}

QString pageFileName(const CatalogEntry &entry)
{
    return QString::fromLatin1(entry.component) + QStringLiteral(".html");
}

// Every entry that opens a window or touches objects has a page of its own.
bool hasPage(const CatalogEntry &entry)
{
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

QString entryName(const CatalogEntry &entry)
{
    const MenuEntry *menu = FindMenuEntry(entry.component);
    return menu ? menuCaption(*menu) : QString::fromLatin1(entry.component);
}

QString accessText(uint32_t access)
{
    if (access & notaccess)
        return (access & implied) ? QStringLiteral("index (implied length)") : QStringLiteral("index");
    QString text = (access & readwrite) == readwrite ? QStringLiteral("read-write")
                   : (access & writeonly)            ? QStringLiteral("write-only")
                                                     : QStringLiteral("read-only");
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
    for (const VarFormat &f : entry.formats)
        if (f.page == page && f.var == var)
            return f.format;
    return nullptr;
}

// The objects of a variable table; inputFormat(i) names the input format of
// variable i, or null.
QString objectsTable(const VariableDefinition *variables, const std::function<const char *(int)> &inputFormat)
{
    QString html = QStringLiteral("<table>\n<thead><tr><th>Label</th><th>OID</th><th>Syntax</th><th>Access</th>"
                                  "<th>Values</th></tr></thead>\n<tbody>\n");
    const int n = DefinitionCount(variables);
    for (int i = 0; i < n; ++i) {
        const VariableDefinition &d = variables[i];
        QString values = optionsText(d.options);
        if (const char *format = inputFormat(i))
            values = QStringLiteral("Input: %1").arg(inputText(format));
        const QString oid = *d.oid ? esc(d.oid) : QStringLiteral("\u2014");
        html += QStringLiteral("<tr><td>%1</td><td class=\"oid\">%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(esc(d.label), oid, esc(CodeNames::SyntaxName(d.syntax)), accessText(d.access), values);
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

QString objectsTable(const CatalogEntry &entry, int pageIndex)
{
    return objectsTable(entry.pages[size_t(pageIndex)].variables,
                        [&](int var) { return inputFormat(entry, pageIndex, var); });
}

// The objects a dedicated window reads and writes.
QString windowObjects(const CatalogEntry &entry)
{
    QString html;
    for (const VariableTable *table : entry.windowTables)
        if (table)
            html += objectsTable(table->definitions, [](int) { return nullptr; });
    return html.isEmpty() ? html : QStringLiteral("<h2>Objects</h2>\n") + html;
}

bool hasWritableColumn(const CatalogPage &page)
{
    const int n = DefinitionCount(page.variables);
    for (int i = page.keyCount; i < n; ++i)
        if (page.variables[i].access & writeonly)
            return true;
    return false;
}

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

QString countersDescription(const CatalogEntry &entry)
{
    if (!entry.counters)
        return {};
    QString text = QStringLiteral(
        "<p>Beside each counter the view shows its rate per second between the last two reads; a 32-bit counter "
        "that wrapped is counted on. <b>Auto Refresh</b> reads the view again every 2, 5 or 10 seconds while it "
        "is shown; it is off when the window opens.</p>\n");
    for (const CatalogPage &page : entry.pages)
        if (page.traffic.present()) {
            QStringList lines;
            for (const TrafficLine &line : page.traffic.lines)
                if (line.caption)
                    lines << quoted(esc(line.caption));
            text += QStringLiteral("<p>Below the table a chart draws the selected row's traffic over the last five "
                                   "minutes (%1): octets against the left axis, packets against the right one. "
                                   "Select a row to chart it; it stays selected across reads.</p>\n")
                        .arg(lines.join(QStringLiteral(", ")));
        }
    return text;
}

// The window of an entry or a built-in view: its pages and objects.
QString windowDescription(const CatalogEntry &entry)
{
    QString body;
    const int pages = entry.pageCount();
    switch (entry.kind) {
    case EntryKind::Pages: {
        QStringList tabs;
        for (int i = 0; i < pages; ++i)
            tabs << quoted(esc(entry.pages[size_t(i)].tab));
        body += QStringLiteral("<p>The window has %1 tabs: %2. A tab is read from the switch when it is shown.</p>\n")
                    .arg(pages)
                    .arg(tabs.join(QStringLiteral(", ")));
        body += countersDescription(entry);
        for (int i = 0; i < pages; ++i) {
            body += QStringLiteral("<h2>%1</h2>\n").arg(esc(entry.pages[size_t(i)].tab));
            body += pageDescription(entry, entry.pages[size_t(i)]) + objectsTable(entry, i);
        }
        break;
    }
    case EntryKind::Editor:
    case EntryKind::Table:
        body += pageDescription(entry, entry.pages[0]) + firstChoiceDescription(entry.pages[0])
                + specialDescription(entry) + countersDescription(entry);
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

QString entryPage(const CatalogEntry &entry)
{
    const QString name = entryName(entry);
    const QStringList path = menuPath(entry.component);
    QString body = QStringLiteral("<nav><a href=\"index.html\">Contents</a>");
    for (const QString &menu : path)
        body += QStringLiteral(" \u203a ") + esc(menu);
    body += QStringLiteral("</nav>\n<h1>%1</h1>\n").arg(esc(name));
    body += captionLine(entry);

    switch (entry.kind) {
    case EntryKind::Sibling:
        body += siblingDescription(entry);
        if (const CatalogEntry *view = FindMibView(entry.viewSwitch))
            body += QStringLiteral("<h2>The console's own view</h2>\n") + captionLine(*view) + windowDescription(*view);
        break;
    case EntryKind::Dedicated:
        body += QStringLiteral("<p>A window with a layout and logic of its own.%1</p>\n")
                    .arg(entry.modeless ? QStringLiteral(" It stays open beside the main window.") : QString());
        body += windowObjects(entry);
        break;
    default:
        body += windowDescription(entry);
        break;
    }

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
    if (menu.has(MenuEntry::SnmpV3Only))
        return QStringLiteral("<p>Available only when the console speaks SNMPv3.</p>\n");
    const CatalogEntry *entry = FindCatalogEntry(menu.name);
    if (entry && entry->special == EntrySpecial::RmonEntries)
        return QStringLiteral("<p>Opening this menu reads the switch's RMON state; the statistics views are "
                              "available only while RMON is enabled.</p>\n");
    return {};
}

struct SwitchHelp {
    const char *name;
    const char *value;
    bool snmpV3Only;
};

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

    body += QStringLiteral("<h2>Menus</h2>\n");
    for (const MenuEntry &m : MainMenuEntries()) {
        if (*m.parent || !IsReachable(m))
            continue;
        body += QStringLiteral("<h3>%1</h3>\n").arg(esc(menuCaption(m)));
        body += menuNote(m) + menuList(m.name);
    }
    body += snapshotSection();
    return document(Product + QStringLiteral(" console help"), body);
}

} // namespace

std::map<QString, QByteArray> HelpFiles()
{
    std::map<QString, QByteArray> files;
    files[QStringLiteral("style.css")] = StyleSheet;
    files[QStringLiteral("index.html")] = indexPage().toUtf8();
    for (const CatalogEntry &entry : FeatureCatalog())
        if (hasPage(entry))
            files[pageFileName(entry)] = entryPage(entry).toUtf8();
    return files;
}

QString WriteHelp(const QString &directory)
{
    if (!QDir().mkpath(directory))
        return QStringLiteral("cannot create %1").arg(directory);
    const QDir dir(directory);
    for (const auto &[name, content] : HelpFiles()) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()
            || !file.flush())
            return QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
    }
    return {};
}

} // namespace qsr
