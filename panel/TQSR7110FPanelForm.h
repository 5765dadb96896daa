#pragma once

#include "panel/DiDARURequest2Leds.h"
#include "panel/FrontPanelLayout.h"

#include <QWidget>
#include <array>
#include <map>
#include <memory>

class QButtonGroup;
class QFrame;
class QLabel;
class QStatusBar;
class QTimer;
class QToolButton;

namespace qsr {

class DiDARURequest2Edits;

// The switch's front: its picture with live LEDs and ten port buttons. The
// main window embeds it; at its first showing it reads port 9's state to
// choose how that port's LEDs are decoded, then polls the LED status every
// 3 s. No read makes the window wait: the answers come through the event pump,
// and start-up reads that fail are tried again every poll period until the
// switch answers. A click selects a port, a double-click opens that port's
// "Port Control" window.
class TQSR7110FPanelForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int PollPeriod = 300;  // hundredths of a second
    static constexpr int LedTimeout = 500;  // hundredths of a second

    // statusBar receives the LED binding's status lines, statusPanel (its
    // first panel) the errors of the first showing; agentAddressText ends the
    // caption of the port window.
    TQSR7110FPanelForm(QWidget *owner, QStatusBar *statusBar, QLabel *statusPanel, QString agentAddressText);
    ~TQSR7110FPanelForm() override;

    QToolButton *PortButton(int port) const { return m_portButtons[size_t(port - 1)]; }
    QToolButton *PressedButton() const { return m_pressed; }
    int SelectedPort() const { return m_selectedPort; }
    FrontPanelLayout::Port9Decoding Port9Decoding() const { return m_port9; }
    // Null until the first showing has built it, and after FormClose.
    DiDARURequest2Leds *LedBinding() const { return m_ledBinding.get(); }

    // First showing: reads port 9, then adds the LEDs and starts polling; a
    // failure goes to the status panel, and the reads start again a poll
    // period later.
    void FormActivate();
    // Stops the bindings and frees them.
    void FormClose();

    void SB_Port1Click(QToolButton *button);
    void Image1Click();
    // Opens the port control window of the selected port.
    void SB_Port1DblClick(QToolButton *button);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<DiDARURequest2Edits> Port9Binding(const VariableDefinition *variables, QLabel *label);
    // Reads port 9's speed and link together, then starts the LEDs.
    void StartUpReads();
    // One of them ended; failure: empty after a good read.
    void Port9Read(const QString &failure);
    void StartUpFailed(const QString &message);
    void StartLeds();

    QStatusBar *m_statusBar;
    QLabel *m_statusPanel;
    QString m_agentAddressText;
    QLabel *m_image = nullptr;
    std::array<QToolButton *, FrontPanelLayout::PortCount> m_portButtons{};
    QButtonGroup *m_portGroup = nullptr;
    std::map<FrontPanelLayout::LedPanel, QFrame *> m_ledPanels;
    QLabel *m_linkSpeed = nullptr;
    QLabel *m_linkState = nullptr;
    QToolButton *m_pressed = nullptr;
    int m_selectedPort = 1;
    bool m_activated = false;
    bool m_closed = false;
    QTimer *m_startUpRetry = nullptr;
    int m_port9Reads = 0;     // of the start-up reads, still on their way
    QString m_port9Failure;   // the first of them that failed
    FrontPanelLayout::Port9Decoding m_port9 = FrontPanelLayout::Port9Decoding::None;
    std::unique_ptr<DiDARURequest2Edits> m_linkSpeedBinding;
    std::unique_ptr<DiDARURequest2Edits> m_linkStateBinding;
    std::unique_ptr<DiDARURequest2Leds> m_ledBinding;
};

} // namespace qsr
