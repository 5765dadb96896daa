/*
 * Runs a SnapshotReader while a modal progress dialog shows. exec starts the read, progress
 * updates the bar, and the read's end stores the outcome and closes the dialog.
 */
#include "snapshotwin/TSnapshotReadForm.h"

namespace qsr {

TSnapshotReadForm::TSnapshotReadForm(QWidget *parent, const SnapshotScope &scope, const QString &program)
    : QProgressDialog(parent), m_reader(scope, program)
{
    setObjectName(QStringLiteral("SnapshotReadForm"));
    setWindowTitle(QStringLiteral("Reading the Switch"));
    setLabelText(QStringLiteral("Reading the switch's configuration..."));
    // The dialog shows at once, and reaching the maximum neither resets nor closes it. Only the
    // outcome callback ends it.
    setMinimumDuration(0);
    setAutoReset(false);
    setAutoClose(false);
    connect(this, &QProgressDialog::canceled, this, [this] { m_reader.Cancel(); });
}

int TSnapshotReadForm::exec()
{
    // A repeated exec starts from an empty outcome and never reports the last read's.
    m_outcome = {};
    m_reader.Start(
        [this](int done, int total) {
            setMaximum(total);
            setValue(done);
        },
        [this](const SnapshotReader::Outcome &outcome) {
            m_outcome = outcome;
            done(outcome.snapshot ? Accepted : Rejected);
        });
    return QProgressDialog::exec();
}

} // namespace qsr
