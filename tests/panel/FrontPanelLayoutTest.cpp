/*
 * Pins the front panel geometry and the LED group choice to exact numbers. It covers port button
 * rectangles and glyph sizes, how an LedGroup spreads its shapes along a row, and how port 9's
 * link and speed strings pick a Port9Decoding. It also checks which groups each decoding yields
 * and which port 9 panels are shown or hidden. Only free functions and constants of
 * FrontPanelLayout are called, so no window is needed.
 */
#include "panel/FrontPanelLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace qsr;
using namespace qsr::FrontPanelLayout;

namespace {

TEST(FrontPanelLayout, PortButtons)
{
    // Ports 1 to 8 sit 35 pixels apart with 34-pixel buttons, which leaves one pixel between
    // neighbours.
    const int lefts[] = {221, 256, 291, 326, 361, 396, 431, 466};
    for (int port = 1; port <= 8; ++port) {
        EXPECT_EQ(PortButtonRect(port), QRect(lefts[port - 1], 48, 34, 28)) << port;
        EXPECT_EQ(PortGlyphSize(port), QSize(32, 28)) << port;
    }
    // Ports 9 and 10 have their own rows and sizes, and neither glyph matches its button: port
    // 10's 57 × 24 glyph is larger than its 54 × 22 button.
    EXPECT_EQ(PortButtonRect(9), QRect(524, 41, 41, 31));
    EXPECT_EQ(PortGlyphSize(9), QSize(38, 32));
    EXPECT_EQ(PortButtonRect(10), QRect(592, 52, 54, 22));
    EXPECT_EQ(PortGlyphSize(10), QSize(57, 24));

    const QRect picture(QPoint(), PictureSize);
    EXPECT_TRUE(QRect(QPoint(), ClientSize).contains(picture));
    // Every button must lie inside the picture, and each one is compared only with the port before
    // it, so only neighbours are known not to overlap.
    for (int port = 1; port <= PortCount; ++port) {
        EXPECT_TRUE(picture.contains(PortButtonRect(port))) << port;
        if (port > 1) {
            EXPECT_FALSE(PortButtonRect(port).intersects(PortButtonRect(port - 1))) << port;
        }
    }
}

TEST(FrontPanelLayout, LedGroupPlacesShapesInARow)
{
    // The two comma-separated positions give two rects of the 6 × 6 size. With 4 and 12 in the
    // group, the first shape starts at 4 and the second at 4 + 6 + 12 = 22.
    const LedGroup group{LedPanel::Ports, "2,3", &LedMapA, 4, 12, {6, 6}};
    EXPECT_EQ(LedRects(group), (std::vector<QRect>{QRect(4, 1, 6, 6), QRect(22, 1, 6, 6)}));

    // Index 2 of the None list is the 16-LED port row. Its last shape starts at 4 + 18 × 15 = 274
    // and ends before 280, inside the panel's 281-pixel width and 7-pixel height.
    const LedGroup ports = LedGroups(Port9Decoding::None)[2];
    const std::vector<QRect> rects = LedRects(ports);
    ASSERT_EQ(rects.size(), 16u);
    EXPECT_EQ(rects[15], QRect(4 + 18 * 15, 1, 6, 6));
    EXPECT_EQ(LedPanelRect(ports.panel), QRect(220, 35, 281, 7));
}

TEST(FrontPanelLayout, Port9DecodingIsChosenFromItsState)
{
    struct Case {
        const char *link;
        const char *speed;
        Port9Decoding decoding;
    };
    // Matching is case sensitive. Link-fail with a gigabit speed gives None. An empty link leaves
    // the speed to decide. Only lowercase full- or half- 1Gigabps speeds give Gigabit, so a
    // capitalised Full, 100Mbps or auto gives Other.
    const Case cases[] = {
        {"link-fail", "full-1Gigabps-8023x", Port9Decoding::None},
        {"link-pass", "full-1Gigabps-8023x", Port9Decoding::Gigabit},
        {"link-pass", "full-1Gigabps-none", Port9Decoding::Gigabit},
        {"link-pass", "half-1Gigabps-backp", Port9Decoding::Gigabit},
        {"", "half-1Gigabps-none", Port9Decoding::Gigabit},
        {"link-pass", "full-100Mbps-none", Port9Decoding::Other},
        {"link-pass", "Full-1Gigabps-none", Port9Decoding::Other},
        {"Link-fail", "auto", Port9Decoding::Other},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChoosePort9Decoding(QLatin1String(c.link), QLatin1String(c.speed)), c.decoding)
            << c.link << " " << c.speed;
}

TEST(FrontPanelLayout, LedGroupsForEachPort9Decoding)
{
    struct Port9 {
        Port9Decoding decoding;
        std::vector<std::tuple<LedPanel, std::string, const DiDARULedColorMapList *>> groups;
    };
    // Gigabit and Other both read bytes 18 and 19, but with swapped roles and different maps. None
    // adds no port 9 groups.
    const Port9 cases[] = {
        {Port9Decoding::None, {}},
        {Port9Decoding::Gigabit, {{LedPanel::G1Speed, "18", &LedMapC}, {LedPanel::G1Act, "19", &LedMapB}}},
        {Port9Decoding::Other, {{LedPanel::UnG1Speed, "19", &LedMapD}, {LedPanel::UnG1Act, "18", &LedMapC}}},
    };
    for (const Port9 &c : cases) {
        SCOPED_TRACE(int(c.decoding));
        const std::vector<LedGroup> groups = LedGroups(c.decoding);
        // The five fixed groups are Power, Console, the port row, FxSpeed and the group for byte
        // 21; port 9 adds two more at indices 3 and 4.
        ASSERT_EQ(groups.size(), 5 + c.groups.size());
        EXPECT_EQ(groups[0].panel, LedPanel::Power);
        EXPECT_EQ(groups[1].panel, LedPanel::Console);
        for (size_t i = 0; i < c.groups.size(); ++i) {
            EXPECT_EQ(groups[3 + i].panel, std::get<0>(c.groups[i]));
            EXPECT_EQ(groups[3 + i].positions, std::get<1>(c.groups[i]));
            EXPECT_EQ(groups[3 + i].map, std::get<2>(c.groups[i]));
        }
        EXPECT_EQ(groups[groups.size() - 2].panel, LedPanel::FxSpeed);
        EXPECT_STREQ(groups.back().positions, "21");

        // Every byte is shown once, on the picture, with a 5 × 5 shape except the port LEDs.
        std::set<std::string> bytes;
        // A position that is already in the set fails the insert, so each status byte may feed
        // only one group across the whole list.
        for (const LedGroup &g : groups) {
            for (const QString &b : QString::fromLatin1(g.positions).split(QLatin1Char(',')))
                EXPECT_TRUE(bytes.insert(b.toStdString()).second) << b.toStdString();
            const QRect panel = LedPanelRect(g.panel);
            EXPECT_TRUE(QRect(QPoint(), PictureSize).contains(panel));
            // Map A must be used by exactly the Power, Console and port groups and by no other.
            EXPECT_EQ(g.map == &LedMapA, g.panel == LedPanel::Power || g.panel == LedPanel::Console
                                             || g.panel == LedPanel::Ports);
            if (g.panel != LedPanel::Ports) {
                EXPECT_EQ(g.size, QSize(5, 5));
            }
        }
        // The 20 distinct bytes of the base groups rise to 22 when bytes 18 and 19 come in for
        // port 9.
        EXPECT_EQ(bytes.size(), c.decoding == Port9Decoding::None ? 20u : 22u);
    }
}

TEST(FrontPanelLayout, Port9PanelsShownAtActivation)
{
    using enum LedPanel;
    // Port9PanelVisible gives nullopt for a panel the decoding leaves alone: every port 9 panel
    // under None, and non-port-9 panels such as Power.
    EXPECT_EQ(Port9PanelVisible(G1Speed, Port9Decoding::None), std::nullopt);
    EXPECT_EQ(Port9PanelVisible(UnG1Act, Port9Decoding::None), std::nullopt);
    // Under Gigabit all four panels are set: the G1 pair is shown and the UnG1 pair is hidden.
    for (LedPanel p : {G1Speed, G1Act})
        EXPECT_EQ(Port9PanelVisible(p, Port9Decoding::Gigabit), true);
    for (LedPanel p : {UnG1Speed, UnG1Act})
        EXPECT_EQ(Port9PanelVisible(p, Port9Decoding::Gigabit), false);
    EXPECT_EQ(Port9PanelVisible(UnG1Speed, Port9Decoding::Other), true);
    EXPECT_EQ(Port9PanelVisible(UnG1Act, Port9Decoding::Other), true);
    // Under Other only G1Act is hidden, and G1Speed keeps whatever visibility it had.
    EXPECT_EQ(Port9PanelVisible(G1Act, Port9Decoding::Other), false);
    EXPECT_EQ(Port9PanelVisible(G1Speed, Port9Decoding::Other), std::nullopt);
    EXPECT_EQ(Port9PanelVisible(Power, Port9Decoding::Gigabit), std::nullopt);
}

} // namespace
