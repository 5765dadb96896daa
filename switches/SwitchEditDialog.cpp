/*
 * Adds or edits one switch in a dialog whose Save runs a test first. accept calls StartTest(true),
 * which checks the fields, builds a SwitchProbe from Entry() and handles its Finished signal in
 * OnTested. OnTested stores the outcome in m_entry.lastTest and, for a Save, accepts at once after
 * a good answer or after asking when the test failed. m_probe is set only while a test runs:
 * accept ignores a Save meanwhile, and reject or Cancel test drop the probe instead of closing the
 * dialog.
 */
#include "switches/SwitchEditDialog.h"

#include "switches/CheckedField.h"
#include "switches/CredentialsForm.h"
#include "switches/ProbeStatus.h"
#include "switches/SwitchFields.h"
#include "switches/SwitchProbe.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qsr {

SwitchEditDialog::SwitchEditDialog(const SwitchEntry &entry, const QStringList &takenNames, QWidget *parent)
    : QDialog(parent), m_entry(entry), m_takenNames(takenNames),
      m_name(new CheckedField([this](const QString &v) { return SwitchFields::NameProblem(v, m_takenNames); }, false)),
      m_address(new CheckedField([](const QString &v) { return SwitchFields::Problem(SwitchFields::Field::Address, v, true); }, false)),
      m_credentials(new CredentialsForm(this)), m_status(new ProbeStatus(this)),
      m_test(new QPushButton(tr("&Test"), this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(entry.name.isEmpty() ? tr("Add switch") : tr("Switch %1").arg(entry.name));
    m_credentials->Layout()->insertRow(0, tr("&Name:"), m_name);
    m_credentials->Layout()->insertRow(1, tr("A&ddress:"), m_address);
    m_address->Edit()->setPlaceholderText(tr("IPv4 address or host name"));
    m_name->SetText(entry.name);
    m_address->SetText(entry.address);
    m_credentials->SetCredentials(entry.credentials);

    auto *testRow = new QHBoxLayout;
    testRow->addWidget(m_test);
    testRow->addWidget(m_status, 1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_credentials);
    column->addLayout(testRow);
    column->addWidget(m_buttons);
    // The dialog grows with the problems shown under the fields.
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_credentials->setMinimumWidth(520);

    connect(m_test, &QPushButton::clicked, this, [this] { StartTest(false); });
    connect(m_status, &ProbeStatus::CancelRequested, this, &SwitchEditDialog::CancelTest);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SwitchEditDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &SwitchEditDialog::reject);
    // The status starts from the stored test; an invalid time means the switch was never tested.
    m_status->ShowText(entry.lastTest.time.isValid() ? tr("Last test: %1").arg(entry.lastTest.ok ? tr("Ok") : entry.lastTest.message)
                                                     : tr("Not tested yet."));
    m_name->setFocus();
}

SwitchEditDialog::~SwitchEditDialog() = default;

SwitchEntry SwitchEditDialog::Entry() const
{
    // Copying m_entry keeps the id and the last test, which OnTested updates.
    SwitchEntry entry = m_entry;
    // The name is trimmed, as NameProblem trims it when comparing with the taken names; the
    // address is kept as typed.
    entry.name = m_name->Text().trimmed();
    entry.address = m_address->Text();
    entry.credentials = m_credentials->Credentials();
    return entry;
}

void SwitchEditDialog::StartTest(bool saving)
{
    // The fields the test (and the saving) needs show their problems; the
    // first of them gets the focus.
    QWidget *wrong = saving && !m_name->Reveal() ? m_name : nullptr;
    if (!m_address->Reveal() && !wrong)
        wrong = m_address;
    if (QWidget *credential = m_credentials->Reveal(); credential && !wrong)
        wrong = credential;
    if (wrong) {
        wrong->setFocus();
        return;
    }
    // Tells OnTested whether to accept the dialog after this test.
    m_saving = saving;
    const SwitchEntry entry = Entry();
    // The probe reaches the switch through the session built from the fields as they are now, not
    // from the stored entry.
    m_probe = std::make_unique<SwitchProbe>(entry.Session());
    connect(m_probe.get(), &SwitchProbe::Finished, this, &SwitchEditDialog::OnTested);
    SetBusy(true);
    m_status->ShowBusy(tr("Testing %1 ...").arg(entry.address));
    m_probe->Start();
}

void SwitchEditDialog::CancelTest()
{
    // Destroying the probe also drops its connection, so its Finished never reaches OnTested.
    m_probe.reset();
    SetBusy(false);
    m_status->ShowText(tr("Test cancelled."));
}

void SwitchEditDialog::OnTested(const ProbeOutcome &outcome)
{
    // OnTested runs inside the probe's own Finished signal, so the probe is deleted later rather
    // than here.
    m_probe.release()->deleteLater();
    SetBusy(false);
    m_status->ShowOutcome(outcome);
    // The outcome is stored after a plain Test as well, so a later Entry() carries it.
    m_entry.lastTest = outcome.Record(QDateTime::currentDateTime());
    if (!m_saving)
        return;
    // When the test of a Save fails, Cancel is the default answer; declining leaves the dialog
    // open with its fields enabled again.
    if (!outcome.Answered()
        && QMessageBox::question(this, tr("Save switch"),
                                 tr("The test failed: %1\n\nSave the switch anyway?").arg(outcome.message),
                                 QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Save)
        return;
    // QDialog::accept, because this class's accept would start another test.
    QDialog::accept();
}

void SwitchEditDialog::SetBusy(bool busy)
{
    m_test->setEnabled(!busy);
    m_buttons->button(QDialogButtonBox::Save)->setEnabled(!busy);
    m_credentials->setEnabled(!busy);
    m_name->setEnabled(!busy);
    m_address->setEnabled(!busy);
}

void SwitchEditDialog::accept()
{
    // A Save while a test runs is ignored.
    if (!m_probe)
        StartTest(true);
}

void SwitchEditDialog::reject()
{
    if (m_probe) {
        CancelTest();
        return;
    }
    QDialog::reject();
}

} // namespace qsr
