/*
 * Builds the switch picture with one checkable button per port and one coloured frame per LED
 * panel. At the first showing it binds two hidden labels to port 9's speed and link variables and
 * reads both without waiting. It counts the reads still out in m_port9Reads and keeps the first
 * failure. When the last read ends without a failure, it picks port 9's decoding from the labels'
 * text, sets the panels' visibility, adds the LED groups and starts polling. A failure goes to the
 * status panel and arms a single-shot timer that runs the reads again. FormClose sets m_closed, so
 * late answers and retries do nothing.
 */
#include "panel/TQSR7110FPanelForm.h"

#include "binding/BackgroundRead.h"
#include "catalog/tables/PanelTables.h"
#include "catalog/tables/VariableTables.h"
#include "configwin/TConfigForm.h"
#include "placement/WindowTopic.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpEventProcessor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace qsr {

using namespace FrontPanelLayout;

namespace {

// Pairs a layout panel with the object name of the frame made for it.
struct LedPanelDesign {
    LedPanel panel;
    const char *name;
};

// In creation order: the UnG1 pair lies over the G1 pair.
constexpr LedPanelDesign LedPanels[] = {
    {LedPanel::Power, "PowerLedPanel"},         {LedPanel::Console, "ConsoleLedPanel"},
    {LedPanel::Ports, "PortLedPanel1"},         {LedPanel::G1Speed, "G1SpeedLedPanel"},
    {LedPanel::G1Act, "G1ActLedPanel"},         {LedPanel::UnG1Speed, "UnG1SpeedLedPanel"},
    {LedPanel::UnG1Act, "UnG1ActLedPanel"},     {LedPanel::FxSpeed, "FxSpeedLedPanel"},
    {LedPanel::FxAct, "FxActLedPanel"},
};

// Any port other than 9 and 10, including a number outside the panel's range, gets the copper
// picture.
QString glyphOf(int port)
{
    if (port == 9)
        return QStringLiteral(":/artwork/port-gigabit.png");
    if (port == 10)
        return QStringLiteral(":/artwork/port-fibre.png");
    return QStringLiteral(":/artwork/port-copper.png");
}

} // namespace

TQSR7110FPanelForm::TQSR7110FPanelForm(QWidget *owner, QStatusBar *statusBar, QLabel *statusPanel,
                                       QString agentAddressText)
    : QWidget(owner, Qt::FramelessWindowHint), m_statusBar(statusBar), m_statusPanel(statusPanel),
      m_agentAddressText(std::move(agentAddressText))
{
    setObjectName(QStringLiteral("QSR7110FPanelForm"));
    setFixedSize(ClientSize);

    auto *mainPanel = new QFrame(this);
    mainPanel->setObjectName(QStringLiteral("MainPanel"));
    mainPanel->setGeometry(QRect(QPoint(), ClientSize));
    mainPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The border is half the spare width, so the picture fills the contents rectangle exactly: if
    // ClientSize were 20 pixels wider than PictureSize, the border would be 10 on each side.
    mainPanel->setLineWidth((ClientSize.width() - PictureSize.width()) / 2);
    FillBackground(mainPanel, BackgroundColor);

    // The picture's coordinates are the layout's: ports and LED panels sit on it.
    m_image = new QLabel(mainPanel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setGeometry(QRect(mainPanel->contentsRect().topLeft(), PictureSize));
    m_image->setPixmap(QPixmap(QStringLiteral(":/artwork/switch-front.jpg")));
    // Lets eventFilter see presses on the bare picture; these run Image1Click.
    m_image->installEventFilter(this);

    m_portGroup = new QButtonGroup(this);
    // SB_Port1Click unchecks the previous button itself. An exclusive group would not let
    // Image1Click leave every button unchecked.
    m_portGroup->setExclusive(false);
    for (int port = 1; port <= PortCount; ++port) {
        auto *button = new QToolButton(m_image);
        button->setObjectName(QStringLiteral("SB_Port%1").arg(port));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(PortButtonRect(port));
        button->setIcon(QIcon(glyphOf(port)));
        button->setIconSize(PortGlyphSize(port));
        button->setToolTip(QStringLiteral("Port %1").arg(port));
        // Double-clicks reach the form only through this filter.
        button->installEventFilter(this);
        // The id is the port number, so id(button) gives the port back. A widget outside the group
        // gets -1, which is how eventFilter tells port buttons from other widgets.
        m_portGroup->addButton(button, port);
        // Port 1 is at index 0.
        m_portButtons[size_t(port - 1)] = button;
    }
    connect(m_portGroup, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton *button) { SB_Port1Click(static_cast<QToolButton *>(button)); });

    // Later siblings paint over earlier ones, so the order of LedPanels decides which frame lies
    // on top.
    for (const LedPanelDesign &design : LedPanels) {
        auto *frame = new QFrame(m_image);
        frame->setObjectName(QLatin1String(design.name));
        frame->setGeometry(LedPanelRect(design.panel));
        FillBackground(frame, IsWhitePanel(design.panel) ? LedWhite : BackgroundColor);
        m_ledPanels[design.panel] = frame;
    }

    // These labels are never shown: the port-9 bindings write their values here as text, and
    // StartLeds reads that text.
    m_linkSpeed = new QLabel(this);
    m_linkSpeed->setObjectName(QStringLiteral("GigabpsPort_LinkSpeed"));
    m_linkSpeed->hide();
    m_linkState = new QLabel(this);
    m_linkState->setObjectName(QStringLiteral("GigabpsPort_LinkState"));
    m_linkState->hide();

    m_startUpRetry = new QTimer(this);
    m_startUpRetry->setSingleShot(true);
    // PollPeriod is in hundredths of a second, so 300 becomes 3000 ms.
    m_startUpRetry->setInterval(PollPeriod * 10);
    connect(m_startUpRetry, &QTimer::timeout, this, &TQSR7110FPanelForm::StartUpReads);
}

TQSR7110FPanelForm::~TQSR7110FPanelForm()
{
    // The form can be destroyed without ever getting a close event, so its bindings are stopped
    // here as well.
    FormClose();
}

void TQSR7110FPanelForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the form again after it was hidden does not rebind or reread.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void TQSR7110FPanelForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TQSR7110FPanelForm::FormActivate()
{
    try {
        // If either binding throws, the reads never start. Unlike a failed read, this arms no
        // retry.
        m_linkSpeedBinding = Port9Binding(PortNwayStatusVars, m_linkSpeed);
        m_linkStateBinding = Port9Binding(PortLinkStatusVars, m_linkState);
    } catch (const DiDARUException &e) {
        m_statusPanel->setText(DiDARURequest2Controls::OneLine(e.Message()));
        return;
    }
    StartUpReads();
}

std::unique_ptr<DiDARURequest2Edits> TQSR7110FPanelForm::Port9Binding(const VariableDefinition *variables,
                                                                       QLabel *label)
{
    // The panel may be gone when a binding that outlived it reports.
    const QPointer<TQSR7110FPanelForm> panel(this);
    // Answers that arrive after FormClose, but before the binding is released, are dropped by the
    // m_closed check.
    auto binding = std::make_unique<BackgroundRead>(this, [panel](BackgroundRead &, const QString &failure) {
        if (panel && !panel->m_closed)
            panel->Port9Read(failure);
    });
    binding->Request.Variables = DiDARUVarList(variables, MVT_SV, 0);
    binding->Request.Variables.IndexSuffix = QStringLiteral("9");
    binding->Bind(0, label);
    return binding;
}

void TQSR7110FPanelForm::StartUpReads()
{
    if (m_closed)
        return;
    // The counter and the failure belong to one round of reads, so a retry starts them afresh.
    m_port9Reads = 0;
    m_port9Failure.clear();
    // A Read that throws is not counted, and its message becomes the failure. If one read throws
    // and the other is sent, Port9Read later sees a failure that is already set and reports it.
    for (DiDARURequest2Edits *binding : {m_linkSpeedBinding.get(), m_linkStateBinding.get()}) {
        try {
            binding->Read();
            ++m_port9Reads;
        } catch (const DiDARUException &e) {
            m_port9Failure = e.Message();
        }
    }
    // No read is on its way, so no answer will come to finish the round; it fails here.
    if (m_port9Reads == 0)
        StartUpFailed(m_port9Failure);
}

// Only the first failure is kept, and nothing happens until the last outstanding read ends. With
// two reads out, where the first answer fails with "timeout" and the second succeeds: the counter
// goes 2→1 and returns, then 1→0, and StartUpFailed("timeout") runs.
void TQSR7110FPanelForm::Port9Read(const QString &failure)
{
    if (m_port9Failure.isEmpty())
        m_port9Failure = failure;
    if (--m_port9Reads > 0)
        return;
    if (m_port9Failure.isEmpty())
        StartLeds();
    else
        StartUpFailed(m_port9Failure);
}

void TQSR7110FPanelForm::StartUpFailed(const QString &message)
{
    m_statusPanel->setText(DiDARURequest2Controls::OneLine(message));
    // The timer is single-shot, so each failed round re-arms it and the reads repeat every 3 s
    // until they succeed.
    m_startUpRetry->start();
}

void TQSR7110FPanelForm::StartLeds()
{
    m_ledBinding = std::make_unique<DiDARURequest2Leds>(this);
    DiDARURequest2Leds &leds = *m_ledBinding;
    leds.RequestMode = DiDARURequest2Controls::rmAsync; // a poll never makes the window wait
    leds.Request.Variables = DiDARUVarList(FrontPanelLedVars, SVT_SV, 0);
    leds.Request.Timeout = LedTimeout;
    leds.Request.Retries = LedRetries;

    // Uses the text that the port-9 bindings wrote into the hidden labels.
    m_port9 = ChoosePort9Decoding(m_linkState->text(), m_linkSpeed->text());
    // A panel for which Port9PanelVisible gives no value keeps the visibility it already has.
    for (const auto &[panel, frame] : m_ledPanels)
        if (const std::optional<bool> visible = Port9PanelVisible(panel, m_port9))
            frame->setVisible(*visible);
    // m_ledPanels.at requires every group's panel to be one of the frames made in the constructor.
    for (const LedGroup &group : LedGroups(m_port9))
        leds.AddLedGroup(0, QLatin1String(group.positions), *group.map, m_ledPanels.at(group.panel), group.firstLeft,
                         group.gap, group.size.width(), group.size.height());

    // Every poll's outcome reaches the status bar, the first one's too.
    leds.SetStatusTarget(m_statusBar);
    try {
        leds.StartPolling(PollPeriod);
    } catch (const DiDARUException &e) {
        m_statusPanel->setText(DiDARURequest2Controls::OneLine(e.Message()));
    }
}

void TQSR7110FPanelForm::FormClose()
{
    // m_closed is set first, so a pending callback or retry that runs during the release does
    // nothing.
    m_closed = true;
    m_startUpRetry->stop();
    ReleaseBinding(std::move(m_linkStateBinding), StopWaitMs);
    ReleaseBinding(std::move(m_linkSpeedBinding), StopWaitMs);
    // Polling is stopped before the LED binding is released.
    if (m_ledBinding)
        m_ledBinding->StopPolling();
    ReleaseBinding(std::move(m_ledBinding), StopWaitMs);
}

void TQSR7110FPanelForm::SB_Port1Click(QToolButton *button)
{
    // Clicking a checkable button toggles it first. If the same button is clicked again, it is
    // unchecked here and checked again below, so it stays selected.
    if (m_pressed)
        m_pressed->setChecked(false);
    m_pressed = button;
    button->setChecked(true);
    m_selectedPort = m_portGroup->id(button);
}

// m_pressed and m_selectedPort are left as they are. The next port click unchecks the old button
// again, which does no harm.
void TQSR7110FPanelForm::Image1Click()
{
    if (m_pressed)
        m_pressed->setChecked(false);
}

void TQSR7110FPanelForm::SB_Port1DblClick(QToolButton *)
{
    // This is a modal window on the stack, parented to the top-level window. It owns the binding
    // and is destroyed when exec returns.
    TConfigForm form(window());
    auto binding = std::make_unique<DiDARURequest2Edits>(&form);
    binding->Request.Variables = DiDARUVarList(PortControl1Vars, MVT_SV, 1);
    // Read as every window reads, without making it wait; Set writes blocking.
    binding->Request.ReloadSessionParameters();
    // m_selectedPort was set by the click that comes before the double-click.
    binding->Request.Variables.AppendIndexSuffix(QString::number(m_selectedPort));
    form.AddEditor(std::move(binding));
    form.setWindowTitle(QStringLiteral("Port Control : ") + m_agentAddressText);
    WindowTopic::Set(&form, QLatin1String(FrontPanelHelpTopic));
    form.exec();
}

bool TQSR7110FPanelForm::eventFilter(QObject *watched, QEvent *event)
{
    // A press on a port button is delivered with the button as watched, so only presses on the
    // bare picture get here.
    if (watched == m_image && event->type() == QEvent::MouseButtonPress) {
        Image1Click();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto *button = qobject_cast<QToolButton *>(watched); button && m_portGroup->id(button) > 0)
            // After the button has taken the click that selects its port.
            QMetaObject::invokeMethod(
                this, [this, button] { SB_Port1DblClick(button); }, Qt::QueuedConnection);
    }
    // No event is consumed, so the buttons still get their clicks.
    return QWidget::eventFilter(watched, event);
}

} // namespace qsr
