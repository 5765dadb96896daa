#pragma once

#include "panel/DiDARULedColorMapList.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace qsr {

// The front panel window's fixed geometry, in pixels of the panel's client
// area, which is also the coordinate system of the switch picture at (0, 0).
namespace FrontPanelLayout {

inline constexpr QSize ClientSize{673, 94};
inline constexpr QSize PictureSize{669, 90};
inline constexpr int PortCount = 10;
inline constexpr LedColor BackgroundColor = 0x545454; // panel and dark LED panels

// The speed button of port 1..10.
QRect PortButtonRect(int port);
// The glyph on a port's button: copper ports 1 to 8, gigabit port 9, fibre port 10.
QSize PortGlyphSize(int port);

// The small panels that hold the LED shapes.
enum class LedPanel { Power, Console, Ports, G1Speed, G1Act, UnG1Speed, UnG1Act, FxSpeed, FxAct };
QRect LedPanelRect(LedPanel panel);
// White panels (port 9's); the others are dark grey. The UnG1 pair lies over the G1 pair.
bool IsWhitePanel(LedPanel panel);

// How port 9's two LEDs are decoded, chosen once from its link and speed texts.
enum class Port9Decoding { None, Gigabit, Other };
Port9Decoding ChoosePort9Decoding(const QString &linkStateText, const QString &linkSpeedText);
// Shown or hidden at activation for the decoding; nothing when left as designed.
std::optional<bool> Port9PanelVisible(LedPanel panel, Port9Decoding decoding);

// One LED group of the status octets: byte positions ("2,3,4") on a panel.
struct LedGroup {
    LedPanel panel;
    const char *positions;
    const DiDARULedColorMapList *map;
    int firstLeft;
    int gap;
    QSize size;
};
// The groups in the order they are added, all on variable 0 of the LED list.
std::vector<LedGroup> LedGroups(Port9Decoding decoding);
// The LED rectangles of a group inside its panel, one per position: left
// firstLeft + i × (gap + width), top 1.
std::vector<QRect> LedRects(const LedGroup &group);

} // namespace FrontPanelLayout

} // namespace qsr
