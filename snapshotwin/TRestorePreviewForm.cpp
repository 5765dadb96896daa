/*
 * Shows a restore's set requests before anything is written, then runs them and checks the result.
 * Write hands the plan to the RestoreRun with ShowProgress and Written as callbacks. Written
 * appends the report and, unless the switch was left untouched, starts the SnapshotReader with
 * ReadBack as its end. ReadBack compares the saved snapshot with the fresh read and passes the
 * read on to readAgain. The one progress bar serves both the writes and the read. Cancel and Close
 * both go through reject, which keeps the window open while either phase runs.
 */
#include "snapshotwin/TRestorePreviewForm.h"

#include "snapshot/SnapshotComparison.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qsr {

// m_run is built from m_plan, so m_plan must stay declared before m_run in the header; otherwise
// m_run would get a plan not yet constructed.
TRestorePreviewForm::TRestorePreviewForm(QWidget *parent, const SnapshotScope &scope, const Snapshot &saved,
                                         const std::vector<SnapshotDifference> &chosen, const QString &program,
                                         ReadAgain readAgain)
    : QDialog(parent), m_scope(scope), m_saved(saved), m_plan(chosen, saved), m_run(m_plan),
      m_reader(scope, program), m_readAgain(std::move(readAgain))
{
    setObjectName(QStringLiteral("RestorePreviewForm"));
    setWindowTitle(QStringLiteral("Restore from Snapshot"));
    resize(820, 480); // bounded by the screen when shown (the console fits every window)

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo_Plan"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // An empty plan still shows the preview after "Nothing to write."; otherwise the note on
    // refusals comes first.
    m_text->setPlainText(m_plan.Steps().empty()
                             ? QStringLiteral("Nothing to write.\n") + m_plan.PreviewText()
                             : QStringLiteral("These set requests will be sent, one after the other; the first "
                                              "the switch refuses ends the restore.\n\n") +
                                   m_plan.PreviewText() + QLatin1Char('\n'));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PB_Progress"));
    // The maximum is at least 1 because a bar whose range is 0 to 0 shows a busy indicator. Three
    // steps give 0 to 3, shown as "0 of 3 written".
    m_progress->setRange(0, std::max<int>(1, int(m_plan.Steps().size())));
    m_progress->setValue(0);
    m_progress->setFormat(QStringLiteral("%v of %m written"));

    m_write = new QPushButton(QStringLiteral("&Write to Switch"), this);
    m_write->setObjectName(QStringLiteral("BT_Write"));
    // With no steps there is nothing to send, so Write stays off and only Close is of use.
    m_write->setEnabled(!m_plan.Steps().empty());
    m_write->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("BT_Cancel"));
    // Cancel only has work while the writes or the read run, and Write turns it on.
    m_cancel->setEnabled(false);
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("BT_Close"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_write);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    connect(m_write, &QPushButton::clicked, this, &TRestorePreviewForm::Write);
    // Cancel and Close share reject, which picks between stopping work and closing.
    connect(m_cancel, &QPushButton::clicked, this, &TRestorePreviewForm::reject);
    connect(m_close, &QPushButton::clicked, this, &TRestorePreviewForm::reject);
}

QString TRestorePreviewForm::Text() const
{
    return m_text->toPlainText();
}

void TRestorePreviewForm::Write()
{
    // Write is turned off so the steps cannot be started a second time; Close is off so the window
    // stays while requests go out.
    m_write->setEnabled(false);
    m_close->setEnabled(false);
    m_cancel->setEnabled(true);
    m_run.Start([this](int done, int total) { ShowProgress(done, total); },
                [this](const RestoreRun::Report &report) { Written(report); });
}

void TRestorePreviewForm::reject()
{
    // Cancel stops the writes (or the read after them); the window stays
    // until they have stopped.
    if (m_run.Running()) {
        // Only the running phase is asked to stop, and the window stays open. Cancel is turned off
        // so it cannot ask again.
        m_run.Cancel();
        m_cancel->setEnabled(false);
        return;
    }
    if (m_reader.Running()) {
        m_reader.Cancel();
        m_cancel->setEnabled(false);
        return;
    }
    QDialog::reject();
}

void TRestorePreviewForm::Written(const RestoreRun::Report &report)
{
    Append(report.Text());
    // With nothing applied and no request left unanswered, the switch is taken as unchanged, so it
    // is not read again and only Close is left.
    if (report.applied == 0 && !report.unanswered) {
        m_cancel->setEnabled(false);
        m_close->setEnabled(true);
        m_close->setFocus();
        return;
    }
    Append(QStringLiteral("Reading the switch again..."));
    m_cancel->setEnabled(true);
    // The bar is reset for the read, and its format changes from a count of writes to a
    // percentage.
    m_progress->setValue(0);
    m_progress->setFormat(QStringLiteral("Reading %p%"));
    m_reader.Start([this](int done, int total) { ShowProgress(done, total); },
                   [this](const SnapshotReader::Outcome &outcome) { ReadBack(outcome); });
}

void TRestorePreviewForm::ReadBack(const SnapshotReader::Outcome &outcome)
{
    m_cancel->setEnabled(false);
    m_close->setEnabled(true);
    m_close->setFocus();
    // Without a snapshot the read was cancelled or failed; a cancel gets its own line, a failure
    // shows the reader's error.
    if (!outcome.snapshot) {
        Append(outcome.cancelled ? QStringLiteral("The switch was not read again.") : outcome.error);
        return;
    }
    // The saved snapshot is the first side and the switch the second, which matches the labels
    // passed to ComparisonText.
    const std::vector<SnapshotDifference> left = CompareSnapshots(m_saved, *outcome.snapshot, m_scope);
    Append(left.empty() ? QStringLiteral("The switch now equals the snapshot.")
                        : QStringLiteral("Still different:\n") +
                              ComparisonText(left, QStringLiteral("snapshot"), QStringLiteral("switch")));
    // readAgain may be empty, and then the fresh read is only shown here.
    if (m_readAgain)
        m_readAgain(*outcome.snapshot);
}

void TRestorePreviewForm::Append(const QString &text)
{
    m_text->appendPlainText(text);
}

void TRestorePreviewForm::ShowProgress(int done, int total)
{
    // Each callback resets the range, since the writes and the read report different totals; the
    // floor of 1 is kept for the same reason as in the constructor.
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(done);
}

} // namespace qsr
