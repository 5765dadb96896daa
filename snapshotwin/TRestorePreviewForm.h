#pragma once

#include "snapshot/RestorePlan.h"
#include "snapshot/RestoreRun.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotReader.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace qsr {

class SnapshotScope;

// Every set request of a restore before anything is written; "Write to
// Switch" sends them with a progress bar and Cancel, shows what was written
// and what was not, then reads the switch again and shows what still differs.
class TRestorePreviewForm : public QDialog {
    Q_OBJECT

public:
    using ReadAgain = std::function<void(const Snapshot &now)>;

    // saved is the snapshot the plan goes back to; readAgain gets the switch
    // as read after the writes.
    TRestorePreviewForm(QWidget *parent, const SnapshotScope &scope, const Snapshot &saved,
                        const std::vector<SnapshotDifference> &chosen, const QString &program, ReadAgain readAgain);

    const RestorePlan &Plan() const { return m_plan; }
    QString Text() const;
    bool Busy() const { return m_run.Running() || m_reader.Running(); }

public slots:
    void Write();
    void reject() override;

private:
    void Written(const RestoreRun::Report &report);
    void ReadBack(const SnapshotReader::Outcome &outcome);
    void Append(const QString &text);
    void ShowProgress(int done, int total);

    const SnapshotScope &m_scope;
    const Snapshot &m_saved;
    RestorePlan m_plan;
    RestoreRun m_run;
    SnapshotReader m_reader;
    ReadAgain m_readAgain;

    QPlainTextEdit *m_text;
    QProgressBar *m_progress;
    QPushButton *m_write;
    QPushButton *m_cancel;
    QPushButton *m_close;
};

} // namespace qsr
