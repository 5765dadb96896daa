/*
 * Builds the console's main window and its first reads. The central widget is a scroll box, and
 * the status bar holds one stretching panel. Hidden labels receive the first reads, and menu items
 * come from MainMenuEntries and are wired from FeatureCatalog. Construction starts the RMON state
 * and module reads. The first showEvent restores or centres the window and queues FormActivate,
 * which embeds the front panel. m_activated keeps later showings and the destructor out of that
 * sequence. The RMON state enables or disables the entries that follow it, and a confirmed close
 * remembers the window's place.
 */
#include "app/TMainForm.h"

#include "app/ConsoleHelp.h"
#include "app/TAboutForm.h"
#include "binding/BackgroundRead.h"
#include "catalog/MenuTree.h"
#include "catalog/tables/VariableTables.h"
#include "opener/FeatureWindow.h"
#include "panel/LedShape.h"
#include "panel/TQSR7110FPanelForm.h"
#include "placement/ScreenFit.h"
#include "placement/WindowPlacement.h"
#include "placement/WindowTopic.h"
#include "snmp/ErrorCatalog.h"
#include "startup/ConsoleStartup.h"
#include "startup/MibProgram.h"
#include "startup/ProgramFiles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <set>
#include <string_view>

namespace qsr {

namespace {

constexpr QSize InitialClientSize{690, 133};
constexpr int StatusBarHeight = 20;
constexpr int StatusPanelWidth = 50;
constexpr int DesignFontPoints = 8; // in the desktop's UI font family
constexpr LedColor ScrollBoxColor = 0x545454;
constexpr const char *WarmStart = "3"; // agentSystemReset

// These labels are only targets for bound reads; the window reads them and never shows them.
QLabel *hiddenLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->hide();
    return label;
}

} // namespace

TMainForm::TMainForm(const StartupParameters &parameters, UserPrompts &prompts, ProcessLauncher &launcher,
                     QString consoleDirectory, const QString &windowsFile)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_parameters(parameters), m_prompts(prompts), m_launcher(launcher),
      m_consoleDirectory(std::move(consoleDirectory)),
      m_placement(new WindowPlacement(windowsFile, AgentAddressText(), this)),
      m_help(new ConsoleHelp(QFileInfo(HelpFile()).path(), launcher, this))
{
    setObjectName(QStringLiteral("MainForm"));
    QFont designFont = font();
    designFont.setPointSize(DesignFontPoints);
    // Set before any child exists, so all the widgets built below inherit the design point size.
    setFont(designFont);
    m_placement->WatchApplication();
    m_help->WatchF1();

    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_scrollBox->setWidgetResizable(true);
    // The content widget's minimum size grows in EmbedPanel; a resizable widget then makes the
    // scroll box show scroll bars rather than squeeze the panels.
    m_scrollBox->setWidget(new QWidget);
    FillBackground(m_scrollBox->viewport(), ScrollBoxColor);
    FillBackground(m_scrollBox->widget(), ScrollBoxColor);
    setCentralWidget(m_scrollBox);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setFixedHeight(StatusBarHeight);
    m_statusBar->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(m_statusBar);
    m_statusPanel->setMinimumWidth(StatusPanelWidth);
    m_statusBar->addWidget(m_statusPanel, 1);
    setStatusBar(m_statusBar);

    m_rmonState = hiddenLabel(this, "ST_RmonState");
    m_module1 = hiddenLabel(this, "ST_Module1");
    m_module2 = hiddenLabel(this, "ST_Module2");

    BuildMenu();
    // Adding the menu rows keeps the client area at 690 by 133. MenuHeight needs the snapshot
    // menu, so it must come after BuildMenu.
    FitDesignSize(InitialClientSize + QSize(0, MenuHeight()));
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The bindings' stop-and-wait below runs the event loop: a first showing's
    // queued activation must not reach a window being taken apart.
    m_activated = true;
    // The front panel stops its bindings while the window is still whole.
    delete m_frontPanel;
}

void TMainForm::BuildMenu()
{
    // A parent must come before its children in the entries, because a child's menu is looked up
    // in menus, which this same loop fills. An entry that is neither a submenu nor under one would
    // have no parent menu.
    const auto entries = MainMenuEntries();
    std::set<std::string_view> submenus;
    for (const MenuEntry &entry : entries)
        submenus.insert(entry.parent);

    QHash<QString, QMenu *> menus;
    const uint8_t version = m_parameters.Session().Security.Version;
    for (const MenuEntry &entry : entries) {
        const QString name = QLatin1String(entry.name);
        const QString caption = QLatin1String(entry.caption);
        QMenu *parent = menus.value(QLatin1String(entry.parent));
        QAction *action;
        // An entry is a submenu exactly when some entry names it as parent. It goes on the menu
        // bar when it has no parent menu itself.
        if (submenus.count(entry.name)) {
            QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menus.insert(name, menu);
            action = menu->menuAction();
        } else if (entry.has(MenuEntry::Separator)) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
        }
        action->setObjectName(name);
        action->setVisible(!entry.has(MenuEntry::Hidden));
        action->setEnabled(InitiallyEnabled(entry, version));
        m_actions.insert(name, action);
    }
    // Each catalog entry is wired to the action whose name matches its component.
    for (const CatalogEntry &entry : FeatureCatalog())
        ConnectEntry(entry, action(QLatin1String(entry.component)));
    // The console's own menu, beside the switch's.
    m_snapshotMenu = new SnapshotMenu(this, AgentAddressText(), m_prompts, m_snapshotFiles);
}

int TMainForm::MenuHeight() const
{
    return menuBar()->sizeHint().height() + m_snapshotMenu->Bar()->sizeHint().height();
}

void TMainForm::ConnectEntry(const CatalogEntry &entry, QAction *entryAction)
{
    // With the window as context, the handlers are disconnected when it is destroyed.
    const auto onTrigger = [this, entryAction](auto handler) {
        connect(entryAction, &QAction::triggered, this, handler);
    };
    if (entry.kind == EntryKind::Sibling) {
        onTrigger([this, viewSwitch = QLatin1String(entry.viewSwitch)] { LaunchMibProgram(viewSwitch); });
    } else if (FeatureWindow::Opens(entry)) {
        // The entry is captured by reference, so the catalog's entries must outlive the window.
        onTrigger([this, &entry] { FeatureWindow(this, AgentAddressText()).Open(entry); });
    } else if (entry.kind == EntryKind::Dedicated && qstrcmp(entry.windowClass, "TAboutForm") == 0) {
        onTrigger([this, &entry] { About1Click(entry); });
    } else if (entry.kind == EntryKind::Action) {
        switch (entry.special) {
        case EntrySpecial::SaveChanges:
            onTrigger([this, &entry] { SaveChanges1Click(entry); });
            break;
        case EntrySpecial::Reboot:
            onTrigger([this, &entry] { Reset2Click(entry); });
            break;
        case EntrySpecial::Help:
            onTrigger([this] { Help2Click(); });
            break;
        case EntrySpecial::RmonEntries:
            // The RMON entries are refreshed each time their submenu is about to open; with no
            // menu, nothing is connected.
            if (QMenu *menu = entryAction->menu())
                connect(menu, &QMenu::aboutToShow, this, &TMainForm::RMON1Click);
            break;
        case EntrySpecial::None:
            break;
        }
    }
}

void TMainForm::FormCreate()
{
    // Cleared so that the first showing restores the place and queues FormActivate.
    m_activated = false;
    setWindowTitle(AgentAddressText());
    m_embeddedPanels.clear();
    // The reads go on behind the window, which shows at once; the front
    // panel's first reads join them in one request.
    m_statusPanel->setText(ReadingText());
    try {
        // The callback receives the failure text, which is empty after a good read.
        m_rmonStateBinding = std::make_unique<BackgroundRead>(
            this, [this](BackgroundRead &, const QString &failure) { RmonStateRead(failure); });
        m_rmonStateBinding->Request.Variables = DiDARUVarList(RMONState1Vars, SVT_SV, 0);
        m_rmonStateBinding->Bind(0, m_rmonState);
        m_rmonStateBinding->Read();

        m_moduleBinding = std::make_unique<DiDARURequest2Edits>(this);
        m_moduleBinding->Request.Variables = DiDARUVarList(ModuleTypeVars, SVT_SV, 0);
        m_moduleBinding->Bind(0, m_module1);
        m_moduleBinding->Bind(1, m_module2);
        m_moduleBinding->SetStatusTarget(m_statusBar);
        m_moduleBinding->Read();
    } catch (const DiDARUException &e) {
        m_statusPanel->setText(DiDARURequest2Controls::OneLine(e.Message()));
    }
}

QString TMainForm::ReadingText() const
{
    return QStringLiteral("Reading the switch %1...").arg(AgentAddressText());
}

bool TMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_activated stays false until FormActivate has run, so only the first showing gets here.
    if (!m_activated) {
        // Where it was for this switch, else centred on the screen; then the
        // front panel once the window is up.
        if (!m_placement->Restore(this))
            if (const QScreen *s = screen())
                move(s->availableGeometry().center() - rect().center());
        // Queued, so the panel is built after the show has finished. Two showings before it runs
        // queue it twice, which the check in FormActivate absorbs.
        QMetaObject::invokeMethod(this, &TMainForm::FormActivate, Qt::QueuedConnection);
    }
}

void TMainForm::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    m_frontPanel = new TQSR7110FPanelForm(this, m_statusBar, m_statusPanel, AgentAddressText());
    EmbedPanel(m_frontPanel);
    if (!m_rmonStateBinding->Busy()) // else the first read, still on its way, sets the entries
        UpdateRmonEntries();
}

void TMainForm::EmbedPanel(QWidget *panel)
{
    const int h = panel->height();
    const int w = panel->width();
    // Panels stack downward: a first panel 100 high ends at row 99, so the next starts at 100.
    // When the last panel has been deleted, the next one starts at 0.
    const int top = m_lastEmbeddedPanel ? m_lastEmbeddedPanel->geometry().bottom() + 1 : 0;
    QWidget *content = m_scrollBox->widget();
    panel->setParent(content);
    panel->move(0, top);
    panel->show();
    // The minimum only grows, covering every panel, so a smaller window scrolls instead of
    // squeezing them.
    content->setMinimumSize(content->minimumSize().expandedTo(QSize(w, top + h)));
    // Worked example: a first panel 680 wide gives 683. Later panels keep the scroll box's width,
    // or the panel's width plus 4 when that is wider.
    int clientWidth = m_embeddedPanels.isEmpty() ? w + 3 : m_scrollBox->width();
    if (clientWidth < w)
        clientWidth = w + 4;
    m_lastEmbeddedPanel = panel;
    // The count is taken before this panel is appended. A first panel 100 high at top 0 gives 0 +
    // 100 + 20 + 0 + 3 = 123.
    const int clientHeight = top + h + StatusBarHeight + int(m_embeddedPanels.size()) + 3;
    FitDesignSize({clientWidth, MenuHeight() + clientHeight});
    m_placement->Restore(this);
    m_embeddedPanels.append(panel);
}

void TMainForm::FitDesignSize(QSize design)
{
    const QSize room = ScreenFit::Room(this);
    if (design.width() <= room.width() && design.height() <= room.height()) {
        // setFixedSize sets both the minimum and the maximum, so the window cannot be resized.
        setFixedSize(design);
    } else {
        // As large as fits; the scroll box scrolls, and its scroll bars add
        // to the largest size.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // This clears the minimum left by an earlier setFixedSize, which would otherwise keep the
        // window from shrinking to fit.
        setMinimumSize(0, 0);
        setMaximumSize(design + QSize(bar, bar));
        // A dimension that fits gains room for the bar that the other one causes. Design 1000×500
        // in room 800×600 gives 1000 × (500 + bar).
        resize(design + QSize(design.width() > room.width() ? 0 : bar, design.height() > room.height() ? 0 : bar));
    }
}

void TMainForm::UpdateRmonEntries()
{
    try {
        m_rmonStateBinding->Read();
    } catch (const DiDARUException &e) {
        m_statusPanel->setText(DiDARURequest2Controls::OneLine(e.Message()));
    }
}

void TMainForm::RmonStateRead(const QString &failure)
{
    // After a failed read, the menu entries keep their state.
    if (!failure.isEmpty()) {
        m_statusPanel->setText(DiDARURequest2Controls::OneLine(failure));
        return;
    }
    // Only the start-up text is cleared, so a message from another read stays in the line.
    if (m_statusPanel->text() == ReadingText())
        m_statusPanel->clear();
    // When no answer can be drawn from the state text, the entries are left as they are.
    if (const std::optional<bool> enabled = RmonEntriesEnabled(m_rmonState->text()))
        for (const MenuEntry &entry : MainMenuEntries())
            if (entry.has(MenuEntry::FollowsRmonState))
                action(QLatin1String(entry.name))->setEnabled(*enabled);
}

void TMainForm::RMON1Click()
{
    UpdateRmonEntries();
}

void TMainForm::LaunchMibProgram(const QString &viewSwitch)
{
    switch (qsr::LaunchMibProgram(viewSwitch, m_consoleDirectory, m_parameters, m_launcher, m_siblingFiles)) {
    case MibProgramStart::Started:
        return;
    case MibProgramStart::Failed: {
        // The command is worked out again only for the message; its problem, when present, names
        // the value the settings file could not hold.
        const MibProgramCommand command = MibProgramCommandFor(viewSwitch, m_consoleDirectory, m_parameters);
        QString message =
            QStringLiteral("The MIB program %1 could not be started.").arg(QDir::toNativeSeparators(command.program));
        if (!command.problem.isEmpty())
            message += QStringLiteral("\nIts settings file cannot hold a value: %1.").arg(command.problem);
        m_prompts.ShowError(message);
        return;
    }
    case MibProgramStart::Missing:
        // A view switch with no matching view does nothing.
        if (const CatalogEntry *view = FindMibView(viewSwitch.toStdString()))
            FeatureWindow(this, AgentAddressText()).Open(*view);
        return;
    }
}

void TMainForm::SaveChanges1Click(const CatalogEntry &entry)
{
    // Ok is the default here, so Enter saves.
    if (!m_prompts.AskOkCancel(QStringLiteral("Device Save Changes"), QStringLiteral("Are you sure?"),
                               UserPrompts::DefaultButton::Ok))
        return;
    FeatureWindow(this, AgentAddressText()).Open(entry);
}

void TMainForm::Reset2Click(const CatalogEntry &entry)
{
    // Enter alone does not reboot the switch.
    if (!m_prompts.AskOkCancel(QStringLiteral("Device Reboot"), QStringLiteral("Are you sure?"),
                               UserPrompts::DefaultButton::Cancel))
        return;
    try {
        // The entry must have a first page. The reboot value goes into that page's first variable.
        const CatalogPage &page = entry.pages[0];
        DiDARURequest request;
        request.Variables = DiDARUVarList(page.variables, page.listKind, page.keyCount);
        // A zero timeout keeps the request's own default.
        if (entry.timeout)
            request.Timeout = entry.timeout;
        request.Variables.EntryAt(0).value = QLatin1String(WarmStart);
        request.WriteNow(false);
    } catch (const DiDARUException &e) {
        m_prompts.ShowError(e.Message());
    }
}

QString TMainForm::HelpFile() const
{
    // Joined without a separator, so the module directory must already end with one.
    return ProgramFiles::ModuleDirectory(m_consoleDirectory) + QStringLiteral("help/index.html");
}

void TMainForm::Help2Click()
{
    m_help->Show(QLatin1String(ContentsTopic));
}

void TMainForm::About1Click(const CatalogEntry &entry)
{
    // The About window frees itself when closed, so each click builds a new one. Its topic makes
    // F1 inside it show this entry's page.
    auto *about = new TAboutForm(this);
    WindowTopic::Set(about, QLatin1String(HelpTopic(entry)));
    about->show();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // When the user declines, ignoring the event keeps the window open, and its place is not
    // remembered.
    if (ConfirmExit(m_prompts)) {
        m_placement->Remember(this);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace qsr
