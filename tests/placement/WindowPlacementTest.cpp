/*
 * Tests that WindowPlacement, once it watches the application, remembers each window's position
 * and size per switch name in an ini file and gives them back when a window with the same key is
 * shown again. Each fixture test gets its own TempDir, so windows.ini starts empty. Each block
 * builds a placement with watching(), shows, moves and hides a dialog, and then drops both at the
 * block's end. A later block therefore sees only what earlier blocks left in the file. The last
 * test checks the static KeyOf and WindowTopic::Of without any placement or file.
 */
#include "placement/WindowPlacement.h"
#include "placement/WindowTopic.h"
#include "tests/support/TempDir.h"
#include "tests/support/GeometryText.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using namespace qsr;

namespace {

// A dialog of a topic, laid out, with a button.
std::unique_ptr<QDialog> dialogOf(const QString &topic)
{
    // Every dialog of a test is made here, so all of them start at 300x200. The third block of the
    // first test expects that size when nothing remembered applies.
    auto dialog = std::make_unique<QDialog>();
    // The topic becomes the window's key in KeyOf, as the last test shows, so dialogs of equal
    // topic share one remembered place.
    WindowTopic::Set(dialog.get(), topic);
    (new QVBoxLayout(dialog.get()))->addWidget(new QPushButton(QStringLiteral("Close")));
    dialog->resize(300, 200);
    return dialog;
}

QRect available()
{
    // The available geometry leaves out areas the desktop reserves. The off-screen test demands
    // that the whole frame fit inside it, not the full screen rect.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

class WindowPlacementTest : public ::testing::Test {
protected:
    // A fresh WindowPlacement over the same windows.ini each time, tied to one switch name.
    // WatchApplication is called before the block's dialog is made and shown.
    std::unique_ptr<WindowPlacement> watching(const QString &switchName)
    {
        auto placement = std::make_unique<WindowPlacement>(places.file(QStringLiteral("windows.ini")), switchName);
        placement->WatchApplication();
        return placement;
    }

    // One temporary directory per test, so tests never see each other's remembered places.
    test::TempDir places;
};

// A window opens again where it was closed, with its size, for the same
// switch; for another switch it opens as it would by itself.
TEST_F(WindowPlacementTest, AWindowComesBackWhereItWasForItsSwitch)
{
    // The offset of (40, 50) from the available top-left and the modest size keep the wanted rect
    // on screen, so a restore that pulls places inside the screen leaves it as it is.
    const QRect wanted(available().topLeft() + QPoint(40, 50), QSize(420, 260));
    {
        // The first block's placement and dialog are destroyed at its closing brace; the dialog
        // goes first because it was declared later.
        const auto placement = watching(QStringLiteral("10.0.0.1"));
        const auto dialog = dialogOf(QStringLiteral("SyslogEntry1"));
        dialog->show();
        // Moved and resized only after show, then hidden, which is when the place is expected to
        // be taken.
        dialog->move(wanted.topLeft());
        dialog->resize(wanted.size());
        dialog->hide();
    }
    {
        // Same switch name and same topic as before, so the remembered rect should come back
        // exactly, both position and size.
        const auto placement = watching(QStringLiteral("10.0.0.1"));
        const auto again = dialogOf(QStringLiteral("SyslogEntry1"));
        again->show();
        EXPECT_EQ(again->pos(), wanted.topLeft());
        EXPECT_EQ(again->size(), wanted.size());
    }
    {
        // Another switch name: only the size is checked, which must be the 300x200 from dialogOf.
        // The position is left to the window system.
        const auto placement = watching(QStringLiteral("10.0.0.2"));
        const auto other = dialogOf(QStringLiteral("SyslogEntry1"));
        other->show();
        EXPECT_EQ(other->size(), QSize(300, 200));
    }
}

// A place remembered on a larger screen, or off this one, comes back inside it.
TEST_F(WindowPlacementTest, ARememberedPlaceOffTheScreenComesInside)
{
    const QRect screen = available();
    {
        const auto placement = watching(QStringLiteral("10.0.0.1"));
        const auto dialog = dialogOf(QStringLiteral("IFCounter1"));
        dialog->show();
        // Three screen widths right and two heights down, at twice the screen's size. For example,
        // a 1920x1040 area gives a 3840x2080 window starting far off it, so both a move and a
        // shrink are needed to bring it back.
        dialog->move(screen.topLeft() + QPoint(3 * screen.width(), 2 * screen.height()));
        dialog->resize(screen.size() * 2);
        dialog->hide();
    }
    const auto placement = watching(QStringLiteral("10.0.0.1"));
    const auto again = dialogOf(QStringLiteral("IFCounter1"));
    again->show();
    // frameGeometry includes the window decorations, so the whole frame, not just the client area,
    // must lie inside the available area.
    EXPECT_TRUE(screen.contains(again->frameGeometry()))
        << GeometryText(again->frameGeometry()) << " on " << GeometryText(screen);
}

// A plain test with no fixture: KeyOf and WindowTopic::Of are static and need neither a file nor a
// watching placement.
TEST(WindowPlacement, WindowsAreKnownByTheirTopicOrTheirOpenersTopic)
{
    QDialog list;
    WindowTopic::Set(&list, QStringLiteral("TrustHostTable1"));
    // The editor has no topic of its own but has list as parent, so its key is the opener's topic,
    // a slash and its object name.
    QDialog editor(&list);
    editor.setObjectName(QStringLiteral("HostTableEditForm"));
    // Without an object name the class name, QDialog, stands in the key after the opener's topic.
    QDialog unnamed(&list);
    // No parent and no topic: the key is the object name alone.
    QDialog alone;
    alone.setObjectName(QStringLiteral("HelpViewer"));
    EXPECT_EQ(WindowPlacement::KeyOf(&list), "TrustHostTable1");
    EXPECT_EQ(WindowPlacement::KeyOf(&editor), "TrustHostTable1/HostTableEditForm");
    EXPECT_EQ(WindowPlacement::KeyOf(&unnamed), "TrustHostTable1/QDialog");
    EXPECT_EQ(WindowPlacement::KeyOf(&alone), "HelpViewer");
    EXPECT_EQ(WindowTopic::Of(&editor), "TrustHostTable1") << "a dialog has the help of its opener";
    // A window with neither a topic nor an opener that has one gets an empty topic.
    EXPECT_EQ(WindowTopic::Of(&alone), "");
}

} // namespace
