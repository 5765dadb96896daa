#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMainWindow;
class QToolBar;
class QWidget;

namespace qsr {

class SnapshotScope;
class UserPrompts;

// Where snapshots are saved and read from: file dialogs in the console.
class SnapshotFileChooser {
public:
    virtual ~SnapshotFileChooser() = default;
    // The file to save to, suggested is the name offered; empty to give up.
    virtual QString SaveFile(QWidget *parent, const QString &suggested) = 0;
    // One snapshot file, or (when two are allowed) one or two; empty to give up.
    virtual QStringList OpenFiles(QWidget *parent, const QString &caption, bool allowTwo) = 0;
};

// The file dialogs of the desktop.
class DialogFileChooser final : public SnapshotFileChooser {
public:
    QString SaveFile(QWidget *parent, const QString &suggested) override;
    QStringList OpenFiles(QWidget *parent, const QString &caption, bool allowTwo) override;
};

// The console's own menu "Snapshot", beside the switch's menus, on a row of
// its own below them (the main window is no wider than its front panel, and
// the switch's menus fill that row):
// "Save Configuration Snapshot..." reads the switch into a snapshot file,
// "Compare with Snapshot..." compares a snapshot with the switch (or two
// snapshots with each other), "Restore from Snapshot..." writes chosen
// differences back to the switch.
class SnapshotMenu : public QObject {
    Q_OBJECT

public:
    inline static const char *const Program = "qsr7110f-console";

    // Adds the menu's row to the window, which parents the dialogs; address
    // is the switch's as the windows' captions show it; prompts shows the
    // outcomes and errors.
    SnapshotMenu(QMainWindow *window, QString address, UserPrompts &prompts, SnapshotFileChooser &files);

    // The row that holds the menu.
    QToolBar *Bar() const { return m_bar; }

    void SaveConfigurationSnapshot();
    void CompareWithSnapshot();
    void RestoreFromSnapshot();

private:
    QString Caption(const char *title) const;

    QWidget *m_window;
    QToolBar *m_bar;
    QString m_address;
    UserPrompts &m_prompts;
    SnapshotFileChooser &m_files;
};

} // namespace qsr
