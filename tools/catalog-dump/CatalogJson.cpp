/*
 * Turns catalog entries into JSON objects. EntryToJson writes an entry's own fields, then one
 * object per page through pageToJson, which hands the page's variables to VariablesToJson, and the
 * size, format and time-out settings through adjustmentsToJson. EntriesToJson keeps the entries in
 * their given order. Enum values become fixed names through the switch helpers. A null name, a
 * zero number, a false flag or an empty array is mostly left out, so that settings an entry does
 * not have do not appear; kind, page, listKind, keyCount and variables are always written.
 */
#include "catalog-dump/CatalogJson.h"

#include "catalog-dump/VariableJson.h"

namespace qsr {

namespace {

// An enum value outside the listed cases comes out as "?" rather than as no text.
const char *kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Editor: return "editor";
    case EntryKind::Table: return "table";
    case EntryKind::Pages: return "pages";
    case EntryKind::Dedicated: return "dedicated";
    case EntryKind::Sibling: return "sibling";
    case EntryKind::Action: return "action";
    }
    return "?";
}

// None maps to null, so putText leaves the captionKind key out instead of writing an empty name.
const char *captionKindName(CaptionKind kind)
{
    switch (kind) {
    case CaptionKind::None: return nullptr;
    case CaptionKind::Title: return "title";
    case CaptionKind::Prefix: return "prefix";
    case CaptionKind::Own: return "own";
    }
    return "?";
}

const char *specialName(EntrySpecial special)
{
    switch (special) {
    case EntrySpecial::None: return nullptr;
    case EntrySpecial::SaveChanges: return "saveChanges";
    case EntrySpecial::Reboot: return "reboot";
    case EntrySpecial::RmonEntries: return "rmonEntries";
    case EntrySpecial::Help: return "help";
    }
    return "?";
}

const char *ownerName(WindowOwner owner)
{
    switch (owner) {
    case WindowOwner::None: return nullptr;
    case WindowOwner::MainWindow: return "mainWindow";
    case WindowOwner::Application: return "application";
    }
    return "?";
}

// Only a null pointer is skipped; a non-null string is written even when it has no characters.
void putText(QJsonObject &object, const char *key, const char *text)
{
    if (text)
        object[QLatin1String(key)] = QString::fromLatin1(text);
}

// Zero stands for "not set" here, so a setting whose real value is zero cannot be written and is
// left out.
void putNumber(QJsonObject &object, const char *key, int number)
{
    if (number)
        object[QLatin1String(key)] = number;
}

QJsonObject pageToJson(const CatalogPage &page)
{
    QJsonObject p;
    putText(p, "tab", page.tab);
    // The table flag alone picks the page kind, so every page is either "table" or "editor".
    p[QStringLiteral("page")] = page.table ? QStringLiteral("table") : QStringLiteral("editor");
    putText(p, "variableTable", page.tableName);
    p[QStringLiteral("listKind")] = ListKindName(page.listKind);
    // keyCount is written even when it is 0, unlike the optional numbers below.
    p[QStringLiteral("keyCount")] = page.keyCount;
    // The status object appears only when an add or a delete status is set; once it appears it
    // always carries var, and add or delete only where set.
    if (page.addStatus || page.deleteStatus) {
        QJsonObject status;
        status[QStringLiteral("var")] = page.statusVar;
        putText(status, "add", page.addStatus);
        putText(status, "delete", page.deleteStatus);
        p[QStringLiteral("status")] = status;
    }
    putNumber(p, "editorWidth", page.editorWidth);
    putNumber(p, "firstChoiceRows", page.firstChoiceRows);
    if (page.traffic.present()) {
        QJsonObject chart;
        putText(chart, "title", page.traffic.title);
        chart[QStringLiteral("labelVar")] = page.traffic.labelVar;
        QJsonArray lines;
        for (const TrafficLine &line : page.traffic.lines) {
            // A line without a caption is skipped entirely, together with its sums.
            if (!line.caption)
                continue;
            QJsonObject l;
            putText(l, "caption", line.caption);
            l[QStringLiteral("axis")] = line.packets ? QStringLiteral("packets") : QStringLiteral("octets");
            QJsonArray sums;
            for (const TrafficLine::Sum &sum : line.sums) {
                QJsonArray vars;
                // Negative indices are left out, and a sum left with none is dropped: a sum of {3,
                // -1} becomes [3], and a sum of {-1, -1} adds nothing to sums.
                for (int var : sum.vars)
                    if (var >= 0)
                        vars.append(var);
                if (!vars.isEmpty())
                    sums.append(vars);
            }
            l[QStringLiteral("sums")] = sums;
            lines.append(l);
        }
        chart[QStringLiteral("lines")] = lines;
        p[QStringLiteral("traffic")] = chart;
    }
    QJsonArray wide;
    // Only pairs whose narrow index is not negative are written; the wide index is copied as it
    // is.
    for (const WideCounter &counter : page.wideCounters)
        if (counter.narrow >= 0)
            wide.append(QJsonObject{{QStringLiteral("narrow"), counter.narrow}, {QStringLiteral("wide"), counter.wide}});
    if (!wide.isEmpty())
        p[QStringLiteral("wideCounters")] = wide;
    p[QStringLiteral("variables")] = VariablesToJson(page.variables);
    return p;
}

QJsonObject adjustmentsToJson(const CatalogEntry &entry)
{
    QJsonObject a;
    putNumber(a, "width", entry.width);
    putNumber(a, "height", entry.height);
    putNumber(a, "widthPlus", entry.widthPlus);
    QJsonArray formats;
    for (const VarFormat &f : entry.formats) {
        // A format with a negative page is skipped, so formats is written only when at least one
        // format has a page of 0 or more.
        if (f.page < 0)
            continue;
        QJsonObject format;
        format[QStringLiteral("page")] = f.page;
        format[QStringLiteral("var")] = f.var;
        putText(format, "format", f.format);
        formats.append(format);
    }
    if (!formats.isEmpty())
        a[QStringLiteral("formats")] = formats;
    if (entry.hideEditButton)
        a[QStringLiteral("hideEditButton")] = true;
    putNumber(a, "timeout", entry.timeout);
    return a;
}

} // namespace

// A kind outside the four names comes out as its number, so 7 gives "7".
QString ListKindName(uint8_t kind)
{
    switch (kind) {
    case SVT_SV: return QStringLiteral("SVT_SV");
    case MVT_SV: return QStringLiteral("MVT_SV");
    case MVT_FMV: return QStringLiteral("MVT_FMV");
    case MVT_UMV: return QStringLiteral("MVT_UMV");
    }
    return QString::number(kind);
}

QJsonObject EntryToJson(const CatalogEntry &entry)
{
    QJsonObject e;
    putText(e, "component", entry.component);
    e[QStringLiteral("kind")] = QLatin1String(kindName(entry.kind));
    putText(e, "captionKind", captionKindName(entry.captionKind));
    putText(e, "caption", entry.caption);
    QJsonArray pages;
    // The loop runs to pageCount() rather than over the whole pages container, so only the first
    // pageCount() pages are written.
    for (int i = 0; i < entry.pageCount(); ++i)
        pages.append(pageToJson(entry.pages[size_t(i)]));
    if (!pages.isEmpty())
        e[QStringLiteral("pages")] = pages;
    const QJsonObject adjustments = adjustmentsToJson(entry);
    // The adjustments key is left out when none of its numbers, formats or flags is set.
    if (!adjustments.isEmpty())
        e[QStringLiteral("adjustments")] = adjustments;
    putText(e, "special", specialName(entry.special));
    putText(e, "windowClass", entry.windowClass);
    putText(e, "owner", ownerName(entry.owner));
    QJsonArray windowTables;
    // Null table pointers are skipped; each table that is present is written by its name only.
    for (const VariableTable *table : entry.windowTables)
        if (table)
            windowTables.append(QLatin1String(table->name));
    if (!windowTables.isEmpty())
        e[QStringLiteral("windowTables")] = windowTables;
    if (entry.modeless)
        e[QStringLiteral("modeless")] = true;
    putText(e, "viewSwitch", entry.viewSwitch);
    if (entry.counters)
        e[QStringLiteral("counters")] = true;
    return e;
}

QJsonArray EntriesToJson(std::span<const CatalogEntry> entries)
{
    QJsonArray array;
    for (const CatalogEntry &entry : entries)
        array.append(EntryToJson(entry));
    return array;
}

} // namespace qsr
