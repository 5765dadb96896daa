/*
 * Builds a table page. A TListViewPanel shows the binding's rows in a tree with a row count.
 * Refresh reads the table. Edit and Add move the inherited editor rows into a modal dialog with
 * its own TSNMPPanel and restore them afterwards. Delete writes a configured status choice for the
 * selected row. While a walk fills the tree, a timer shows a busy bar for as long as the binding
 * reports Busy. An event filter on the tree's viewport keeps Edit and Delete in step with the
 * selection and shows each row as a tooltip.
 */
#include "configwin/TSNMPListViewPanel.h"

#include "binding/DiDARURequest2Edits.h"
#include "binding/EditEvents.h"
#include "binding/ProgramMessage.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/LeaveOut.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>
#include <QTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qsr {

namespace {
// Edit stops a walk in progress; its dialog opens after at most this long.
constexpr int EditWaitMs = 1000;
} // namespace

// Builds a tooltip with one line per column. Each caption is padded with one tab per character it
// falls short of the longest caption. Example: captions "Port" and "Status" give "Port" two tabs
// and "Status" none, then two spaces and the text. A missing text is left empty.
QString RowHint(const QStringList &captions, const QStringList &texts)
{
    qsizetype longest = 0;
    for (const QString &c : captions)
        longest = std::max(longest, c.size());
    QString hint;
    for (qsizetype j = 0; j < captions.size(); ++j)
        hint += captions[j] + QString(longest - captions[j].size(), QLatin1Char('\t')) + QStringLiteral("  ") +
                texts.value(j) + QLatin1Char('\n');
    return hint;
}

TListViewPanel::TListViewPanel(QWidget *parent, DiDARURequest2Edits *binding) : QFrame(parent)
{
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    WalkProgress = new QProgressBar(this);
    WalkProgress->setObjectName(QStringLiteral("WalkProgress"));
    WalkProgress->setRange(0, 0); // rows keep coming until the table ends
    // Caps the bar at one line of text in height.
    WalkProgress->setMaximumHeight(WalkProgress->fontMetrics().height());
    WalkProgress->hide();
    layout->addWidget(WalkProgress);
    binding->BindListView(ListView, false);
    qsizetype characters = 0;
    // The width comes from the number of characters in the visible captions. For example, 40
    // characters give 40 * PixelsPerCaptionCharacter plus both frame widths, capped at MaxWidth.
    for (int c = 0; c < ListView->columnCount(); ++c)
        if (!ListView->isColumnHidden(c))
            characters += ListView->headerItem()->text(c).size();
    const int width = int(characters) * PixelsPerCaptionCharacter + 2 * ListView->frameWidth();
    m_preferred = QSize(std::min(width, MaxWidth), Height);
    resize(m_preferred);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel *buttons)
{
    for (QWidget *w : {static_cast<QWidget *>(buttons->SamplesLabel), static_cast<QWidget *>(buttons->CountText),
                       static_cast<QWidget *>(buttons->RefreshButton), static_cast<QWidget *>(buttons->EditButton),
                       static_cast<QWidget *>(buttons->CloseButton)})
        w->show();
    // Edit and Delete stay disabled until exactly one row is selected, as ListClick decides.
    buttons->EditButton->setEnabled(false);
    buttons->SetCheckedButton->hide();
    buttons->CheckAllButton->hide();
    buttons->ClearChecksButton->hide();
    buttons->DeleteButton->setEnabled(false);
    // A status variable of -1 means no Add or Delete was configured.
    buttons->AddButton->setVisible(AddStatusVar != -1);
    buttons->DeleteButton->setVisible(DeleteStatusVar != -1);
    buttons->Arrange();
}

TSNMPListViewPanel::TSNMPListViewPanel(QWidget *owner, DiDARURequest2Edits *binding)
    : TSNMPEditorPanel(owner, binding), m_walkWatch(new QTimer(this))
{
    ListPanel = new TListViewPanel(ClientPanel, binding);
    QTreeWidget *list = ListPanel->ListView;
    // Several rows may be selected to be copied; Edit and Delete take one.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // RowsText is given the page caption up to " : ".
    RowsText = new ListRowsText(list, [this] { return ContainerCaption().section(QStringLiteral(" : "), 0, 0); });
    // A row arriving starts the timer. WatchWalk then shows the bar if the binding is still busy
    // after WalkProgressDelayMs, and stops the timer once it is not.
    m_walkWatch->setInterval(WalkProgressDelayMs);
    connect(m_walkWatch, &QTimer::timeout, this, &TSNMPListViewPanel::WatchWalk);
    QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TSNMPListViewPanel::UpdateCount);
    // A walk is under way: the bar shows if it is still running a moment later.
    connect(model, &QAbstractItemModel::rowsInserted, m_walkWatch, [this] {
        // Checked so that a stream of inserted rows does not keep restarting the delay.
        if (!m_walkWatch->isActive())
            m_walkWatch->start();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TSNMPListViewPanel::UpdateCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TSNMPListViewPanel::UpdateCount);
    // A double click edits only a single selected row, and only while Edit is shown.
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ListPanel->ListView->selectedItems().size() == 1 && !ButtonPanel->EditButton->isHidden())
            EditClick();
    });
    // The viewport receives the clicks and tooltip events that eventFilter handles.
    list->viewport()->installEventFilter(this);
    list->viewport()->setMouseTracking(true);
    // Edit's existing connections to this page are removed, so a click runs only EditClick.
    disconnect(ButtonPanel->EditButton, nullptr, this, nullptr);
    connect(ButtonPanel->EditButton, &QPushButton::clicked, this, &TSNMPListViewPanel::EditClick);
    connect(ButtonPanel->AddButton, &QPushButton::clicked, this, &TSNMPListViewPanel::AddClick);
    connect(ButtonPanel->DeleteButton, &QPushButton::clicked, this, &TSNMPListViewPanel::DeleteClick);
    ListPanel->ArrangeCtrlBtn(ButtonPanel);
    // Same test as TEditsPanel::ArrangeCtrlBtn: with no writable non-key variable there is nothing
    // to edit.
    bool anythingToSet = false;
    for (int i = 0; i < int(EditsPanel->Rows.size()); ++i)
        anythingToSet = anythingToSet || (EditsPanel->IsWritableRow(i) && !EditsPanel->IsKeyRow(i));
    if (!anythingToSet) {
        ButtonPanel->EditButton->hide();
        ButtonPanel->Arrange();
    }
    // The list replaces the editor rows as the page content; the rows reappear only inside the row
    // dialog.
    SetContent(ListPanel);
}

// The list view outlives this part of the page while it is destroyed.
TSNMPListViewPanel::~TSNMPListViewPanel()
{
    // Model signals would otherwise reach UpdateCount and the walk timer on a page being torn
    // down.
    ListPanel->ListView->model()->disconnect(this);
    ListPanel->ListView->viewport()->removeEventFilter(this);
}

void TSNMPListViewPanel::HideEditButton()
{
    ButtonPanel->EditButton->hide();
    ButtonPanel->Arrange();
}

QComboBox *TSNMPListViewPanel::StatusCombo(int statusVar) const
{
    // An index with no row, including -1, gives null, which the status setters treat as a wrong
    // value.
    if (statusVar < 0 || statusVar >= int(EditsPanel->Rows.size()))
        return nullptr;
    return qobject_cast<QComboBox *>(EditsPanel->Rows[size_t(statusVar)].Editor);
}

void TSNMPListViewPanel::SetAddStatus(int statusVar, const QString &text)
{
    QComboBox *combo = StatusCombo(statusVar);
    // The text must be an exact choice of that row's combo box.
    if (!combo || combo->findText(text, Qt::MatchExactly) < 0)
        throw DiDARUException(QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:") + text);
    ListPanel->AddStatusVar = statusVar;
    ListPanel->AddStatusText = text;
    ButtonPanel->AddButton->show();
    ButtonPanel->Arrange();
}

void TSNMPListViewPanel::SetDeleteStatus(int statusVar, const QString &text)
{
    QComboBox *combo = StatusCombo(statusVar);
    if (!combo || combo->findText(text, Qt::MatchExactly) < 0)
        throw DiDARUException(QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:") +
                              text);
    ListPanel->DeleteStatusVar = statusVar;
    ListPanel->DeleteStatusText = text;
    ButtonPanel->DeleteButton->show();
    ButtonPanel->Arrange();
}

void TSNMPListViewPanel::UpdateCount()
{
    ButtonPanel->CountText->setText(QString::number(ListPanel->ListView->topLevelItemCount()));
}

void TSNMPListViewPanel::EnableRowButtons(bool enable)
{
    ButtonPanel->EditButton->setEnabled(enable);
    ButtonPanel->DeleteButton->setEnabled(enable);
}

void TSNMPListViewPanel::RefreshClick()
{
    // In async mode a walk in progress is not restarted.
    if (Binding->RequestMode == DiDARURequest2Controls::rmAsync && Binding->Busy())
        return;
    EnableRowButtons(false);
    try {
        // Errors go to the status line; the count is updated either way.
        Binding->Read();
    } catch (const DiDARUException &e) {
        Binding->ShowStatus(e.Message());
    }
    UpdateCount();
}

void TSNMPListViewPanel::WatchWalk()
{
    const bool busy = Binding->Busy();
    ListPanel->WalkProgress->setVisible(busy);
    if (!busy)
        m_walkWatch->stop();
}

QString TSNMPListViewPanel::SelectedRowName() const
{
    const QList<QTreeWidgetItem *> selected = ListPanel->ListView->selectedItems();
    const DiDARUVarList &list = Binding->Request.Variables;
    QStringList keys;
    // The key values come from the first selected item; keys without a column are skipped.
    // Example: caption "Ports : x" with key "Index" showing 3 gives "Ports, Index 3".
    for (int i = 0; i < list.KeyCount && !selected.isEmpty(); ++i)
        if (const int column = Binding->ColumnOf(i); column >= 0)
            keys << list.EntryAt(i).label + QLatin1Char(' ') + selected.front()->text(column);
    const QString table = ContainerCaption().section(QStringLiteral(" : "), 0, 0).trimmed();
    return keys.isEmpty() ? table : table + QStringLiteral(", ") + keys.join(QStringLiteral(", "));
}

void TSNMPListViewPanel::SelectRow(QTreeWidgetItem *item)
{
    ListPanel->ListView->setCurrentItem(item);
    // ListClick then updates the buttons for the new selection.
    ListClick();
}

void TSNMPListViewPanel::ListClick()
{
    const qsizetype selected = ListPanel->ListView->selectedItems().size();
    // Exactly one row enables Edit and Delete. With none, the editor rows are emptied as well.
    EnableRowButtons(selected == 1);
    if (selected == 0)
        EditsPanel->ClearRows();
}

bool TSNMPListViewPanel::eventFilter(QObject *watched, QEvent *event)
{
    QTreeWidget *list = ListPanel->ListView;
    if (watched != list->viewport())
        return TSNMPEditorPanel::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click on empty space leaves no row selected.
        if (!list->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
            list->clearSelection();
        // Runs after the release, so the selection has already been changed by the click.
        ListClick();
    } else if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QTreeWidgetItem *item = list->itemAt(help->pos());
        if (!item) {
            QToolTip::hideText();
            // Returning true stops the tree's own tooltip handling.
            return true;
        }
        QStringList captions, texts;
        for (int c = 0; c < list->columnCount(); ++c) {
            if (list->isColumnHidden(c))
                continue;
            captions << list->headerItem()->text(c);
            texts << item->text(c);
        }
        QToolTip::showText(help->globalPos(), RowHint(captions, texts), list);
        return true;
    }
    return TSNMPEditorPanel::eventFilter(watched, event);
}

QString TSNMPListViewPanel::ContainerCaption() const
{
    QWidget *form = window();
    // Walks up from the parent to the window. The first tab widget found gives the text of the tab
    // holding this page. Otherwise the window title is used when the page sits directly in the
    // form's layout, then the owner form's title, and finally an empty string.
    for (QWidget *w = parentWidget(); w && w != form; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(this))
                    return tabs->tabText(i);
        }
    if (form && form->layout() && form->layout()->indexOf(const_cast<TSNMPListViewPanel *>(this)) >= 0)
        return form->windowTitle();
    return OwnerForm ? OwnerForm->windowTitle() : QString();
}

void TSNMPListViewPanel::RunRowDialog(const QString &caption, bool adding)
{
    QDialog dialog(window());
    dialog.setWindowTitle(caption);
    Binding->SetConstraintOwner(&dialog);
    // The frame lives on the stack with the dialog and shares the page's message panel.
    TSNMPPanel frame(&dialog, MsgPanel, Binding);
    frame.ButtonPanel->SetCheckedButton->setEnabled(adding);
    // Tag 1 makes SetClick close the dialog after a write that went through.
    SetControlTag(frame.ButtonPanel->SetCheckedButton, 1);
    connect(frame.ButtonPanel->SetCheckedButton, &QPushButton::clicked, this,
            [this, &frame] { SetClick(frame.ButtonPanel->SetCheckedButton); });
    connect(frame.ButtonPanel->CheckAllButton, &QPushButton::clicked, this, &TSNMPEditorPanel::CheckAllClick);
    connect(frame.ButtonPanel->ClearChecksButton, &QPushButton::clicked, this, &TSNMPEditorPanel::ClearChecksClick);
    // Status during the dialog still goes to the page's memo.
    Binding->SetStatusTarget(Memo());

    QComboBox *addCombo = StatusCombo(ListPanel->AddStatusVar);
    QComboBox *deleteCombo = StatusCombo(ListPanel->DeleteStatusVar);
    // Records each choice removed for editing and where it was, so the choices can be put back.
    struct Removed {
        QComboBox *combo;
        int position;
        QString text;
        int row;
        bool hidRow;
    };
    std::vector<Removed> removed;
    // Whatever way the dialog ends, the rows, their choices and the binding go back to the page.
    const auto restoreRows = [&] {
        // Reinserting in reverse order restores the original positions.
        for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
            it->combo->insertItem(it->position, it->text);
            if (it->hidRow)
                EditsPanel->ShowRow(it->row);
        }
        // The editor rows go back, hidden, into the page.
        EditsPanel->hide();
        EditsPanel->setParent(ClientPanel);
        Binding->SetStatusTarget(Memo());
        Binding->SetConstraintOwner(OwnerForm);
    };
    // If anything throws before the dialog ends, the guard still returns the rows to the page.
    auto restoreOnFailure = qScopeGuard(restoreRows);
    if (adding) {
        // Key rows of a new row are checked and shown but cannot be unchecked, and their editors
        // accept input.
        for (int i = 0; i < int(EditsPanel->Rows.size()) && i < Binding->Request.Variables.KeyCount; ++i) {
            EditsPanel->EnableRow(i);
            TEditsPanel::Row &row = EditsPanel->Rows[size_t(i)];
            row.CheckBox->setChecked(true);
            row.CheckBox->show();
            row.CheckBox->setEnabled(false);
            row.Editor->setEnabled(true);
        }
        if (addCombo) {
            // The status row is fixed to the Add choice and checked, so the new row is written
            // with it.
            TEditsPanel::Row &row = EditsPanel->Rows[size_t(ListPanel->AddStatusVar)];
            row.Editor->setEnabled(false);
            row.CheckBox->setChecked(true);
            row.CheckBox->setEnabled(false);
            addCombo->setCurrentIndex(addCombo->findText(ListPanel->AddStatusText, Qt::MatchExactly));
        }
    } else {
        // When editing, keys and read-only rows stay disabled, and the other rows start unchecked.
        EditsPanel->EnableRows(false);
    }
    // The dialog's panel becomes the rows' active button panel; Refresh has no place in the
    // dialog.
    EditsPanel->ArrangeCtrlBtn(frame.ButtonPanel);
    frame.ButtonPanel->RefreshButton->hide();
    frame.ButtonPanel->Arrange();
    EditsPanel->Layout(true);
    // SetContent moves EditsPanel into the dialog frame; restoreRows puts it back.
    frame.SetContent(EditsPanel);
    frame.AttachToForm(&dialog);
    if (adding) {
        ListPanel->ListView->clearSelection();
        EnableRowButtons(false);
    } else {
        // A row can be neither created nor destroyed here.
        const std::pair<QComboBox *, std::pair<int, QString>> choices[] = {
            {addCombo, {ListPanel->AddStatusVar, ListPanel->AddStatusText}},
            {deleteCombo, {ListPanel->DeleteStatusVar, ListPanel->DeleteStatusText}},
        };
        for (const auto &[combo, what] : choices) {
            if (!combo)
                continue;
            // Example: if the delete status combo box held three choices, it keeps two while
            // editing. A combo box left with none has its row hidden.
            const int position = combo->findText(what.second, Qt::MatchExactly);
            if (position < 0)
                continue;
            combo->removeItem(position);
            const bool hide = combo->count() == 0;
            if (hide)
                EditsPanel->HideRow(what.first);
            removed.push_back({combo, position, what.second, what.first, hide});
        }
    }

    // Blocks until the dialog closes, either from a successful Set on the button tagged 1 or by
    // the user.
    dialog.exec();

    // On the normal path the restore runs once, explicitly, before the list is refreshed.
    restoreOnFailure.dismiss();
    restoreRows();
    RefreshClick();
}

void TSNMPListViewPanel::AddClick()
{
    // A new row starts from empty editors.
    EditsPanel->ClearRows();
    RunRowDialog(ContainerCaption() + QStringLiteral(" (Add)"), true);
}

void TSNMPListViewPanel::EditClick()
{
    if (Binding->RequestMode == DiDARURequest2Controls::rmAsync) {
        // Stops the walk, waiting at most EditWaitMs, before the dialog takes the binding.
        StopAndWait(*Binding, EditWaitMs);
        Binding->Request.Active = true;
    }
    RunRowDialog(OwnerForm ? OwnerForm->windowTitle() : QString(), false);
}

void TSNMPListViewPanel::DeleteClick()
{
    // Nothing is written unless the user confirms for the named row.
    if (!ConfirmDelete(window(), SelectedRowName()))
        return;
    const auto mode = Binding->RequestMode;
    Binding->RequestMode = DiDARURequest2Controls::rmBlocking;
    DiDARUVarList &list = Binding->Request.Variables;
    std::vector<int> values; // every column but the keys and the row status
    for (int i = list.KeyCount; i < list.Count(); ++i)
        if (i != ListPanel->DeleteStatusVar)
            values.push_back(i);
    try {
        const LeaveOut leave(list, values);
        Binding->CollectValues();
        if (ListPanel->DeleteStatusVar >= 0)
            list.EntryAt(ListPanel->DeleteStatusVar).value = ListPanel->DeleteStatusText;
        Binding->Write(false, false);
    } catch (const DiDARUException &e) {
        Binding->LastKind = 1;
        Binding->ShowStatus(e.Message());
    }
    // The refresh runs while the mode is still blocking, so the busy check in RefreshClick does
    // not apply.
    RefreshClick();
    Binding->RequestMode = mode;
}

} // namespace qsr
