#pragma once

#include "startup/PrivateDeviceFiles.h"
#include "startup/SettingsStore.h"
#include "startup/StartupParameters.h"
#include "panel/TQSR7110FPanelForm.h"
#include "snapshotwin/SnapshotMenu.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QScrollArea;
class QStatusBar;

namespace qsr {

class BackgroundRead;
class ConsoleHelp;
class DiDARURequest2Edits;
struct CatalogEntry;
class ProcessLauncher;
class UserPrompts;
class WindowPlacement;

// The console's main window: the switch's front panel over a status bar, and
// the menu through which every other window is reached. Its caption is the
// switch address. It shows at once: its first reads and the front panel's go
// on behind it, the status line saying that the switch is being read until
// they end, and then what they found (an error of a switch that does not
// answer among it). While it lives, every window of the console comes back
// where it was for this switch and fits the screen (WindowPlacement), and F1
// shows the help page of the window that has the focus.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The parameters come from start-up; prompts answers the questions of exit
    // and the device actions; launcher starts the sibling MIB programs, which
    // lie in consoleDirectory. The windows' places are kept in windowsFile.
    TMainForm(const StartupParameters &parameters, UserPrompts &prompts, ProcessLauncher &launcher,
              QString consoleDirectory, const QString &windowsFile);
    ~TMainForm() override;

    // The action of a menu entry by its component name (a submenu's menu
    // action); null for an unknown name.
    QAction *action(const QString &componentName) const { return m_actions.value(componentName); }
    const StartupParameters &Parameters() const { return m_parameters; }
    const ParameterTexts &Texts() const { return m_parameters.Texts(); }
    const QString &AgentAddressText() const { return Texts().AgentAddressText; }

    QStatusBar *StatusBar() const { return m_statusBar; }
    // Panel 0 of the status bar.
    QLabel *StatusPanel() const { return m_statusPanel; }
    // The front panel, once the first activation has embedded it.
    TQSR7110FPanelForm *FrontPanel() const { return m_frontPanel; }
    const QList<QWidget *> &EmbeddedPanels() const { return m_embeddedPanels; }

    // Places a borderless window at the top of the scroll box, below the
    // windows embedded before, and sizes the main window around it; where
    // that size does not fit the screen, the window is as large as fits and
    // the scroll box scrolls.
    void EmbedPanel(QWidget *panel);
    // Reads the RMON state again, without waiting; once it is in, the RMON
    // statistics entries are enabled or disabled.
    void UpdateRmonEntries();
    // The status line while the first reads go on.
    QString ReadingText() const;
    // Starts the sibling MIB program with a view switch such as "/TMIB_Info";
    // where the program is missing, opens the console's own view of the switch.
    void LaunchMibProgram(const QString &viewSwitch);

    void RMON1Click();
    // The device actions of the catalog entries "SaveChanges1" and "Reset2".
    void SaveChanges1Click(const CatalogEntry &entry);
    void Reset2Click(const CatalogEntry &entry);
    // Opens the help's contents in the desktop's browser; where none shows
    // it, in the console's own help viewer, every time.
    void Help2Click();
    // Opens the About window of the catalog entry "About2".
    void About1Click(const CatalogEntry &entry);

    // The help file's contents page.
    QString HelpFile() const;
    ConsoleHelp &Help() const { return *m_help; }
    WindowPlacement &Placement() const { return *m_placement; }

protected:
    // Hovering a menu entry leaves the status line alone: the entries carry
    // no status tips, and the line holds the last outcome.
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenu();
    // The height of the menu rows above the client area.
    int MenuHeight() const;
    // Runs what the catalog says an entry does when its menu item is chosen.
    void ConnectEntry(const CatalogEntry &entry, QAction *entryAction);
    // Starts the first reads; the window shows without waiting for them.
    void FormCreate();
    void FormActivate();
    // The window at its design size where that fits the screen, fixed as
    // designed; else as large as fits, with the scroll box scrolling.
    void FitDesignSize(QSize design);
    // The RMON state's read ended; failure: empty after a good read.
    void RmonStateRead(const QString &failure);

    StartupParameters m_parameters;
    UserPrompts &m_prompts;
    ProcessLauncher &m_launcher;
    QString m_consoleDirectory;
    // The device files of the sibling programs started (their pass phrases).
    PrivateDeviceFiles m_siblingFiles{SettingsStore::DefaultFileName()};

    QHash<QString, QAction *> m_actions;
    QScrollArea *m_scrollBox = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusPanel = nullptr;
    QLabel *m_rmonState = nullptr;
    QLabel *m_module1 = nullptr;
    QLabel *m_module2 = nullptr;
    std::unique_ptr<BackgroundRead> m_rmonStateBinding;
    std::unique_ptr<DiDARURequest2Edits> m_moduleBinding;
    QList<QWidget *> m_embeddedPanels;
    QPointer<QWidget> m_lastEmbeddedPanel;
    QPointer<TQSR7110FPanelForm> m_frontPanel;
    WindowPlacement *m_placement;
    ConsoleHelp *m_help;
    DialogFileChooser m_snapshotFiles;
    SnapshotMenu *m_snapshotMenu = nullptr;
    bool m_activated = false;
};

} // namespace qsr
