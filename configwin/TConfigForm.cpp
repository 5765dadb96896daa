/*
 * Builds a configuration dialog whose type is fixed by the first AddEditor, AddTable or MakePaged
 * call; RequireType throws when a later call does not fit that type. Bindings sit in PageBindings
 * in the order pages are added, and on paged forms each sheet's tag is its binding's index there.
 * The first show and every tab change go through RefreshCurrent. done and the destructor stop all
 * bindings through FormClose.
 */
#include "configwin/TConfigForm.h"

#include "binding/DiDARURequest2Edits.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TSNMPEditorPanel.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEventProcessor.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qsr {

TConfigForm::TConfigForm(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ConfigForm"));
    // A small start size; the added pages grow the window from here.
    resize(159, 105);
    setSizeGripEnabled(true);
}

TConfigForm::~TConfigForm()
{
    // FormClose does nothing when done already ran it.
    FormClose();
    // A form deleted from inside a handler of its own leaves that binding until the handler is done.
    CurrentBinding = nullptr;
    for (std::unique_ptr<DiDARURequest2Edits> &binding : PageBindings)
        ReleaseBinding(std::move(binding), 0);
}

void TConfigForm::RequireType(FormTypes type, const char *message) const
{
    if (FormType != type)
        throw DiDARUException(QString::fromLatin1(message));
}

template<typename Page>
Page *TConfigForm::AddPage(QWidget *container, std::unique_ptr<DiDARURequest2Edits> binding)
{
    auto *page = new Page(container, binding.get());
    PageBindings.push_back(std::move(binding));
    page->Memo()->setReadOnly(true);
    page->AttachToForm(this);
    // A single-page form grows toward the page's size hint, capped at TSNMPPanel::MaxFormWidth and
    // MaxFormHeight, and the last expandedTo keeps it from shrinking: 159x105 with a hint of
    // 600x400 becomes 600x400 if that fits the cap.
    if (FormType != cfPages)
        resize(size().expandedTo(page->sizeHint()).boundedTo(
            QSize(TSNMPPanel::MaxFormWidth, TSNMPPanel::MaxFormHeight)).expandedTo(size()));
    return page;
}

void TConfigForm::SetTableStatus(TSNMPListViewPanel *page, int addStatusVar, const QString &addStatusText,
                                 int deleteStatusVar, const QString &deleteStatusText)
{
    // An empty text leaves that status unset on the page.
    if (!addStatusText.isEmpty())
        page->SetAddStatus(addStatusVar, addStatusText);
    if (!deleteStatusText.isEmpty())
        page->SetDeleteStatus(deleteStatusVar, deleteStatusText);
}

TSNMPEditorPanel *TConfigForm::AddEditor(std::unique_ptr<DiDARURequest2Edits> binding)
{
    // A form accepts one AddEditor or AddTable; a second call finds the type already set and
    // throws.
    RequireType(cfNone, "Can not change Type of a Config Form!");
    FormType = cfEditor;
    return AddPage<TSNMPEditorPanel>(this, std::move(binding));
}

TSNMPListViewPanel *TConfigForm::AddTable(std::unique_ptr<DiDARURequest2Edits> binding, int addStatusVar,
                                          const QString &addStatusText, int deleteStatusVar,
                                          const QString &deleteStatusText)
{
    RequireType(cfNone, "Can not change Type of a Config Form!");
    FormType = cfTable;
    auto *page = AddPage<TSNMPListViewPanel>(this, std::move(binding));
    SetTableStatus(page, addStatusVar, addStatusText, deleteStatusVar, deleteStatusText);
    return page;
}

void TConfigForm::MakePaged()
{
    RequireType(cfNone, "Can not change Type of a Config Form!");
    FormType = cfPages;
    Pages = new QTabWidget(this);
    Pages->tabBar()->setExpanding(false);
    Pages->setUsesScrollButtons(false); // tabs wrap onto several lines in the style's way
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Pages);
    // NewSheet silences adding tabs, so this fires only for tab changes made afterwards.
    connect(Pages, &QTabWidget::currentChanged, this, [this] { RefreshCurrent(); });
}

QWidget *TConfigForm::NewSheet(const QString &caption)
{
    auto *sheet = new QWidget;
    // The tag is the tab count before this tab is added, which is the index the next AddPage gives
    // its binding in PageBindings; RefreshCurrent relies on it.
    sheet->setProperty("tag", Pages->count());
    const QSignalBlocker quiet(Pages); // adding the first sheet is no tab change
    Pages->addTab(sheet, caption);
    return sheet;
}

void TConfigForm::SizeSheet(QWidget *sheet, QWidget *page)
{
    const QSize pageSize = page->sizeHint();
    // Sheet, tab widget and window only grow: the tab widget becomes wide enough for the widest
    // sheet and tall enough for the tab bar plus the tallest sheet.
    sheet->setMinimumSize(sheet->minimumSize().expandedTo(pageSize));
    const QSize tabs(std::max(Pages->width(), sheet->minimumWidth()),
                     std::max(Pages->height(), Pages->tabBar()->sizeHint().height() + sheet->minimumHeight()));
    Pages->resize(tabs);
    resize(size().expandedTo(tabs));
}

TSNMPEditorPanel *TConfigForm::AddEditorPage(const QString &caption, std::unique_ptr<DiDARURequest2Edits> binding)
{
    RequireType(cfPages, "Can not add editor page to a none-page pannel!");
    QWidget *sheet = NewSheet(caption);
    auto *page = AddPage<TSNMPEditorPanel>(sheet, std::move(binding));
    SizeSheet(sheet, page);
    return page;
}

TSNMPListViewPanel *TConfigForm::AddTablePage(const QString &caption, std::unique_ptr<DiDARURequest2Edits> binding,
                                              int addStatusVar, const QString &addStatusText, int deleteStatusVar,
                                              const QString &deleteStatusText)
{
    RequireType(cfPages, "Can not add listview page to a none-page pannel!");
    QWidget *sheet = NewSheet(caption);
    auto *page = AddPage<TSNMPListViewPanel>(sheet, std::move(binding));
    SetTableStatus(page, addStatusVar, addStatusText, deleteStatusVar, deleteStatusText);
    SizeSheet(sheet, page);
    return page;
}

void TConfigForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show starts a read; later shows start none.
    if (!m_firstShow)
        return;
    m_firstShow = false;
    // The first read starts once the window is on the screen, from its own loop.
    QMetaObject::invokeMethod(this, [this] { RefreshCurrent(); }, Qt::QueuedConnection);
}

void TConfigForm::RefreshCurrent()
{
    if (m_closed)
        return;
    DiDARURequest2Edits *binding = nullptr;
    switch (FormType) {
    case cfNone:
        return;
    case cfEditor:
    case cfTable:
        // Single-page forms read the binding of their only page.
        binding = PageBindings.front().get();
        break;
    case cfPages: {
        if (!Pages || Pages->count() == 0)
            return;
        const int tag = Pages->currentWidget()->property("tag").toInt();
        binding = PageBindings.at(size_t(tag)).get();
        break;
    }
    }
    // Only the page being read has an active request; the previous one is switched off first.
    if (CurrentBinding)
        CurrentBinding->Request.Active = false;
    CurrentBinding = binding;
    binding->Request.Active = true;
    try {
        binding->Read();
    } catch (const DiDARUException &e) {
        binding->ShowStatus(e.Message());
    }
}

void TConfigForm::FormClose()
{
    if (m_closed)
        return;
    // Setting m_closed first also stops RefreshCurrent from starting new reads while the bindings
    // are stopped.
    m_closed = true;
    for (const auto &binding : PageBindings)
        StopAndWait(*binding, StopWaitMs);
}

void TConfigForm::done(int result)
{
    hide();
    FormClose();
    QDialog::done(result);
}

} // namespace qsr
