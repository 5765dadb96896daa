// The help's guides of the dedicated windows against the windows themselves:
// what the help explains is there, and nothing the user can press is left out.
#include "catalog/tables/WindowGuides.h"
#include "binding/DiDARURequest2Edits.h"
#include "features/DedicatedWindows.h"
#include "features/TDedicatedForm.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace qsr;

namespace {

// Drops '&' mnemonic markers and collapses whitespace, so "&Add  Row" and "Add Row" compare equal.
QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&')).simplified();
}

// The captions of a window and the windows it owns: buttons, labels, group
// boxes and the tabs it may show (some rows show only in some states).
QStringList captionsOf(const QWidget &window)
{
    QStringList captions;
    for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
        captions << plain(b->text());
    for (const QLabel *l : window.findChildren<QLabel *>())
        captions << plain(l->text());
    for (const QGroupBox *g : window.findChildren<QGroupBox *>())
        captions << plain(g->title());
    // Actions attached to any child widget count as captions, so context-menu entries can be
    // described too.
    for (const QWidget *w : window.findChildren<QWidget *>()) // context-menu entries
        for (const QAction *action : w->actions())
            captions << plain(action->text());
    // Only visible tabs count, so a guide cannot describe a tab that the window hides.
    for (const QTabBar *tabs : window.findChildren<QTabBar *>())
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                captions << plain(tabs->tabText(i));
    return captions;
}

QString featureSources()
{
    QString all;
    // QSR_SOURCE_DIR is joined to the literal at compile time; files that fail to open are skipped
    // without notice.
    const QDir dir(QStringLiteral(QSR_SOURCE_DIR "/features"));
    for (const QString &name : dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

class WindowGuidesTest : public test::SimulatorSuite {
};

// For each guide of a registered window, the check runs both ways: every described control must
// appear among the window's captions, and every push button visible in the window must be
// described. Message texts are searched in the feature sources instead, since they show only on
// error paths.
TEST_F(WindowGuidesTest, GuidesDescribeWhatTheWindowsShow)
{
    const QString sources = featureSources();
    int windows = 0;
    for (const WindowGuide &guide : WindowGuides()) {
        if (!DedicatedWindows::Has(guide.windowClass))
            continue; // the About window belongs to the console
        SCOPED_TRACE(guide.windowClass);
        ++windows;
        const std::unique_ptr<QDialog> window(DedicatedWindows::Create(guide.windowClass, nullptr));
        window->show();
        const auto *frame = qobject_cast<TDedicatedForm *>(window.get());
        // Captions filled in by the first read, and controls shown only after it, exist only once
        // no binding is busy.
        ASSERT_TRUE(test::WaitFor([&] {
            const auto bindings = frame->Bindings();
            return std::none_of(bindings.begin(), bindings.end(), [](const auto *b) { return b->Busy(); });
        }));
        const QStringList captions = captionsOf(*window);
        QStringList described;
        for (const WindowGuide::Item &control : guide.controls) {
            described << plain(QString::fromUtf8(control.name));
            EXPECT_TRUE(captions.contains(described.back())) << control.name << " is not in the window";
        }
        // isVisibleTo the top window exempts buttons that stay hidden even when the window is
        // shown.
        for (const QPushButton *button : window->findChildren<QPushButton *>())
            if (button->isVisibleTo(button->window()))
                EXPECT_TRUE(described.contains(plain(button->text())))
                    << button->objectName().toStdString() << " \"" << button->text().toStdString()
                    << "\" is not described";
        for (const WindowGuide::Item &message : guide.messages)
            EXPECT_TRUE(sources.contains(QString::fromUtf8(message.name))) << message.name << " is shown by no window";
        window->close();
    }
    // Fails if no guide named a registered window, since then nothing above was checked.
    EXPECT_GT(windows, 0);
}

} // namespace
