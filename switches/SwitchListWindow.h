#pragma once

#include "startup/StartupParameters.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace qsr {

class ConsoleLauncher;
class ProbeStatus;
class SwitchProbe;
class SwitchStore;
class SwitchTableModel;
struct ProbeOutcome;
struct SwitchEntry;

// The switch list: the saved switches in a sorted table with a filter, and
// the actions on them: add, edit, duplicate, delete, test, open (start the
// switch's console), find switches in an address range and import device
// files. Every change is saved at once.
class SwitchListWindow : public QMainWindow {
    Q_OBJECT
public:
    // importDefaults: what a device file leaves unset (the session defaults).
    SwitchListWindow(const SwitchStore &store, const ConsoleLauncher &launcher, SessionRecords importDefaults,
                     QWidget *parent = nullptr);
    ~SwitchListWindow() override;

    // Reads the store. One that cannot be read is set aside only when the user
    // chooses a new list; false when the user chooses to quit instead.
    bool LoadStore();

    SwitchTableModel &Model() const { return *m_model; }

    // What the status bar says while the list is empty.
    static QString EmptyHint();

private:
    void MakeActions();
    // The model row of the current switch; -1 for none.
    int CurrentRow() const;
    void SelectRow(int row);
    void UpdateActions();
    void UpdateEmptyHint();
    bool Save();

    void AddSwitch();
    // Opens the edit dialog on a new switch and adds what it gives.
    void AddEdited(const SwitchEntry &start);
    void EditSwitch();
    void DuplicateSwitch();
    void DeleteSwitch();
    void TestSwitch();
    void OnTested(const QString &id, const ProbeOutcome &outcome);
    void CancelTest();
    void OpenSwitch();
    void FindSwitches();
    void AddSwitches(const std::vector<SwitchEntry> &entries);
    void ImportDeviceFiles();

    const SwitchStore &m_store;
    const ConsoleLauncher &m_launcher;
    SessionRecords m_importDefaults;
    SwitchTableModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QLineEdit *m_filter;
    QTableView *m_table;
    ProbeStatus *m_testStatus;
    std::unique_ptr<SwitchProbe> m_test;
    QString m_testedId;
    QAction *m_edit = nullptr;
    QAction *m_duplicate = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_testAction = nullptr;
    QAction *m_open = nullptr;
};

} // namespace qsr
