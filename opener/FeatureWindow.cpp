/*
 * Turns a catalog entry into a window. Build creates a TConfigForm and adds one editor or table
 * page per catalog page, each with its own request binding, range formats and, if asked, a counter
 * watch. It then applies the entry's extra variable formats and size. Create chooses between Build
 * and the dedicated-window registry, and Open runs the result modally and frees it. Caption joins
 * the entry's caption to the agent address text kept since construction.
 */
#include "opener/FeatureWindow.h"

#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "configwin/TCounterWatch.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "features/DedicatedWindows.h"
#include "catalog/tables/ValueRanges.h"
#include "placement/WindowTopic.h"

#include <QPointer>

namespace qsr {

namespace {

// A page with no traffic section gives no chart. Lines without a caption are dropped. Negative
// variable indices are filtered out of each sum, and a sum left empty is dropped, but a captioned
// line stays even with no sums. Example: sums {3,-1} and {-1} become the single sum {3}.
std::optional<TCounterWatch::Chart> chartOf(const TrafficChart &traffic)
{
    if (!traffic.present())
        return std::nullopt;
    TCounterWatch::Chart chart{QString::fromLatin1(traffic.title), traffic.labelVar, {}};
    for (const TrafficLine &line : traffic.lines) {
        if (!line.caption)
            continue;
        TrafficHistory::Line sums;
        for (const TrafficLine::Sum &sum : line.sums) {
            TrafficHistory::Sum vars;
            std::copy_if(sum.vars.begin(), sum.vars.end(), std::back_inserter(vars), [](int var) { return var >= 0; });
            if (!vars.empty())
                sums.push_back(vars);
        }
        chart.lines.push_back({QString::fromLatin1(line.caption), line.packets, sums});
    }
    return chart;
}

// A wide counter whose narrow index is negative has no twin and is left out.
std::vector<CounterRates::Twin> twinsOf(const CatalogPage &page)
{
    std::vector<CounterRates::Twin> twins;
    for (const WideCounter &counter : page.wideCounters)
        if (counter.narrow >= 0)
            twins.push_back({counter.narrow, counter.wide});
    return twins;
}

} // namespace

FeatureWindow::FeatureWindow(QWidget *owner, QString agentAddressText)
    : m_owner(owner), m_agentAddressText(std::move(agentAddressText))
{
}

bool FeatureWindow::Builds(const CatalogEntry &entry)
{
    return entry.kind == EntryKind::Editor || entry.kind == EntryKind::Table || entry.kind == EntryKind::Pages;
}

// A dedicated entry opens only if it is modal and names a window class that is registered;
// otherwise Create returns null for it.
bool FeatureWindow::Opens(const CatalogEntry &entry)
{
    return Builds(entry) || (entry.kind == EntryKind::Dedicated && !entry.modeless && entry.windowClass &&
                             DedicatedWindows::Has(entry.windowClass));
}

// A null caption becomes empty. Title puts " : " between caption and address text, so "Ports" and
// "X" give "Ports : X". Prefix joins them directly, and any other kind keeps the caption alone.
QString FeatureWindow::Caption(const CatalogEntry &entry) const
{
    const QString caption = QString::fromLatin1(entry.caption ? entry.caption : "");
    switch (entry.captionKind) {
    case CaptionKind::Title:
        return caption + QStringLiteral(" : ") + m_agentAddressText;
    case CaptionKind::Prefix:
        return caption + m_agentAddressText;
    default:
        return caption;
    }
}

namespace {

// Number fields check what is typed against the range the switch states.
void checkRanges(TSNMPEditorPanel &page, const VariableDefinition *variables)
{
    // Stops at the shorter of the definition list and the panel's rows. Only writable edits get a
    // format, and a variable with no range keeps the default.
    for (int i = 0; i < DefinitionCount(variables) && i < int(page.EditsPanel->Rows.size()); ++i)
        if (page.EditsPanel->Rows[size_t(i)].Kind == TEditsPanel::WritableEdit)
            if (const std::optional<ValueRange> range = RangeOf(variables[i]))
                page.SetVarFormat(i, RangeFormat(*range));
}

} // namespace

TConfigForm *FeatureWindow::Build(const CatalogEntry &entry) const
{
    auto *form = new TConfigForm(m_owner);
    form->setWindowTitle(Caption(entry));
    WindowTopic::Set(form, QLatin1String(HelpTopic(entry)));
    if (entry.kind == EntryKind::Pages)
        form->MakePaged();

    std::vector<QWidget *> pages;
    for (const CatalogPage &catalogPage : entry.pages) {
        // The first page that is not present ends the list, so no later page is built.
        if (!catalogPage.present())
            break;
        // Each page gets its own binding, parented to the form and moved into the page.
        auto binding = std::make_unique<DiDARURequest2Edits>(form);
        binding->Request.Variables = DiDARUVarList(catalogPage.variables, catalogPage.listKind, catalogPage.keyCount);
        if (entry.timeout)
            binding->Request.Timeout = entry.timeout;
        const QString add = QString::fromLatin1(catalogPage.addStatus ? catalogPage.addStatus : "");
        const QString remove = QString::fromLatin1(catalogPage.deleteStatus ? catalogPage.deleteStatus : "");
        const QString tab = QString::fromLatin1(catalogPage.tab ? catalogPage.tab : "");
        const bool paged = entry.kind == EntryKind::Pages;
        // Table pages use one status variable for both adding and deleting rows, each with its own
        // status text.
        if (catalogPage.table) {
            TSNMPListViewPanel *page =
                paged ? form->AddTablePage(tab, std::move(binding), catalogPage.statusVar, add, catalogPage.statusVar, remove)
                      : form->AddTable(std::move(binding), catalogPage.statusVar, add, catalogPage.statusVar, remove);
            checkRanges(*page, catalogPage.variables);
            if (entry.hideEditButton)
                page->HideEditButton();
            // Table pages watch counters with the page's chart and wide-counter twins; editor
            // pages below get a watch with no chart.
            if (entry.counters)
                new TCounterWatch(page, chartOf(catalogPage.traffic), twinsOf(catalogPage));
            pages.push_back(page);
        } else {
            TSNMPEditorPanel *page = paged ? form->AddEditorPage(tab, std::move(binding))
                                           : form->AddEditor(std::move(binding));
            checkRanges(*page, catalogPage.variables);
            if (catalogPage.editorWidth)
                page->SetEditorWidth(catalogPage.editorWidth);
            page->ShowRowsOnFirstChoice(catalogPage.firstChoiceRows);
            if (entry.counters)
                new TCounterWatch(page, std::nullopt);
            pages.push_back(page);
        }
    }
    // Runs once all pages exist. f.page indexes the built pages in catalog order, and at() throws
    // std::out_of_range past them.
    for (const VarFormat &f : entry.formats)
        if (f.page >= 0 && f.format)
            static_cast<TSNMPEditorPanel *>(pages.at(size_t(f.page)))->SetVarFormat(f.var, QString::fromLatin1(f.format));

    // A zero width or height keeps the size the form reached. widthPlus is always added, so a
    // 400-pixel form with width 0 and widthPlus 20 ends 420 wide.
    QSize size = form->size();
    if (entry.width)
        size.setWidth(entry.width);
    if (entry.height)
        size.setHeight(entry.height);
    size.rwidth() += entry.widthPlus;
    form->resize(size);
    return form;
}

QDialog *FeatureWindow::Create(const CatalogEntry &entry) const
{
    // Any non-dedicated entry with pages is built, whatever its kind.
    if (entry.kind != EntryKind::Dedicated)
        return entry.pageCount() > 0 ? Build(entry) : nullptr;
    if (!Opens(entry))
        return nullptr;
    // Without a main-window owner the dialog has no parent and the caller owns it.
    QWidget *owner = entry.owner == WindowOwner::MainWindow ? m_owner : nullptr;
    QDialog *window = DedicatedWindows::Create(entry.windowClass, owner);
    WindowTopic::Set(window, QLatin1String(HelpTopic(entry)));
    if (entry.captionKind != CaptionKind::Own)
        window->setWindowTitle(Caption(entry));
    return window;
}

void FeatureWindow::Open(const CatalogEntry &entry) const
{
    const QPointer<QDialog> window = Create(entry);
    if (!window)
        return;
    window->exec();
    delete window; // null when the owner went first
}

} // namespace qsr
