// The console at twice the scale on a 1024 × 700 screen, 512 × 350 logical
// pixels: every window fits it, and what does not fit scrolls.
#include "app/NoProcessLauncher.h"
#include "app/TAboutForm.h"
#include "app/TMainForm.h"
#include "binding/DiDARURequest2Edits.h"
#include "configwin/TConfigForm.h"
#include "features/TDedicatedForm.h"
#include "opener/FeatureWindow.h"
#include "placement/ScreenFit.h"
#include "placement/WindowPlacement.h"
#include "startup/ConsoleStartup.h"
#include "startup/SettingsStore.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GeometryText.h"
#include "tests/support/GuiHelpers.h"
#include "tests/support/RecordingPrompts.h"

#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <algorithm>

using namespace qsr;

namespace {

// Before the test main makes the application.
const bool SmallScreen = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QSR_SMALL_SCREEN_CONFIG);
    return true;
}();

// The window lies on the screen, and each button it shows lies in it or in
// the scroll area its content moved into.
void expectFits(const QWidget &window)
{
    ASSERT_TRUE(window.isVisible());
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << GeometryText(window.frameGeometry()) << " on " << GeometryText(screen);
    const QScrollArea *area = ScreenFit::ScrollArea(&window);
    for (const QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->window() != &window || !button->isVisible())
            continue;
        const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(at) || (area && area->isAncestorOf(button)))
            << button->text().toStdString() << " out of reach at " << GeometryText(at);
    }
}

// No read or write of the window is under way (a window asked to close
// while one is may refuse with a message).
bool idle(const QDialog &window)
{
    std::vector<const DiDARURequest2Edits *> bindings;
    if (const auto *dedicated = qobject_cast<const TDedicatedForm *>(&window))
        for (const DiDARURequest2Edits *b : dedicated->Bindings())
            bindings.push_back(b);
    if (const auto *config = qobject_cast<const TConfigForm *>(&window))
        for (const auto &b : config->PageBindings)
            bindings.push_back(b.get());
    return std::none_of(bindings.begin(), bindings.end(), [](const DiDARURequest2Edits *b) { return b->Busy(); });
}

class SmallScreenTest : public test::SimulatorSuite {
protected:
    test::TempDir dir;
    test::RecordingPrompts prompts;
    NoProcessLauncher launcher;
};

TEST_F(SmallScreenTest, TheScreenIsSmall)
{
    ASSERT_TRUE(SmallScreen);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 512, 350));
}

// The main window, designed 676 pixels wide, is as wide as fits and scrolls
// its front panel.
TEST_F(SmallScreenTest, MainWindowFitsAndScrollsItsFrontPanel)
{
    dir.write(QStringLiteral("127.0.0.1.cfg"),
              "[Program Information]\nAgentPort=" + QByteArray::number(sim->port()) +
                  "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    const StartupParameters parameters = RunConsoleStartup(
        {QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rrdcomm"), QStringLiteral("/Wwrcommx")},
        SettingsStore(dir.file(QStringLiteral("none.ini"))), dir.path(), prompts);
    TMainForm form(parameters, prompts, launcher, QString(), dir.file(QStringLiteral("windows.ini")));
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return form.FrontPanel() != nullptr; }));
    expectFits(form);
    const auto *scrollBox = form.findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(scrollBox, nullptr);
    EXPECT_GT(scrollBox->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(form.StatusBar()->isVisible());
}

// Every window of the menu, the built-in views and the About window fit.
TEST_F(SmallScreenTest, EveryWindowFits)
{
    WindowPlacement placement(dir.file(QStringLiteral("windows.ini")), QStringLiteral("127.0.0.1"));
    placement.WatchApplication();
    const FeatureWindow opener(nullptr, QStringLiteral("127.0.0.1"));
    std::vector<const CatalogEntry *> entries;
    for (const auto catalog : {FeatureCatalog(), MibViewCatalog()})
        for (const CatalogEntry &entry : catalog)
            entries.push_back(&entry);
    for (const CatalogEntry *entry : entries) {
        const std::unique_ptr<QDialog> window(opener.Create(*entry));
        if (!window)
            continue;
        SCOPED_TRACE(entry->component ? entry->component : entry->viewSwitch);
        window->show();
        expectFits(*window);
        ASSERT_TRUE(test::WaitFor([&] { return idle(*window); }));
        window->close();
    }
    TAboutForm about(nullptr);
    about.show();
    expectFits(about);
}

} // namespace
