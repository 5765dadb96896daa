/*
 * Fixes the front panel's pixel geometry and decides how port 9's LEDs are laid out.
 * ChoosePort9Decoding reads the link texts once. Its result selects which port-9 panels are shown
 * and which LED groups, byte positions and maps are added.
 */
#include "panel/FrontPanelLayout.h"

#include "snmp/KxNumList.h"

#include <QStringList>

namespace qsr::FrontPanelLayout {

QRect PortButtonRect(int port)
{
    if (port == 9)
        return {524, 41, 41, 31};
    if (port == 10)
        return {592, 52, 54, 22};
    // Ports 1 to 8 step 35 pixels with 34-pixel buttons, so port 3 starts at 291.
    return {221 + 35 * (port - 1), 48, 34, 28};
}

QSize PortGlyphSize(int port)
{
    if (port == 9)
        return {38, 32};
    if (port == 10)
        return {57, 24};
    return {32, 28};
}

QRect LedPanelRect(LedPanel panel)
{
    switch (panel) {
    case LedPanel::Power:
        return {206, 56, 7, 7};
    case LedPanel::Console:
        return {206, 67, 7, 7};
    case LedPanel::Ports:
        return {220, 35, 281, 7};
    case LedPanel::G1Speed:
    case LedPanel::UnG1Speed:
        return {512, 55, 6, 6};
    case LedPanel::G1Act:
    case LedPanel::UnG1Act:
        return {512, 67, 6, 6};
    case LedPanel::FxSpeed:
        return {572, 56, 7, 7};
    case LedPanel::FxAct:
        return {572, 67, 7, 7};
    }
    // Reached only for a value outside the enum, and gives an empty rectangle.
    return {};
}

bool IsWhitePanel(LedPanel panel)
{
    return panel == LedPanel::G1Speed || panel == LedPanel::G1Act || panel == LedPanel::UnG1Speed
           || panel == LedPanel::UnG1Act;
}

Port9Decoding ChoosePort9Decoding(const QString &linkStateText, const QString &linkSpeedText)
{
    static const QStringList gigabit = {
        QStringLiteral("full-1Gigabps-8023x"), QStringLiteral("full-1Gigabps-none"),
        QStringLiteral("half-1Gigabps-backp"), QStringLiteral("half-1Gigabps-none"),
    };
    // A failed link wins over any speed text. Only the four listed 1-gigabit texts select Gigabit.
    if (linkStateText == QLatin1String("link-fail"))
        return Port9Decoding::None;
    return gigabit.contains(linkSpeedText) ? Port9Decoding::Gigabit : Port9Decoding::Other;
}

std::optional<bool> Port9PanelVisible(LedPanel panel, Port9Decoding decoding)
{
    const bool g1 = panel == LedPanel::G1Speed || panel == LedPanel::G1Act;
    const bool unG1 = panel == LedPanel::UnG1Speed || panel == LedPanel::UnG1Act;
    // Gigabit shows the G1 pair and hides the UnG1 pair. Other shows the UnG1 pair but hides only
    // G1Act. G1Speed under Other, and every panel under None, stay as designed.
    if (decoding == Port9Decoding::Gigabit && (g1 || unG1))
        return g1;
    if (decoding == Port9Decoding::Other && (unG1 || panel == LedPanel::G1Act))
        return unG1;
    return std::nullopt;
}

std::vector<LedGroup> LedGroups(Port9Decoding decoding)
{
    constexpr QSize small{5, 5};
    std::vector<LedGroup> groups = {
        {LedPanel::Power, "0", &LedMapA, 1, 10, small},
        {LedPanel::Console, "1", &LedMapA, 1, 10, small},
        {LedPanel::Ports, "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17", &LedMapA, 4, 12, {6, 6}},
    };
    if (decoding == Port9Decoding::Gigabit) {
        groups.push_back({LedPanel::G1Speed, "18", &LedMapC, 1, 10, small});
        groups.push_back({LedPanel::G1Act, "19", &LedMapB, 1, 10, small});
    } else if (decoding == Port9Decoding::Other) {
        // Other reads the two port-9 bytes swapped: 19 as speed through LedMapD and 18 as activity
        // through LedMapC. None adds no port-9 group.
        groups.push_back({LedPanel::UnG1Speed, "19", &LedMapD, 1, 10, small});
        groups.push_back({LedPanel::UnG1Act, "18", &LedMapC, 1, 10, small});
    }
    groups.push_back({LedPanel::FxSpeed, "20", &LedMapB, 1, 10, small});
    groups.push_back({LedPanel::FxAct, "21", &LedMapB, 1, 10, small});
    return groups;
}

std::vector<QRect> LedRects(const LedGroup &group)
{
    KxIntList positions;
    positions.Separator = QLatin1Char(',');
    positions.Parse(QLatin1String(group.positions));
    std::vector<QRect> rects;
    // Example: the Ports group's 16 positions sit at 4 + 18i. The last is at 274 and ends at 280,
    // inside its 281-pixel panel.
    for (int i = 0; i < positions.Count(); ++i)
        rects.emplace_back(QPoint(group.firstLeft + i * (group.gap + group.size.width()), 1), group.size);
    return rects;
}

} // namespace qsr::FrontPanelLayout
