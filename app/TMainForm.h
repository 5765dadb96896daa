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
class QStatusBar;

namespace qsr {

class BackgroundRead;
class DiDARURequest2Edits;
class HelpViewer;
struct CatalogEntry;
class ProcessLauncher;
class UserPrompts;

// The console's main window: the switch's front panel over a status bar, and
// the menu through which every other window is reached. Its caption is the
// switch address. It shows at once: its first reads and the front panel's go
// on behind it, the status line saying that the switch is being read until
// they end, and then what they found (an error of a switch that does not
// answer among it).
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // The parameters come from start-up; prompts answers the questions of exit
    // and the device actions; launcher starts the sibling MIB programs, which
    // lie in consoleDirectory.
    TMainForm(const StartupParameters &parameters, UserPrompts &prompts, ProcessLauncher &launcher,
              QString consoleDirectory);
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
    // windows embedded before, and sizes the main window around it.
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
    // Opens the help in the desktop's browser; where none shows it, in the
    // console's own help viewer, every time.
    void Help2Click();
    void About1Click();

    // The help file's contents page.
    QString HelpFile() const;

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
    // The RMON state's read ended; failure: empty after a good read.
    void RmonStateRead(const QString &failure);
    void ShowHelpViewer(const QUrl &contents);

    StartupParameters m_parameters;
    UserPrompts &m_prompts;
    ProcessLauncher &m_launcher;
    QString m_consoleDirectory;
    // The device files of the sibling programs started (their pass phrases).
    PrivateDeviceFiles m_siblingFiles{SettingsStore::DefaultFileName()};

    QHash<QString, QAction *> m_actions;
    QWidget *m_scrollBox = nullptr;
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
    QPointer<HelpViewer> m_helpViewer;
    DialogFileChooser m_snapshotFiles;
    SnapshotMenu *m_snapshotMenu = nullptr;
    bool m_activated = false;
};

} // namespace qsr
