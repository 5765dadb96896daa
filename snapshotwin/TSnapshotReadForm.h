#pragma once

#include "snapshot/SnapshotReader.h"

#include <QProgressDialog>

namespace qsr {

// Reads the switch into a snapshot while it shows how far the read got;
// Cancel stops it. exec() returns Accepted with a snapshot, Rejected after a
// failure (the reason in Outcome().error) or Cancel.
class TSnapshotReadForm : public QProgressDialog {
    Q_OBJECT

public:
    TSnapshotReadForm(QWidget *parent, const SnapshotScope &scope, const QString &program);

    int exec() override;
    const SnapshotReader::Outcome &Outcome() const { return m_outcome; }

private:
    SnapshotReader m_reader;
    SnapshotReader::Outcome m_outcome;
};

} // namespace qsr
