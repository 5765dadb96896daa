/*
 * Builds a TConfigForm for a catalog entry. Its caption joins the entry's text with the agent
 * address text. Each present page spec becomes a table page or an editor page, bound to its own
 * DiDARURequest2Edits request. The entry's formats, size and special behaviour are applied only
 * after all pages exist. Open builds the form, runs it modally and deletes it when exec returns.
 */
#include "catalog/FeatureWindow.h"

#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TSNMPEditorPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace qsr {

namespace {

// "Get IP From": any choice but the first ("Manual") hides the address rows.
void followGetIpFrom(TSNMPEditorPanel *page)
{
    // The first row's editor must be a combo box; otherwise nothing is connected.
    auto *combo = qobject_cast<QComboBox *>(page->EditsPanel->Rows.at(0).Editor);
    if (!combo)
        return;
    // Only the user's choice runs it; a read filling the combo box does not.
    QObject::connect(combo, &QComboBox::activated, page, [page](int index) {
        for (int row : {1, 2, 3}) {
            if (index == 0)
                page->EditsPanel->ShowRow(row);
            else
                page->EditsPanel->HideRow(row);
        }
    });
}

// Rows can be added and deleted, not edited.
void hideEditButton(TSNMPListViewPanel *page)
{
    page->ButtonPanel->EditButton->hide();
    // Removes every connection of the list's double-click signal, so double-clicking a row no
    // longer triggers anything that was connected there.
    QObject::disconnect(page->ListPanel->ListView, &QTreeWidget::itemDoubleClicked, nullptr, nullptr);
    page->ButtonPanel->Arrange();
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

QString FeatureWindow::Caption(const CatalogEntry &entry) const
{
    // A null caption counts as empty. With caption Ports and address text host, Title gives Ports
    // : host and Prefix gives Portshost.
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

std::unique_ptr<TConfigForm> FeatureWindow::Build(const CatalogEntry &entry) const
{
    auto form = std::make_unique<TConfigForm>(m_owner);
    form->setWindowTitle(Caption(entry));
    if (entry.kind == EntryKind::Pages)
        form->MakePaged();

    std::vector<QWidget *> pages;
    for (const CatalogPage &pageSpec : entry.pages) {
        // Pages are read up to the first absent one, and any spec after it is skipped.
        if (!pageSpec.present())
            break;
        auto binding = std::make_unique<DiDARURequest2Edits>(form.get());
        binding->Request.Variables = DiDARUVarList(pageSpec.variables, pageSpec.listKind, pageSpec.keyCount);
        // A zero timeout leaves the request's own timeout in place.
        if (entry.timeout)
            binding->Request.Timeout = entry.timeout;
        const QString add = QString::fromLatin1(pageSpec.addStatus ? pageSpec.addStatus : "");
        const QString remove = QString::fromLatin1(pageSpec.deleteStatus ? pageSpec.deleteStatus : "");
        const QString tab = QString::fromLatin1(pageSpec.tab ? pageSpec.tab : "");
        const bool paged = entry.kind == EntryKind::Pages;
        if (pageSpec.table) {
            TSNMPListViewPanel *page =
                paged ? form->AddTablePage(tab, std::move(binding), pageSpec.statusVar, add, pageSpec.statusVar, remove)
                      : form->AddTable(std::move(binding), pageSpec.statusVar, add, pageSpec.statusVar, remove);
            if (entry.hideEditButton)
                hideEditButton(page);
            pages.push_back(page);
        } else {
            TSNMPEditorPanel *page = paged ? form->AddEditorPage(tab, std::move(binding))
                                           : form->AddEditor(std::move(binding));
            if (pageSpec.editorWidth)
                page->SetEditorWidth(pageSpec.editorWidth);
            if (entry.special == EntrySpecial::GetIpFromRows)
                followGetIpFrom(page);
            pages.push_back(page);
        }
    }
    // f.page indexes the pages in build order. A negative page or a null format skips the row, and
    // an index past the built pages makes at() throw.
    for (const VarFormat &f : entry.formats)
        if (f.page >= 0 && f.format)
            static_cast<TSNMPEditorPanel *>(pages.at(size_t(f.page)))->SetVarFormat(f.var, QString::fromLatin1(f.format));

    QSize size = form->size();
    // A zero width or height keeps the form's current size. widthPlus is added last, so width 400
    // with widthPlus 20 gives 420.
    if (entry.width)
        size.setWidth(entry.width);
    if (entry.height)
        size.setHeight(entry.height);
    size.rwidth() += entry.widthPlus;
    form->resize(size);
    return form;
}

void FeatureWindow::Open(const CatalogEntry &entry) const
{
    std::unique_ptr<TConfigForm> form = Build(entry);
    form->exec();
}

} // namespace qsr
