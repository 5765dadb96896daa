#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "panel/TQSR7110FPanelForm.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "snmp/SnmpEventProcessor.h"
#include "snmp/VendorRoot.h"
#include "testbed/FreeUdpPort.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"

#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

const char *Port9Speed = ".1.3.6.1.4.1.32473.11.63.1.1.2.2.1.1.5.9";
const char *Port9Link = ".1.3.6.1.4.1.32473.11.63.1.1.2.2.1.1.4.9";

// The front panel in a window with a status bar, against a private agent that
// serves the switch's LED status (SnmpdAgent::FrontPanelLedOctets) and port
// 9's state over SNMPv2c.
class FrontPanelTest : public test::SnmpdSuite {
protected:
    void SetUp() override
    {
        SnmpdSuite::SetUp();
        setPort9(11, 2);
        statusBar = new QStatusBar(&window);
        statusPanel = new QLabel(statusBar);
        statusBar->addWidget(statusPanel, 1);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    // Shows the panel: its first showing reads port 9, then the LEDs. With
    // waitForLeds, returns once the first LED value is in.
    TQSR7110FPanelForm *showPanel(bool waitForLeds = true)
    {
        auto *panel = new TQSR7110FPanelForm(&window, statusBar, statusPanel, agent->address());
        window.layout()->addWidget(panel);
        window.layout()->addWidget(statusBar);
        window.show();
        panel->show();
        if (waitForLeds) {
            EXPECT_TRUE(test::WaitFor([&] { return panel->LedBinding() && !panel->LedBinding()->Busy(); }));
        }
        return panel;
    }

    void setPort9(int speed, int link)
    {
        ASSERT_FALSE(agent->tool(QStringLiteral("snmpset"), {"-v2c", "-c", "wrcommx"},
                                 {Port9Speed, "i", QString::number(speed), Port9Link, "i", QString::number(link)})
                         .isEmpty());
    }

    static QFrame *ledPanel(TQSR7110FPanelForm *panel, const char *name)
    {
        return panel->findChild<QFrame *>(QLatin1String(name));
    }
    // Colours of the LEDs on an LED panel, left to right.
    static std::vector<LedColor> colors(TQSR7110FPanelForm *panel, const char *name)
    {
        std::vector<LedColor> c;
        for (const LedShape *shape : ledPanel(panel, name)->findChildren<LedShape *>())
            c.push_back(shape->Color());
        return c;
    }

    QWidget window;
    QStatusBar *statusBar = nullptr;
    QLabel *statusPanel = nullptr;
};

// Runs act once, when the watched widget is shown.
class OnShow : public QObject {
public:
    OnShow(QWidget *watched, std::function<void()> act) : m_act(std::move(act)) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_act)
            std::exchange(m_act, {})();
        return false;
    }

private:
    std::function<void()> m_act;
};

TEST_F(FrontPanelTest, LedsShowTheStatusOctetsAfterThePoll)
{
    TQSR7110FPanelForm *panel = showPanel();
    EXPECT_EQ(statusPanel->text(), "");
    EXPECT_EQ(colors(panel, "PowerLedPanel"), (std::vector<LedColor>{LedGreen}));
    EXPECT_EQ(colors(panel, "ConsoleLedPanel"), (std::vector<LedColor>{LedRed}));
    std::vector<LedColor> ports = {LedGreen, LedBlue, LedRed, LedWhite, LedBlack};
    ports.resize(16, LedGreen);
    EXPECT_EQ(colors(panel, "PortLedPanel1"), ports);
    EXPECT_EQ(colors(panel, "G1SpeedLedPanel"), (std::vector<LedColor>{LedWhite}));
    EXPECT_EQ(colors(panel, "G1ActLedPanel"), (std::vector<LedColor>{LedRed}));
    EXPECT_EQ(colors(panel, "FxSpeedLedPanel"), (std::vector<LedColor>{LedWhite}));
    EXPECT_EQ(colors(panel, "FxActLedPanel"), (std::vector<LedColor>{LedGreen}));

    // Port 1's first LED blinks: it goes dark within a few 60 ms ticks and is
    // lit steadily after seven repaints.
    const LedShape *blinking = ledPanel(panel, "PortLedPanel1")->findChildren<LedShape *>().front();
    EXPECT_TRUE(QTest::qWaitFor([&] { return blinking->Color() == LedBlack; }, 1000));
    QTest::qWait(8 * DiDARURequest2Leds::BlinkInterval);
    EXPECT_EQ(blinking->Color(), LedGreen);

    // Painted in screen colours: the console LED is red on the picture.
    const QFrame *console = ledPanel(panel, "ConsoleLedPanel");
    const QImage picture = panel->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(console->mapTo(panel, console->rect().center()))), QColor(Qt::red));

    panel->close();
    EXPECT_EQ(panel->LedBinding(), nullptr);
    EXPECT_EQ(colors(panel, "PowerLedPanel"), (std::vector<LedColor>{LedBlack}));
}

TEST_F(FrontPanelTest, Port9DecodingFollowsItsStateAtTheFirstShowing)
{
    struct Row {
        const char *what;
        int speed;
        int link;
        FrontPanelLayout::Port9Decoding decoding;
        std::vector<const char *> shown; // port 9 panels left visible
        std::vector<LedColor> speedLed;  // on the shown speed panel
        std::vector<LedColor> actLed;    // on the shown activity panel
    };
    using enum FrontPanelLayout::Port9Decoding;
    const Row rows[] = {
        {"1 Gbit/s: speed byte 18 through map C, activity byte 19 through map B", 11, 2, Gigabit,
         {"G1SpeedLedPanel", "G1ActLedPanel"}, {LedWhite}, {LedRed}},
        {"100 Mbit/s: speed byte 19 through map D, activity byte 18 through map C", 7, 2, Other,
         {"G1SpeedLedPanel", "UnG1SpeedLedPanel", "UnG1ActLedPanel"}, {LedRed}, {LedWhite}},
        {"link down: no LEDs, the panels stay white", 11, 3, None,
         {"G1SpeedLedPanel", "G1ActLedPanel", "UnG1SpeedLedPanel", "UnG1ActLedPanel"}, {}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        setPort9(row.speed, row.link);
        TQSR7110FPanelForm *panel = showPanel();
        EXPECT_EQ(panel->Port9Decoding(), row.decoding);
        std::vector<const char *> shown;
        for (const char *name : {"G1SpeedLedPanel", "G1ActLedPanel", "UnG1SpeedLedPanel", "UnG1ActLedPanel"})
            if (!ledPanel(panel, name)->isHidden())
                shown.push_back(name);
        EXPECT_EQ(shown, row.shown);
        const bool gigabit = row.decoding == Gigabit;
        EXPECT_EQ(colors(panel, gigabit ? "G1SpeedLedPanel" : "UnG1SpeedLedPanel"), row.speedLed);
        EXPECT_EQ(colors(panel, gigabit ? "G1ActLedPanel" : "UnG1ActLedPanel"), row.actLed);
        // The choice stays while the panel lives.
        setPort9(7, 2);
        QTest::qWait(50);
        EXPECT_EQ(panel->Port9Decoding(), row.decoding);
        delete panel;
    }
}

// A poll of a switch that does not answer: the window goes on while it is
// outstanding, no second poll starts meanwhile, and its time-out turns every
// LED black and reaches the status bar.
TEST_F(FrontPanelTest, PollOfASilentSwitchLeavesTheWindowResponsive)
{
    TQSR7110FPanelForm *panel = showPanel();
    DiDARURequest2Leds *leds = panel->LedBinding();
    ASSERT_NE(leds, nullptr);
    ASSERT_NE(colors(panel, "PowerLedPanel").front(), LedBlack);

    leds->Request.Port = test::FreeUdpPort(); // nobody answers there
    leds->Request.Timeout = 30;
    leds->Request.Retries = 0;
    leds->PollTimer()->setInterval(20);
    ASSERT_TRUE(test::WaitFor([&] { return leds->Busy(); }));
    bool fired = false;
    bool pollOutstanding = false;
    QTimer::singleShot(0, [&] {
        fired = true;
        pollOutstanding = leds->Busy();
    });
    ASSERT_TRUE(test::WaitFor([&] { return fired; }));
    EXPECT_TRUE(pollOutstanding);

    const QString timeout = TranslateStatus(int(EngineStatus::Timeout)).second;
    int mostOutstanding = 0;
    ASSERT_TRUE(test::WaitFor([&] {
        mostOutstanding = std::max(mostOutstanding, int(leds->Request.Outstanding));
        return statusBar->currentMessage().contains(timeout);
    }));
    EXPECT_EQ(mostOutstanding, 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Get: %1\\. Receive at \\d\\d:\\d\\d:\\d\\d .+\\.$")
                                       .arg(QRegularExpression::escape(timeout)))
                    .match(statusBar->currentMessage())
                    .hasMatch())
        << statusBar->currentMessage().toStdString();
    for (int i = 0; i < leds->LedCount(); ++i)
        EXPECT_EQ(leds->Shape(i)->Color(), LedBlack) << "LED " << i;
}

// A switch that is down when the panel starts: the start-up reads fail into
// the status panel and are tried again every poll period; the LEDs light once
// the switch answers, and from then on every failed poll reaches the status bar.
TEST_F(FrontPanelTest, PanelOfASwitchThatWasDownAtStartLightsUpWhenItAnswers)
{
    test::SimulatorFixture sim;
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    sim.stop();
    SessionDevice.Port = sim.port();
    const int32_t timeoutBefore = DefaultRequestTimeout;
    DefaultRequestTimeout = 20;
    const auto restore = qScopeGuard([&] { DefaultRequestTimeout = timeoutBefore; });

    TQSR7110FPanelForm *panel = showPanel(false);
    const QString timeout = TranslateStatus(int(EngineStatus::Timeout)).second;
    ASSERT_TRUE(test::WaitFor([&] { return statusPanel->text() == timeout; }));
    EXPECT_EQ(panel->LedBinding(), nullptr);

    ASSERT_TRUE(sim.restart());
    ASSERT_TRUE(test::WaitFor([&] {
        return panel->LedBinding() && statusBar->currentMessage().startsWith(QLatin1String("Get: Ok."));
    }));

    panel->LedBinding()->Request.Timeout = 20;
    sim.stop();
    EXPECT_TRUE(test::WaitFor([&] { return statusBar->currentMessage().contains(timeout); }));
    EXPECT_EQ(colors(panel, "PowerLedPanel"), (std::vector<LedColor>{LedBlack}));
}

// The LED binding's answer is handed out inside a pump step, where a close can
// wait for nothing: it stops the bindings and ends.
TEST_F(FrontPanelTest, ClosedFromInsideARowHandlerEnds)
{
    TQSR7110FPanelForm *panel = showPanel();
    DiDARURequest2Leds *leds = panel->LedBinding();
    ASSERT_NE(leds, nullptr);
    // Only the answer may show the LEDs: no poll, no blink repaint.
    leds->PollTimer()->stop();
    leds->BlinkTimer()->stop();
    leds->RequestMode = DiDARURequest2Controls::rmAsync;
    // The row handler shows its LEDs: a hidden one calls for the close.
    leds->Shape(0)->hide();
    bool closedInStep = false;
    const OnShow closer(leds->Shape(0), [&] {
        closedInStep = InsidePumpStep();
        panel->close();
    });
    leds->Read();
    ASSERT_TRUE(test::WaitFor([&] { return panel->LedBinding() == nullptr; }));
    EXPECT_TRUE(closedInStep);
    QTest::qWait(100); // the binding is freed once the step is over
    EXPECT_EQ(colors(panel, "PowerLedPanel"), (std::vector<LedColor>{LedBlack}));
}

TEST_F(FrontPanelTest, ClicksSelectAPortAndThePictureReleasesIt)
{
    TQSR7110FPanelForm *panel = showPanel();
    EXPECT_EQ(panel->SelectedPort(), 1);
    EXPECT_EQ(panel->PressedButton(), nullptr);

    QTest::mouseClick(panel->PortButton(3), Qt::LeftButton);
    EXPECT_EQ(panel->SelectedPort(), 3);
    EXPECT_TRUE(panel->PortButton(3)->isChecked());

    QTest::mouseClick(panel->PortButton(10), Qt::LeftButton);
    EXPECT_EQ(panel->SelectedPort(), 10);
    EXPECT_FALSE(panel->PortButton(3)->isChecked());
    EXPECT_TRUE(panel->PortButton(10)->isChecked());

    QTest::mouseClick(panel->PortButton(10), Qt::LeftButton);
    EXPECT_TRUE(panel->PortButton(10)->isChecked());

    QTest::mouseClick(panel->findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_FALSE(panel->PortButton(10)->isChecked());
    EXPECT_EQ(panel->SelectedPort(), 10);
}

TEST_F(FrontPanelTest, DoubleClickOpensThePortControlWindowOfThatPort)
{
    TQSR7110FPanelForm *panel = showPanel();
    QStringList names;
    QString caption;
    test::WhenModal([&](QWidget *modal) {
        auto *form = qobject_cast<TConfigForm *>(modal);
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        const DiDARUVarList &variables = form->PageBindings.at(0)->Request.Variables;
        for (int i = 0; i < variables.Count(); ++i)
            names << variables.EntryAt(i).oid;
        form->close();
    });
    QTest::mouseClick(panel->PortButton(3), Qt::LeftButton);
    // As the window system delivers it: the double-click's first click selects port 10.
    QToolButton *port10 = panel->PortButton(10);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, port10->mapTo(&window, port10->rect().center()));
    ASSERT_TRUE(test::WaitFor([&] { return !names.isEmpty(); }));

    EXPECT_EQ(caption, "Port Control : 127.0.0.1");
    EXPECT_EQ(names.size(), 7);
    for (const QString &name : names)
        EXPECT_TRUE(name.startsWith(QLatin1String(QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.")) && name.endsWith(".10"))
            << name.toStdString();
    EXPECT_EQ(panel->SelectedPort(), 10);
}

} // namespace
