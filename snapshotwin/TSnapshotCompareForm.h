#pragma once

#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotComparison.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qsr {

class SnapshotScope;

// The differences of two snapshots, grouped under the captions of their
// windows: changed values, rows on one side only, objects one side lacks.
// A filter narrows the list; Copy (and Ctrl+C) copies the chosen lines, or
// all shown, as text. To restore, the differences a set request can mend
// carry check boxes (rows to remove start unchecked), and "Restore
// Selected..." hands the checked ones on.
class TSnapshotCompareForm : public QDialog {
    Q_OBJECT

public:
    using RestoreHandler = std::function<void(const std::vector<SnapshotDifference> &chosen)>;

    // firstName and secondName name the sides in the columns and the copied
    // text: the first is the snapshot to go back to, the second the switch.
    TSnapshotCompareForm(QWidget *parent, const SnapshotScope &scope, Snapshot first, QString firstName,
                         const Snapshot &second, QString secondName);

    // Offers check boxes and "Restore Selected...", which calls restore.
    void OfferRestore(RestoreHandler restore);
    // Compares again with a new second side (the switch after a restore).
    void SetSecond(const Snapshot &second);

    const std::vector<SnapshotDifference> &Differences() const { return m_differences; }
    // The differences shown (after the filter) and checked.
    std::vector<SnapshotDifference> Checked() const;
    // The text Copy puts on the clipboard.
    QString CopyText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Fill();
    void ApplyFilter(const QString &text);
    void Copy();
    void Restore();

    const SnapshotScope &m_scope;
    Snapshot m_first;
    QString m_firstName;
    QString m_secondName;
    std::vector<SnapshotDifference> m_differences;
    RestoreHandler m_restore;

    QLabel *m_summary;
    QLineEdit *m_filter;
    QTreeWidget *m_list;
    QPushButton *m_restoreButton;
};

} // namespace qsr
