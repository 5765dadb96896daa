/*
 * Shows the saved switches in a table, sorted and filtered through a proxy model over the switch
 * model, and runs every action on the table's current row. CurrentRow maps the proxy's current
 * index to a model row, all model calls take model rows, and SelectRow maps back. After each
 * change to the model, Save writes the whole list. One test runs at a time: m_test holds its
 * SwitchProbe and m_testedId its switch's id until OnTested or CancelTest clears both. The model
 * stays empty until LoadStore is called.
 */
#include "switches/SwitchListWindow.h"

#include "switches/ConsoleLauncher.h"
#include "switches/DeviceImport.h"
#include "switches/FindDialog.h"
#include "switches/ProbeStatus.h"
#include "switches/SwitchEditDialog.h"
#include "switches/SwitchProbe.h"
#include "switches/SwitchStore.h"
#include "switches/SwitchTableModel.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace qsr {

// Every widget and both models get this window as parent, so Qt deletes them with it; only the
// probe in m_test is held by a smart pointer.
SwitchListWindow::SwitchListWindow(const SwitchStore &store, const ConsoleLauncher &launcher,
                                   SessionRecords importDefaults, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_launcher(launcher), m_importDefaults(std::move(importDefaults)),
      m_model(new SwitchTableModel(this)), m_sorted(new QSortFilterProxyModel(this)), m_filter(new QLineEdit(this)),
      m_table(new QTableView(this)), m_testStatus(new ProbeStatus(this))
{
    setWindowTitle(tr("QSR-7110F Switch List"));
    m_sorted->setSourceModel(m_model);
    // Sorting compares the model's SortRole data, not the texts shown.
    m_sorted->setSortRole(SwitchTableModel::SortRole);
    m_sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_sorted->setFilterKeyColumn(-1); // any column
    m_filter->setPlaceholderText(tr("Filter (Ctrl+F)"));
    m_filter->setClearButtonEnabled(true);
    // The filter text is matched literally, not as a pattern, and the view filters again on every
    // keystroke.
    connect(m_filter, &QLineEdit::textChanged, m_sorted, &QSortFilterProxyModel::setFilterFixedString);

    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // The list opens sorted by the first column, ascending; clicking a header changes the order.
    m_table->sortByColumn(0, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place: changes go through the edit dialog, which is where they get
    // saved.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next widget instead of moving between cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // The short columns fit their contents; the test and the switch's own
    // texts get a width of their own (their whole text in a tooltip).
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(SwitchTableModel::LastTest, QHeaderView::Interactive);
    header->setSectionResizeMode(SwitchTableModel::SysName, QHeaderView::Interactive);
    header->resizeSection(SwitchTableModel::LastTest, 260);
    header->resizeSection(SwitchTableModel::SysName, 120);
    header->setStretchLastSection(true);
    m_table->setWordWrap(false);
    // Activating a row opens its console; OpenSwitch takes no index and works on the current row.
    connect(m_table, &QTableView::activated, this, &SwitchListWindow::OpenSwitch);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    auto *filterLabel = new QLabel(tr("F&ilter:"), central);
    // The label's mnemonic (Alt+I) moves the focus to the filter.
    filterLabel->setBuddy(m_filter);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    column->addLayout(filterRow);
    column->addWidget(m_table);
    setCentralWidget(central);
    // Stretch factor 1: the test status takes the free width of the status bar.
    statusBar()->addWidget(m_testStatus, 1);
    connect(m_testStatus, &ProbeStatus::CancelRequested, this, &SwitchListWindow::CancelTest);

    // The actions must exist before anything can call UpdateActions, which dereferences the kept
    // action pointers.
    MakeActions();
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SwitchListWindow::UpdateActions);
    // Besides moves of the current row, rows leaving the view and a reset of the view also
    // recompute which actions are enabled.
    connect(m_sorted, &QAbstractItemModel::rowsRemoved, this, &SwitchListWindow::UpdateActions);
    connect(m_sorted, &QAbstractItemModel::modelReset, this, &SwitchListWindow::UpdateActions);
    // The empty hint watches the source model, not the proxy, so a filter that hides every row
    // does not show it.
    for (const auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, change, this, &SwitchListWindow::UpdateEmptyHint);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SwitchListWindow::UpdateEmptyHint);
    UpdateActions();
    m_table->setFocus();
    resize(1240, 520);
}

SwitchListWindow::~SwitchListWindow() = default;

void SwitchListWindow::MakeActions()
{
    // One row per action: kept receives the action when a member must reach it later, a null slot
    // closes the window, and onToolBar false puts the action on the menu only, after a separator.
    struct ActionRow {
        QAction **kept;
        QString text;
        QKeySequence shortcut;
        void (SwitchListWindow::*slot)();
        bool onToolBar;
    };
    const ActionRow rows[] = {
        {nullptr, tr("&Add..."), QKeySequence::New, &SwitchListWindow::AddSwitch, true},
        {&m_edit, tr("&Edit..."), QKeySequence(Qt::Key_F2), &SwitchListWindow::EditSwitch, true},
        {&m_duplicate, tr("D&uplicate..."), QKeySequence(Qt::CTRL | Qt::Key_D), &SwitchListWindow::DuplicateSwitch, true},
        {&m_delete, tr("&Delete..."), QKeySequence::Delete, &SwitchListWindow::DeleteSwitch, true},
        {&m_testAction, tr("&Test"), QKeySequence(Qt::CTRL | Qt::Key_T), &SwitchListWindow::TestSwitch, true},
        {&m_open, tr("&Open console"), QKeySequence(Qt::CTRL | Qt::Key_O), &SwitchListWindow::OpenSwitch, true},
        {nullptr, tr("&Find switches..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &SwitchListWindow::FindSwitches, true},
        {nullptr, tr("&Import device files..."), QKeySequence(Qt::CTRL | Qt::Key_I), &SwitchListWindow::ImportDeviceFiles, true},
        {nullptr, tr("&Quit"), QKeySequence::Quit, nullptr, false},
    };
    QMenu *menu = menuBar()->addMenu(tr("&Switch"));
    QToolBar *toolBar = addToolBar(tr("Switches"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->setMovable(false);
    for (const ActionRow &row : rows) {
        auto *action = new QAction(row.text, this);
        action->setShortcut(row.shortcut);
        // Each shortcut works anywhere in this window, not only in the focused widget.
        action->setShortcutContext(Qt::WindowShortcut);
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        else
            connect(action, &QAction::triggered, this, &QWidget::close);
        if (row.kept)
            *row.kept = action;
        // Only the Quit row is off the tool bar, so the separator sets Quit apart at the end of
        // the menu.
        if (!row.onToolBar)
            menu->addSeparator();
        menu->addAction(action);
        if (row.onToolBar)
            toolBar->addAction(action);
    }
    // This action is on no menu or tool bar; added to the window, its standard Find shortcut still
    // works, and selecting the old text lets typing replace it.
    auto *focusFilter = new QAction(this);
    focusFilter->setShortcut(QKeySequence::Find);
    connect(focusFilter, &QAction::triggered, this, [this] {
        m_filter->setFocus();
        m_filter->selectAll();
    });
    addAction(focusFilter);
}

bool SwitchListWindow::LoadStore()
{
    // A missing file loads as an empty list without error; only a file that exists but cannot be
    // read or decoded reaches the question below.
    const SwitchStore::Loaded loaded = m_store.Load();
    if (loaded.ok) {
        m_model->SetEntries(loaded.entries);
        // Row 0 is the model's first row, mapped to wherever the sort puts it, so it need not be
        // the table's top row; -1 for an empty list selects nothing.
        SelectRow(m_model->rowCount() > 0 ? 0 : -1);
        return true;
    }
    const QString question =
        tr("The switch list %1 cannot be read: %2.\n\nStart a new, empty list? The file is then kept beside it under "
           "another name. Otherwise the program ends and leaves the file as it is.")
            .arg(m_store.FilePath(), loaded.problem);
    // No is the default button, so Enter keeps the file and ends the program.
    if (QMessageBox::warning(this, tr("Switch list"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    QString error;
    // After a successful rename the model stays empty, and the next Save writes a new file at the
    // old path.
    const QString aside = m_store.SetAside(&error);
    if (aside.isEmpty()) {
        QMessageBox::critical(this, tr("Switch list"), tr("The switch list cannot be set aside: %1.").arg(error));
        return false;
    }
    // No time-out: the notice stays until another message replaces it.
    statusBar()->showMessage(tr("The unreadable switch list is kept as %1.").arg(aside));
    return true;
}

int SwitchListWindow::CurrentRow() const
{
    const QModelIndex current = m_table->currentIndex();
    // The view shows proxy rows, which sorting and filtering make differ from model rows, so the
    // index is mapped before use.
    return current.isValid() ? m_sorted->mapToSource(current).row() : -1;
}

void SwitchListWindow::SelectRow(int row)
{
    // A negative row leaves the current row as it is.
    if (row < 0)
        return;
    const QModelIndex index = m_sorted->mapFromSource(m_model->index(row, 0));
    m_table->setCurrentIndex(index);
    m_table->scrollTo(index);
}

QString SwitchListWindow::EmptyHint()
{
    return tr("No switches yet: add one (Ctrl+N), find switches (Ctrl+Shift+F) or import device files (Ctrl+I).");
}

void SwitchListWindow::UpdateEmptyHint()
{
    // The hint is cleared only while the status bar still shows it, so another message, such as
    // the set-aside notice, is not wiped when rows arrive.
    if (m_model->rowCount() == 0)
        statusBar()->showMessage(EmptyHint());
    else if (statusBar()->currentMessage() == EmptyHint())
        statusBar()->clearMessage();
}

void SwitchListWindow::UpdateActions()
{
    const bool chosen = CurrentRow() >= 0;
    // Test needs a free probe as well as a chosen switch, since only one test runs at a time.
    for (QAction *action : {m_edit, m_duplicate, m_delete, m_open})
        action->setEnabled(chosen);
    m_testAction->setEnabled(chosen && !m_test);
}

bool SwitchListWindow::Save()
{
    QString error;
    // The whole list is written each time; when that fails, the change stays in the model and the
    // table, and only the message reports the failure.
    if (m_store.Save(m_model->Entries(), &error))
        return true;
    QMessageBox::critical(this, tr("Switch list"), tr("The switch list cannot be saved: %1.").arg(error));
    return false;
}

void SwitchListWindow::AddSwitch()
{
    SwitchEntry entry;
    // A fresh id tells the new switch apart from every other; the dialog fills in the rest.
    entry.id = SwitchEntry::NewId();
    AddEdited(entry);
}

void SwitchListWindow::AddEdited(const SwitchEntry &start)
{
    // -1 names no row, so every existing name counts as taken for the new switch.
    SwitchEditDialog dialog(start, m_model->NamesBesides(-1), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Add returns the model row of the new entry, which SelectRow maps into the sorted view.
    SelectRow(m_model->Add(dialog.Entry()));
    Save();
}

void SwitchListWindow::EditSwitch()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    // The edited row's own name is left out of the taken names, so the switch may keep its name.
    SwitchEditDialog dialog(m_model->At(row), m_model->NamesBesides(row), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The list may have changed while the dialog was open (a test ended).
    const int now = m_model->RowOf(dialog.Entry().id);
    // A switch no longer in the list drops the edit without saving.
    if (now < 0)
        return;
    m_model->Replace(now, dialog.Entry());
    SelectRow(now);
    Save();
}

void SwitchListWindow::DuplicateSwitch()
{
    // A duplicate goes through the same dialog and path as a new switch.
    if (const int row = CurrentRow(); row >= 0)
        AddEdited(m_model->DuplicateOf(row));
}

void SwitchListWindow::DeleteSwitch()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    const SwitchEntry entry = m_model->At(row);
    // No is the default, so Enter does not delete.
    if (QMessageBox::question(this, tr("Delete switch"),
                              tr("Delete the switch \"%1\" (%2) from the list, with its credentials and its device file?")
                                  .arg(entry.name, entry.address),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // A test of the switch being deleted is cancelled first, so its probe stops and the testing
    // mark and id are cleared before the row goes.
    if (entry.id == m_testedId)
        CancelTest();
    m_model->Remove(row);
    m_launcher.Forget(entry);
    Save();
    // The selection stays at the same model row or moves to the new last one: with 3 rows,
    // deleting row 2 selects min(2, 1) = 1; deleting the only row gives min(0, -1) = -1, which
    // selects nothing.
    SelectRow(std::min(row, m_model->rowCount() - 1));
}

void SwitchListWindow::TestSwitch()
{
    const int row = CurrentRow();
    // Refused while a test runs, since m_test holds one probe.
    if (row < 0 || m_test)
        return;
    const SwitchEntry &entry = m_model->At(row);
    m_testedId = entry.id;
    // The probe gets the entry's own session parameters; the id is captured by value below because
    // the reference into the model need not stay valid until the answer comes.
    m_test = std::make_unique<SwitchProbe>(entry.Session());
    connect(m_test.get(), &SwitchProbe::Finished, this,
            [this, id = entry.id](const ProbeOutcome &outcome) { OnTested(id, outcome); });
    // Marks the row as under test; OnTested and CancelTest unmark it.
    m_model->SetTesting(entry.id, true);
    m_testStatus->ShowBusy(tr("Testing %1 (%2) ...").arg(entry.name, entry.address));
    // m_test is set by now, so this disables Test.
    UpdateActions();
    // Start comes after the connection; SwitchProbe reports even a failure before sending through
    // the event loop, after this method has returned.
    m_test->Start();
}

void SwitchListWindow::OnTested(const QString &id, const ProbeOutcome &outcome)
{
    // The probe is the sender of the signal being handled, so it is released from m_test and
    // deleted later rather than destroyed here.
    m_test.release()->deleteLater();
    m_testedId.clear();
    m_model->SetTesting(id, false);
    UpdateActions();
    const int row = m_model->RowOf(id);
    // The switch may have left the list while the test ran; its outcome is then dropped and not
    // shown.
    if (row < 0)
        return;
    SwitchEntry entry = m_model->At(row);
    // The record takes the current time; Record sets ok for an answer and keeps the family warning
    // or the error text as its message.
    entry.lastTest = outcome.Record(QDateTime::currentDateTime());
    m_model->Replace(row, entry);
    m_testStatus->ShowOutcome(outcome);
    Save();
}

void SwitchListWindow::CancelTest()
{
    // Destroying the probe cancels its request through its destructor, so no Finished and no
    // OnTested follow.
    m_test.reset();
    m_model->SetTesting(m_testedId, false);
    m_testedId.clear();
    m_testStatus->ShowText(tr("Test cancelled."));
    UpdateActions();
}

void SwitchListWindow::OpenSwitch()
{
    const int row = CurrentRow();
    if (row < 0)
        return;
    const SwitchEntry entry = m_model->At(row);
    // An engaged optional holds the process id of a console already running for this switch.
    if (const std::optional<qint64> running = m_launcher.RunningConsole(entry)) {
        const QString question = tr("The console of \"%1\" runs already (process %2). Start another one?")
                                     .arg(entry.name)
                                     .arg(*running);
        if (QMessageBox::question(this, tr("Open console"), question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    QString error;
    // The started console's process id is shown for ten seconds (10000 ms).
    if (const std::optional<qint64> pid = m_launcher.Start(entry, &error))
        statusBar()->showMessage(tr("Started the console of \"%1\" (process %2).").arg(entry.name).arg(*pid), 10000);
    else
        QMessageBox::critical(this, tr("Open console"), tr("The console of \"%1\" cannot be started: %2.").arg(entry.name, error));
}

void SwitchListWindow::FindSwitches()
{
    const int row = CurrentRow();
    // The find dialog starts with the current switch's credentials, or default ones when no row is
    // current.
    FindDialog dialog(row >= 0 ? m_model->At(row).credentials : SwitchCredentials{}, this);
    // Connected for the length of the modal dialog: each SwitchesChosen adds its switches and
    // saves at once.
    connect(&dialog, &FindDialog::SwitchesChosen, this, &SwitchListWindow::AddSwitches);
    dialog.exec();
}

void SwitchListWindow::AddSwitches(const std::vector<SwitchEntry> &entries)
{
    // last stays -1 for an empty vector, so nothing is selected, though the list is still saved.
    int last = -1;
    for (const SwitchEntry &entry : entries)
        last = m_model->Add(entry);
    SelectRow(last);
    Save();
}

void SwitchListWindow::ImportDeviceFiles()
{
    // An empty result means the user cancelled.
    const QString directory = QFileDialog::getExistingDirectory(this, tr("Import device files (<address>.cfg)"));
    if (directory.isEmpty())
        return;
    // m_importDefaults supply what a device file leaves unset; files that cannot be used come back
    // in skipped.
    const DeviceImport import = DeviceImport::FromDirectory(directory, m_importDefaults);
    AddSwitches(import.entries);
    QString report = tr("Switches imported from %1: %2.").arg(directory).arg(import.entries.size());
    // The skipped files are listed one per line after the count.
    if (!import.skipped.isEmpty())
        report += QStringLiteral("\n\n") + tr("Skipped:") + QStringLiteral("\n") + import.skipped.join(QLatin1Char('\n'));
    QMessageBox::information(this, tr("Import device files"), report);
}

} // namespace qsr
