/*
 * Tests ScreenFit. Into moves a frame rectangle into an available area, shrinking a side only when
 * it is larger than the area. Apply wraps a dialog's content in a scroll area when the dialog is
 * larger than the screen, and leaves a dialog that fits untouched. ScrollArea returns the wrapper
 * Apply added, or null.
 */
#include "placement/ScreenFit.h"
#include "tests/support/GeometryText.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

TEST(ScreenFit, AFrameComesInsideTheAvailableArea)
{
    const QRect available(0, 30, 1000, 700);
    struct Case {
        const char *what;
        QRect frame;
        QRect fitted;
    };
    // A frame that fits is only moved. For example, 800 + 400 exceeds 1000, so the left becomes
    // 600, and 600 + 300 exceeds 30 + 700, so the top becomes 430. A side that is too large is cut
    // to the area's size and pinned to the area's edge.
    const Case cases[] = {
        {"inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"beyond the right and bottom edges", {800, 600, 400, 300}, {600, 430, 400, 300}},
        {"above and left of the area", {-300, 0, 400, 300}, {0, 30, 400, 300}},
        {"wider than the area", {200, 100, 1600, 300}, {0, 100, 1000, 300}},
        {"larger than the area", {-50, -50, 1600, 1400}, {0, 30, 1000, 700}},
        {"on another screen far away", {5000, 4000, 400, 300}, {600, 430, 400, 300}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScreenFit::Into(c.frame, available), c.fitted) << c.what;
}

// A dialog laid out larger than the screen gets its content in a scroll
// area: the window fits, and every control stays in it and shows.
TEST(ScreenFit, ContentThatDoesNotFitScrolls)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *big = new QWidget;
    // The content is 400 × 300 larger than the available area in both directions, so Apply has to
    // add scrolling.
    big->setMinimumSize(screen + QSize(400, 300));
    auto *button = new QPushButton(QStringLiteral("Close"));
    layout->addWidget(big);
    layout->addWidget(button);
    // The dialog is sized to its content before Apply, so Apply sees a window that is too big for
    // the screen.
    dialog.resize(big->minimumSize());
    ScreenFit::Apply(&dialog);
    dialog.show();

    QScrollArea *area = ScreenFit::ScrollArea(&dialog);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(button));
    EXPECT_TRUE(button->isVisible());
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_LE(dialog.height(), screen.height());
    EXPECT_GE(area->widget()->height(), big->minimumHeight()) << "the content keeps its size and scrolls";

    // A second Apply finds the scroll area already there and does not wrap the content again.
    ScreenFit::Apply(&dialog);
    EXPECT_EQ(ScreenFit::ScrollArea(&dialog), area) << "once";
}

TEST(ScreenFit, ContentThatFitsStaysAsItIs)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *button = new QPushButton(QStringLiteral("Close"));
    layout->addWidget(button);
    dialog.resize(300, 200);
    ScreenFit::Apply(&dialog);
    EXPECT_EQ(ScreenFit::ScrollArea(&dialog), nullptr);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    EXPECT_EQ(button->parentWidget(), &dialog);
}

} // namespace
