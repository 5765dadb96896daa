/*
 * Checks the bundled artwork against FrontPanelLayout. The front picture must have the layout's
 * picture size and be dark wherever the layout puts an LED. The port glyphs and the model icon
 * must have their expected sizes.
 */
#include "panel/FrontPanelLayout.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qsr;
using namespace qsr::FrontPanelLayout;

namespace {

const QString Artwork = QStringLiteral(QSR_SOURCE_DIR "/resources/artwork/");

TEST(Artwork, FrontShowsLedWindowsWhereTheLayoutPutsLeds)
{
    const QImage front(Artwork + QStringLiteral("switch-front.jpg"));
    ASSERT_FALSE(front.isNull());
    EXPECT_EQ(front.size(), PictureSize);
    // Each decoding that adds port 9 groups is walked, so both sets of port 9 LED positions are
    // checked against the picture.
    for (Port9Decoding decoding : {Port9Decoding::Gigabit, Port9Decoding::Other}) {
        for (const LedGroup &group : LedGroups(decoding)) {
            for (const QRect &led : LedRects(group)) {
                // LED rects are relative to their panel, so each one is shifted by the panel's
                // top-left into picture coordinates before its centre is sampled.
                const QPoint centre = led.translated(LedPanelRect(group.panel).topLeft()).center();
                // A grey level below 40 means the picture is nearly black there; the message names
                // the group's byte positions and the point sampled.
                EXPECT_LT(qGray(front.pixel(centre)), 40) << group.positions << " at " << centre.x() << "," << centre.y();
            }
        }
    }
}

TEST(Artwork, GlyphsAndIconHaveTheirSizes)
{
    EXPECT_EQ(QImage(Artwork + QStringLiteral("port-copper.png")).size(), PortGlyphSize(1));
    EXPECT_EQ(QImage(Artwork + QStringLiteral("port-gigabit.png")).size(), PortGlyphSize(9));
    EXPECT_EQ(QImage(Artwork + QStringLiteral("port-fibre.png")).size(), PortGlyphSize(10));
    EXPECT_EQ(QImage(Artwork + QStringLiteral("model-icon.png")).size(), QSize(32, 32));
}

} // namespace
