/*
 * Runs a find over an address range as a dialog. StartFind checks the range and credentials, then
 * starts a SwitchScan whose Answered, Progress and Finished signals feed the result tree, the bar
 * and the status line. Each answer becomes a SwitchEntry in m_candidates, and its row stores that
 * entry's index, so sorting the tree never breaks the link between a row and its entry. StopFind
 * is reached from Cancel, from a scan that finished every address, or from Close during a find; it
 * cancels the scan, schedules its deletion and restores the buttons. AddChecked emits the checked
 * entries and unchecks their rows.
 */
#include "switches/FindDialog.h"

#include "switches/AddressRange.h"
#include "switches/CheckedField.h"
#include "switches/CredentialsForm.h"
#include "switches/SwitchScan.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qsr {

namespace {

// Column indices of m_found, in the order of the header labels; Address also holds the check box
// and the row's index into m_candidates.
enum FoundColumn { Address, SysName, SysObjectId, SysDescr, Note };

// The problem text for the range field, or an empty string when the text parses as an
// AddressRange; blank text gets its own message before any parsing.
QString rangeProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QObject::tr("This field is needed.");
    QString error;
    return AddressRange::Parse(text, &error) ? QString() : error;
}

} // namespace

FindDialog::FindDialog(const SwitchCredentials &credentials, QWidget *parent)
    : QDialog(parent), m_range(new CheckedField(rangeProblem, false, this)), m_credentials(new CredentialsForm(this)),
      m_inFlight(new QSpinBox(this)), m_find(new QPushButton(tr("&Find"), this)),
      m_cancel(new QPushButton(tr("Cancel fin&d"), this)), m_add(new QPushButton(tr("Add chec&ked switches"), this)),
      m_progress(new QProgressBar(this)), m_status(new QLabel(this)), m_found(new QTreeWidget(this))
{
    setWindowTitle(tr("Find switches"));
    m_range->Edit()->setPlaceholderText(tr("192.0.2.0/24 or 192.0.2.10-192.0.2.50"));
    // The range and request-count rows go above the credential rows of the same form layout, so
    // all the fields line up in one column.
    m_credentials->Layout()->insertRow(0, tr("Addresse&s:"), m_range);
    // The number of requests at once may go up to the most addresses a range can hold.
    m_inFlight->setRange(1, AddressRange::MaxAddresses);
    m_inFlight->setValue(SwitchScan::DefaultInFlight);
    m_credentials->Layout()->insertRow(1, tr("Requests at &once:"), m_inFlight);
    m_credentials->SetCredentials(credentials);

    m_found->setHeaderLabels({tr("Address"), tr("sysName"), tr("sysObjectID"), tr("sysDescr"), tr("Note")});
    m_found->setRootIsDecorated(false);
    // Sorting is on, so rows move as answers arrive; a row finds its entry through the index
    // stored under Qt::UserRole, not through its position.
    m_found->setSortingEnabled(true);
    m_found->sortByColumn(Address, Qt::AscendingOrder);
    m_found->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_found->setMinimumHeight(100);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_find);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_progress, 1);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->addButton(m_add, QDialogButtonBox::ActionRole);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_credentials);
    column->addLayout(buttons);
    column->addWidget(m_status);
    column->addWidget(m_found, 1);
    column->addWidget(close);

    m_find->setDefault(true);
    m_cancel->setEnabled(false);
    m_add->setEnabled(false);
    connect(m_find, &QPushButton::clicked, this, &FindDialog::StartFind);
    // Cancel shares StopFind with a finished scan and with Close, and passes its own status text.
    connect(m_cancel, &QPushButton::clicked, this, [this] { StopFind(tr("Find cancelled.")); });
    connect(m_add, &QPushButton::clicked, this, &FindDialog::AddChecked);
    connect(close, &QDialogButtonBox::rejected, this, &FindDialog::reject);
    // Add is enabled while at least one row is checked; every item change scans all rows again.
    connect(m_found, &QTreeWidget::itemChanged, this, [this] {
        bool any = false;
        for (int i = 0; i < m_found->topLevelItemCount(); ++i)
            any = any || m_found->topLevelItem(i)->checkState(Address) == Qt::Checked;
        m_add->setEnabled(any);
    });
    m_range->setFocus();
    // Room for many answers, but whole on a small screen (1366 x 768 and the like).
    resize(QSize(760, 860).boundedTo(screen()->availableGeometry().size()));
}

FindDialog::~FindDialog() = default;

void FindDialog::StartFind()
{
    // The range is checked first, and the credential fields only when the range has no problem;
    // the first wrong widget gets the focus and the find does not start.
    QWidget *wrong = m_range->Reveal() ? m_credentials->Reveal() : m_range;
    if (wrong) {
        wrong->setFocus();
        return;
    }
    QString error;
    // The range field has just passed rangeProblem, which uses this same Parse, so the result
    // holds a value.
    const std::optional<AddressRange> range = AddressRange::Parse(m_range->Text(), &error);
    m_found->clear();
    m_candidates.clear();
    // The credentials are copied when the find starts, so every entry built in OnAnswered carries
    // the credentials this scan used, even if the form is edited meanwhile.
    m_scanned = m_credentials->Credentials();
    // Find is disabled while a scan runs, and StopFind has released any earlier scan, so this
    // assignment never replaces a running one.
    m_scan = std::make_unique<SwitchScan>(*range, m_scanned, m_inFlight->value());
    connect(m_scan.get(), &SwitchScan::Answered, this, &FindDialog::OnAnswered);
    connect(m_scan.get(), &SwitchScan::Progress, this, [this](int done, int total) {
        m_progress->setMaximum(total);
        m_progress->setValue(done);
    });
    connect(m_scan.get(), &SwitchScan::Finished, this, [this] {
        // The find ends only when every address has been answered; m_scan is checked because after
        // StopFind it is null while the old scan's connections still exist until it is deleted.
        if (m_scan && m_scan->Done() == m_scan->Total())
            StopFind(tr("Agents that answered: %1.").arg(m_found->topLevelItemCount()));
    });
    m_find->setEnabled(false);
    m_cancel->setEnabled(true);
    m_cancel->setFocus();
    // The bar takes the range's count now; later Progress signals reset its maximum and value.
    m_progress->setRange(0, range->Count());
    m_progress->setValue(0);
    m_status->setText(tr("Asking %1 ... (addresses: %2)").arg(m_range->Text()).arg(range->Count()));
    m_scan->Start();
}

void FindDialog::StopFind(const QString &status)
{
    if (m_scan) {
        m_scan->Cancel(); // drops what is still out
        // The scan is handed to deferred deletion rather than destroyed here, because StopFind can
        // run inside the scan's own Finished emission.
        m_scan.release()->deleteLater();
    }
    m_find->setEnabled(true);
    m_cancel->setEnabled(false);
    m_status->setText(status);
    m_find->setFocus();
}

void FindDialog::OnAnswered(const QString &address, const ProbeOutcome &outcome)
{
    // Every reply, good or failed, becomes a candidate; the switch is named after its sysName, or
    // after its address when sysName is empty.
    SwitchEntry entry;
    entry.id = SwitchEntry::NewId();
    entry.address = address;
    entry.name = outcome.identity.sysName.isEmpty() ? address : outcome.identity.sysName;
    entry.credentials = m_scanned;
    entry.lastTest = outcome.Record(QDateTime::currentDateTime());
    const SwitchIdentity &id = outcome.identity;
    // The note shows the family warning after a good answer and the error text after a failed one.
    const QString note = outcome.Answered() ? outcome.FamilyWarning() : outcome.message;
    auto *item = new QTreeWidgetItem({address, id.sysName, id.sysObjectID, id.sysDescr, note});
    // The index is stored before push_back, so it is the position the entry is about to take: with
    // 3 candidates so far, the new row stores 3.
    item->setData(Address, Qt::UserRole, int(m_candidates.size()));
    item->setToolTip(Note, note);
    m_candidates.push_back(std::move(entry));
    // Signals are blocked while the row is checked and added, so itemChanged does not rescan every
    // row for each answer; Add is enabled directly below instead.
    const QSignalBlocker blocker(m_found);
    item->setCheckState(Address, outcome.Answered() ? Qt::Checked : Qt::Unchecked);
    m_found->addTopLevelItem(item);
    if (outcome.Answered())
        m_add->setEnabled(true);
}

void FindDialog::AddChecked()
{
    std::vector<SwitchEntry> chosen;
    for (int i = 0; i < m_found->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_found->topLevelItem(i);
        if (item->checkState(Address) == Qt::Checked) {
            // The stored index, not the row's sorted position, selects the entry.
            chosen.push_back(m_candidates[size_t(item->data(Address, Qt::UserRole).toInt())]);
            // Unchecking emits itemChanged, which disables Add once no row stays checked.
            item->setCheckState(Address, Qt::Unchecked); // added once
        }
    }
    // The entries stay in m_candidates, so a row checked again can be added once more.
    emit SwitchesChosen(chosen);
    m_status->setText(tr("Switches added to the list: %1.").arg(chosen.size()));
}

void FindDialog::reject()
{
    // Close or Escape during a find only stops the find; the next one closes the dialog.
    if (m_scan) {
        StopFind(tr("Find cancelled."));
        return;
    }
    QDialog::reject();
}

} // namespace qsr
