// Draws the console's artwork: the switch front, the three port glyphs and the
// model icon, and the model icon again for the desktop's icon theme
// (hicolor/, in the usual sizes and as SVG). Positions of ports and LEDs come
// from the front panel layout, so the live LEDs and port buttons sit on the
// picture.
//
//   artwork-gen <output directory>

#include "panel/FrontPanelLayout.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <cstdio>

using namespace qsr;
using namespace qsr::FrontPanelLayout;

namespace {

// The size is set in pixels rather than points, so a label keeps its size on the picture whatever
// the screen's resolution; the size is rounded, so 8.6 becomes 9. Full hinting is asked for so the
// small 7- and 8-pixel labels line up with whole pixels.
QFont font(const char *family, qreal pixels, int weight = QFont::Normal, bool italic = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(qRound(pixels));
    f.setWeight(QFont::Weight(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The gradient runs from the rectangle's top edge in the top colour to its bottom edge in the
// bottom colour. Because it is placed in the rectangle's own coordinates, a shape drawn at any
// height gets the same shading.
QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Stamped sheet-metal cage around a jack.
void drawCage(QPainter &p, const QRectF &r, const QColor &light, const QColor &dark)
{
    p.setPen(QColor(0x3c, 0x40, 0x46));
    p.setBrush(vertical(r, light, dark));
    // The rectangle is pulled in by half a pixel so the one-pixel outline falls on whole pixels
    // instead of straddling two and blurring under antialiasing.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    p.setPen(QColor(255, 255, 255, 90));
    p.drawLine(QPointF(r.left() + 2, r.top() + 1.5), QPointF(r.right() - 2, r.top() + 1.5));
}

// An RJ45 jack: cage, opening with its latch slot, eight gold contacts.
void drawRj45(QPainter &p, const QRectF &r, bool gigabit)
{
    // The gigabit jack gets a warmer cage tint than the copper ones, so port 9 stands apart from
    // ports 1 to 8 on the picture and in the glyphs.
    drawCage(p, r, gigabit ? QColor(0xe6, 0xe1, 0xd2) : QColor(0xdc, 0xe0, 0xe5),
             gigabit ? QColor(0x97, 0x8f, 0x7a) : QColor(0x86, 0x8c, 0x95));
    const qreal side = r.width() * 0.12;
    // The opening sits 12% of the width in from each side, 14% of the height down from the top and
    // 12% up from the bottom. For example, a 30 x 24 jack gives side 3.6 and a cavity 22.8 wide,
    // starting 3.36 down and ending 2.88 above the bottom.
    const QRectF cavity = r.adjusted(side, r.height() * 0.14, -side, -r.height() * 0.12);
    const QRectF upper(cavity.left(), cavity.top(), cavity.width(), cavity.height() * 0.7);
    const qreal slotWidth = cavity.width() * 0.46;
    // The upper part takes 70% of the cavity's height, and the slot below it takes 46% of its
    // width, centred. The slot starts one pixel above the upper part's bottom so the two
    // rectangles overlap.
    const QRectF slot(cavity.center().x() - slotWidth / 2, upper.bottom() - 1, slotWidth,
                      cavity.bottom() - upper.bottom() + 1);
    QPainterPath opening;
    opening.addRect(upper);
    opening.addRect(slot);
    // simplified() merges the two overlapping rectangles into one outline, so the filled opening
    // shows no seam where they meet.
    opening = opening.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(cavity, QColor(0x05, 0x05, 0x06), QColor(0x22, 0x23, 0x26)));
    p.drawPath(opening);
    // Contacts hang from the top of the opening.
    const qreal pitch = upper.width() * 0.8 / 8;
    const qreal first = upper.left() + upper.width() * 0.1 + pitch / 2;
    // The contact's stroke is 45% of the pitch but never under one pixel, so the contacts stay
    // visible in small glyphs.
    p.setPen(QPen(QColor(0xd9, 0xb1, 0x3b), qMax(1.0, pitch * 0.45)));
    for (int i = 0; i < 8; ++i) {
        const qreal x = first + i * pitch;
        // Each contact runs from one pixel below the opening's top down to 38% of the upper part's
        // height.
        p.drawLine(QPointF(x, upper.top() + 1), QPointF(x, upper.top() + upper.height() * 0.38));
    }
    // Lower rim of the opening catches the light.
    p.setPen(QColor(255, 255, 255, 60));
    // The highlight runs along the slot's bottom edge, pulled in half a pixel at each end so it
    // stays within the slot's corners.
    p.drawLine(slot.bottomLeft() + QPointF(0.5, 0), slot.bottomRight() - QPointF(0.5, 0));
}

// A duplex SC fibre receptacle: two openings, each with a ferrule sleeve.
void drawScDuplex(QPainter &p, const QRectF &r)
{
    drawCage(p, r, QColor(0xd8, 0xdc, 0xe2), QColor(0x80, 0x86, 0x8f));
    const qreal inset = 2.5;
    // Three 2.5-pixel gaps, at the left, in the middle and at the right, leave two equal openings:
    // each is (width - 7.5) / 2 wide, so a 40-pixel receptacle gives openings 16.25 wide. The same
    // inset is used above and below.
    const qreal w = (r.width() - 3 * inset) / 2;
    for (int i = 0; i < 2; ++i) {
        const QRectF opening(r.left() + inset + i * (w + inset), r.top() + inset, w, r.height() - 2 * inset);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x0d, 0x0f));
        p.drawRoundedRect(opening, 1.5, 1.5);
        // The coloured plug is inset 18% of the opening's width at each side and 16% of its height
        // at the top and bottom.
        const QRectF plug = opening.adjusted(w * 0.18, opening.height() * 0.16, -w * 0.18, -opening.height() * 0.16);
        p.setBrush(vertical(plug, QColor(0x4a, 0x7c, 0xc9), QColor(0x1f, 0x47, 0x88)));
        p.drawRoundedRect(plug, 1.5, 1.5);
        const qreal radius = plug.height() * 0.3;
        // The ferrule's radius is 30% of the plug's height. The gradient's centre is moved a third
        // of the radius up and to the left, and its radius is 1.2 times the ferrule's, so the
        // ceramic looks lit from the top left; the dark circle at 28% of the radius sits in its
        // middle.
        QRadialGradient ceramic(plug.center() - QPointF(radius / 3, radius / 3), radius * 1.2);
        ceramic.setColorAt(0, QColor(0xff, 0xfd, 0xf5));
        ceramic.setColorAt(1, QColor(0xc9, 0xc2, 0xae));
        p.setBrush(ceramic);
        p.drawEllipse(plug.center(), radius, radius);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.drawEllipse(plug.center(), radius * 0.28, radius * 0.28);
    }
}

// The port number alone picks the drawing: the port equal to PortCount gets the duplex fibre
// receptacle, port 9 a gigabit RJ45, and every other port a copper RJ45.
void drawPort(QPainter &p, int port, const QRectF &r)
{
    if (port == PortCount)
        drawScDuplex(p, r);
    else
        drawRj45(p, r, port == 9);
}

// The recess an LED shines through.
void drawLedWindow(QPainter &p, const QRect &r)
{
    p.setPen(QColor(0x70, 0x74, 0x7a));
    p.setBrush(QColor(0x08, 0x09, 0x0a));
    // QRectF(r) reaches to the right and bottom edges of the LED's pixels. Growing it by half a
    // pixel puts the one-pixel outline on the pixels just outside the LED, which leaves the whole
    // LED area dark for the live LED to cover.
    p.drawRect(QRectF(r).adjusted(-0.5, -0.5, 0.5, 0.5));
}

void drawScrew(QPainter &p, const QPointF &c)
{
    // The gradient's centre is one pixel up and left of the screw's centre, and its radius is 4
    // against a 3.2-pixel head, so the head looks lit from the top left; the diagonal line is
    // drawn across it last.
    QRadialGradient head(c - QPointF(1, 1), 4);
    head.setColorAt(0, QColor(0xee, 0xef, 0xf1));
    head.setColorAt(1, QColor(0x6d, 0x71, 0x78));
    p.setPen(QColor(0x1a, 0x1b, 0x1d));
    p.setBrush(head);
    p.drawEllipse(c, 3.2, 3.2);
    p.setPen(QPen(QColor(0x35, 0x37, 0x3b), 1));
    p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
}

// The default colour is the light grey used for the port numbers and the main labels; captions
// such as the port types pass the dimmer grey instead.
void drawLabel(QPainter &p, const QRectF &box, const QString &text, const QFont &f, Qt::Alignment align,
               const QColor &color = QColor(0xd6, 0xd9, 0xde))
{
    p.setFont(f);
    p.setPen(color);
    p.drawText(box, int(align), text);
}

// Rectangle of a group's LED on the picture.
std::vector<QRect> ledsOn(LedPanel panel, const std::vector<LedGroup> &groups)
{
    std::vector<QRect> rects;
    for (const LedGroup &g : groups)
        if (g.panel == panel)
            for (const QRect &r : LedRects(g))
                rects.push_back(r.translated(LedPanelRect(panel).topLeft()));
    return rects;
}

QImage switchFront()
{
    QImage image(PictureSize, QImage::Format_RGB32);
    // Format_RGB32 has no alpha, so the background is filled first; it shows in the corners the
    // rounded chassis leaves open. BackgroundColor holds red in its lowest byte, green in the next
    // and blue in the third.
    image.fill(QColor(BackgroundColor & 0xff, (BackgroundColor >> 8) & 0xff, (BackgroundColor >> 16) & 0xff));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF face(0, 0, PictureSize.width(), PictureSize.height());

    // Chassis: graphite face with a bright top edge and a shadowed bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(face, QColor(0x45, 0x49, 0x4f), QColor(0x22, 0x24, 0x27)));
    p.drawRoundedRect(face, 4, 4);
    // A bright band 1.5 pixels high just below the top and a dark band 2 pixels high just above
    // the bottom, both 3 pixels in from the sides, keep inside the rounded corners.
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(3, 1, face.width() - 6, 1.5));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRect(QRectF(3, face.height() - 3, face.width() - 6, 2));
    // Four screws, one near each corner: x at 7 and at width - 8, y at 10 and at height - 11.
    for (qreal x : {7.0, face.width() - 8})
        for (qreal y : {10.0, face.height() - 11})
            drawScrew(p, QPointF(x, y));

    // Maker and model.
    drawLabel(p, QRectF(16, 12, 170, 24), QStringLiteral("Talvara"), font("Nimbus Sans", 22, QFont::Bold, true),
              Qt::AlignLeft | Qt::AlignVCenter, QColor(0xf4, 0xf6, 0xf8));
    // A thin accent bar sits between the maker's name and the model name.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0xa3, 0xc4));
    p.drawRect(QRectF(17, 38, 92, 2));
    drawLabel(p, QRectF(16, 44, 170, 16), QStringLiteral("QSR-7110F"), font("DejaVu Sans", 13, QFont::Bold),
              Qt::AlignLeft | Qt::AlignVCenter);
    drawLabel(p, QRectF(16, 61, 180, 12), QStringLiteral("8+2 Port Managed Switch"),
              font("DejaVu Sans Condensed", 9), Qt::AlignLeft | Qt::AlignVCenter, QColor(0xa9, 0xae, 0xb6));

    const QFont small = font("DejaVu Sans Condensed", 8);
    const QFont tiny = font("DejaVu Sans Condensed", 7);
    const QColor dim(0xa9, 0xae, 0xb6);

    // Power and console LEDs with their names.
    const std::vector<LedGroup> groups = LedGroups(Port9Decoding::Gigabit);
    // For power and console, the first LED of the panel gets a window. Its name is right-aligned
    // in a 44-pixel box that ends 4 pixels left of the LED and is vertically centred on it.
    for (const auto &[panel, name] : {std::pair{LedPanel::Power, "Power"}, std::pair{LedPanel::Console, "Console"}}) {
        const QRect led = ledsOn(panel, groups).front();
        drawLedWindow(p, led);
        drawLabel(p, QRectF(led.left() - 48, led.center().y() - 5, 44, 11), QString::fromLatin1(name), small,
                  Qt::AlignRight | Qt::AlignVCenter);
    }

    // Copper ports 1 to 8: a recessed block, two LEDs per port above it.
    const QRect strip = LedPanelRect(LedPanel::Ports);
    // The recessed block covers port buttons 1 to 8, with 3 pixels to spare at the left and right,
    // 2 above and 3 below.
    const QRect block = PortButtonRect(1).united(PortButtonRect(8)).adjusted(-3, -2, 3, 3);
    p.setPen(QColor(0x5c, 0x60, 0x66));
    p.setBrush(QColor(0x16, 0x17, 0x19));
    p.drawRoundedRect(QRectF(block).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setBrush(QColor(0x1b, 0x1c, 0x1f));
    // The LED strip is first drawn as a darker band 1.5 pixels larger on every side; the LED
    // windows are then drawn on top of it.
    p.drawRect(QRectF(strip).adjusted(-1.5, -1.5, 1.5, 1.5));
    for (const QRect &led : ledsOn(LedPanel::Ports, groups))
        drawLedWindow(p, led);
    drawLabel(p, QRectF(block.left(), 6, block.width(), 11), QStringLiteral("10/100BASE-TX"), small,
              Qt::AlignHCenter | Qt::AlignVCenter, dim);
    drawLabel(p, QRectF(strip.left() - 84, strip.top() - 2, 80, 11), QStringLiteral("Link/Act \u00b7 Speed"), tiny,
              Qt::AlignRight | Qt::AlignVCenter, dim);
    // Each copper port's number goes 13 pixels above the LED strip. The jack is drawn one pixel
    // inside its button on the left and on the right, so neighbouring cages do not touch.
    for (int port = 1; port <= 8; ++port) {
        const QRect b = PortButtonRect(port);
        drawLabel(p, QRectF(b.left(), strip.top() - 13, b.width(), 11), QString::number(port), small,
                  Qt::AlignHCenter | Qt::AlignVCenter);
        drawPort(p, port, QRectF(b).adjusted(1, 0, -1, 0));
    }

    // Gigabit port 9 with its LEDs to the left.
    const QRect g = PortButtonRect(9);
    // The label box reaches 16 pixels past the port on each side, so the wider text stays centred
    // over a narrow port.
    drawLabel(p, QRectF(g.left() - 16, 6, g.width() + 32, 11), QStringLiteral("1000BASE-T"), small,
              Qt::AlignHCenter | Qt::AlignVCenter, dim);
    drawLabel(p, QRectF(g.left(), 27, g.width(), 11), QStringLiteral("9"), small, Qt::AlignHCenter | Qt::AlignVCenter);
    // Port 9's speed and activity LEDs each use the first rectangle of their panel.
    for (LedPanel panel : {LedPanel::G1Speed, LedPanel::G1Act})
        drawLedWindow(p, ledsOn(panel, groups).front());
    drawPort(p, 9, QRectF(g).adjusted(1, 0, -1, 0));

    // Fibre port 10 with its LEDs to the left.
    const QRect f = PortButtonRect(10);
    drawLabel(p, QRectF(f.left() - 8, 6, f.width() + 16, 11), QStringLiteral("100BASE-FX"), small,
              Qt::AlignHCenter | Qt::AlignVCenter, dim);
    drawLabel(p, QRectF(f.left(), 38, f.width(), 11), QStringLiteral("10"), small, Qt::AlignHCenter | Qt::AlignVCenter);
    for (LedPanel panel : {LedPanel::FxSpeed, LedPanel::FxAct})
        drawLedWindow(p, ledsOn(panel, groups).front());
    drawPort(p, 10, QRectF(f).adjusted(0, 0, 0, 0));
    // TX is centred under the left half of the receptacle and RX under the right half, 2 pixels
    // below its bottom edge.
    drawLabel(p, QRectF(f.left(), f.bottom() + 2, f.width() / 2.0, 9), QStringLiteral("TX"), tiny, Qt::AlignHCenter,
              dim);
    drawLabel(p, QRectF(f.center().x(), f.bottom() + 2, f.width() / 2.0, 9), QStringLiteral("RX"), tiny,
              Qt::AlignHCenter, dim);
    return image;
}

// The glyph is the port drawing alone, at the size the layout gives for that port, on the same
// dark colour as the recess behind the copper ports.
QImage portGlyph(int port)
{
    QImage image(PortGlyphSize(port), QImage::Format_RGB32);
    image.fill(QColor(0x16, 0x17, 0x19));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawPort(p, port, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// One shape of the model icon, in its 32 x 32 space: filled (with a vertical
// gradient when fillBottom is valid) and outlined when stroke is valid.
struct IconShape {
    // The outline of the shape, in the 32 x 32 icon space.
    QPainterPath path;
    // The flat fill, or the top colour of the gradient when fillBottom is valid.
    QColor fill;
    // A default-constructed, invalid colour means a flat fill.
    QColor fillBottom;
    // A default-constructed, invalid colour means no outline.
    QColor stroke;
};

QPainterPath rectPath(const QRectF &r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// closeSubpath joins the last point back to the first, so the outline is closed and the SVG path
// ends with its closing command.
QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A flat box in slight perspective: lit top, dark front with ports and LEDs.
QList<IconShape> modelIconShapes()
{
    const QColor edge(0x2a, 0x2c, 0x30);
    const QColor green(0x30, 0xe0, 0x50);
    // Shapes are listed in painting order, so later ones cover earlier ones: the top face, the
    // right side, the front with its gradient and the accent bar. Fields are given in declaration
    // order, and {} leaves a colour invalid.
    QList<IconShape> shapes{
        {polygonPath({{1, 11}, {27, 11}, {31, 5}, {7, 5}}), QColor(0x8e, 0x95, 0x9e), {}, edge},
        {polygonPath({{27, 11}, {31, 5}, {31, 21}, {27, 27}}), QColor(0x3a, 0x3d, 0x42), {}, edge},
        {rectPath(QRectF(1, 11, 26, 16)), QColor(0x4a, 0x4e, 0x55), QColor(0x24, 0x26, 0x29), edge},
        {rectPath(QRectF(3, 13.5, 5, 1.5)), QColor(0x1f, 0xa3, 0xc4), {}, {}},
    };
    // Four ports 4.5 units apart, starting at x 9. Each port is a light cage, a dark opening
    // inside it and an LED above it.
    for (int i = 0; i < 4; ++i) {
        shapes.append({rectPath(QRectF(9 + i * 4.5, 19, 3.8, 5.5)), QColor(0xd0, 0xd4, 0xda), {}, {}});
        shapes.append({rectPath(QRectF(9.6 + i * 4.5, 19.8, 2.6, 3.2)), QColor(0x0a, 0x0a, 0x0a), {}, {}});
        // The third port's LED (i == 2) is amber; the other ports' LEDs are green.
        shapes.append({rectPath(QRectF(9.6 + i * 4.5, 14.5, 2.6, 2.2)), i == 2 ? QColor(0xff, 0xa0, 0x00) : green, {}, {}});
    }
    QPainterPath led;
    led.addEllipse(QPointF(5, 21.5), 1.4, 1.4);
    shapes.append({led, green, {}, {}});
    return shapes;
}

// The icon's coordinate space. The PNG sizes are scaled from it, and the SVG uses it as its width,
// height and viewBox.
constexpr qreal IconSpace = 32;

QImage modelIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size / 32 draws the same shapes at every size: 256 gives a factor of 8 and 16
    // gives 0.5. The one-unit outline scales with them.
    p.scale(size / IconSpace, size / IconSpace);
    for (const IconShape &shape : modelIconShapes()) {
        p.setPen(shape.stroke.isValid() ? QPen(shape.stroke, 1) : QPen(Qt::NoPen));
        // The gradient spans the shape's own bounding box, matching the SVG gradient's default
        // bounding-box units.
        if (shape.fillBottom.isValid())
            p.setBrush(vertical(shape.path.boundingRect(), shape.fill, shape.fillBottom));
        else
            p.setBrush(shape.fill);
        p.drawPath(shape.path);
    }
    return image;
}

// The same shapes as SVG text, for the scalable icon.
QByteArray modelIconSvg()
{
    // Numbers keep at most six significant digits, so a computed 23.1 prints as "23.1" and not as
    // a long binary fraction.
    auto number = [](qreal n) { return QByteArray::number(n, 'g', 6); };
    QByteArray defs, body;
    int gradients = 0;
    for (const IconShape &shape : modelIconShapes()) {
        QByteArray d;
        for (int i = 0; i < shape.path.elementCount(); ++i) {
            const QPainterPath::Element e = shape.path.elementAt(i);
            // Move, line and curve elements get M, L and C. The two data elements that follow a
            // curve's first point get a blank, so a curve prints as "C x1 y1 x2 y2 x y", the form
            // SVG's cubic command takes. The ellipse of the power LED is made of such curves.
            d += e.isMoveTo() ? "M" : e.isLineTo() ? "L" : e.isCurveTo() ? "C" : " ";
            d += number(e.x) + ' ' + number(e.y);
        }
        // Every path is closed with Z, matching the closed polygons, rectangles and ellipse that
        // are filled in the PNG.
        d += 'Z';
        QByteArray fill = shape.fill.name().toLatin1();
        if (shape.fillBottom.isValid()) {
            // Gradient ids are g0, g1, ... in the order of the shapes that have a bottom colour;
            // in modelIconShapes only the front face has one, so it gets g0.
            const QByteArray id = "g" + QByteArray::number(gradients++);
            // x1 = 0, y1 = 0, x2 = 0 and y2 = 1 in SVG's default bounding-box units run from the
            // top to the bottom of the shape, as vertical() does for the PNG.
            defs += "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
                    shape.fill.name().toLatin1() + "\"/><stop offset=\"1\" stop-color=\"" +
                    shape.fillBottom.name().toLatin1() + "\"/></linearGradient>";
            fill = "url(#" + id + ")";
        }
        body += "  <path d=\"" + d + "\" fill=\"" + fill + "\"";
        if (shape.stroke.isValid())
            body += " stroke=\"" + shape.stroke.name().toLatin1() + "\" stroke-width=\"1\"";
        body += "/>\n";
    }
    const QByteArray side = number(IconSpace);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side + "\" viewBox=\"0 0 " +
           side + ' ' + side + "\">\n  <defs>" + defs + "</defs>\n" + body + "</svg>\n";
}

// Prints the message and returns false, so it can end an || chain: save and write yield true on
// success and otherwise report the path and yield false.
bool cannotWrite(const QString &path)
{
    std::fprintf(stderr, "artwork-gen: cannot write %s\n", qPrintable(path));
    return false;
}

bool save(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    // A quality of -1 asks Qt for the format's default; only the JPEG passes a quality (95).
    return image.save(path, format, quality) || cannotWrite(path);
}

bool write(const QByteArray &text, const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any earlier file in place. An empty path from icon() makes open fail, and
    // the failure is reported.
    QSaveFile file(path);
    return (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit()) || cannotWrite(path);
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the tool run without a display unless the caller chose another
    // platform. It has to be set before the QGuiApplication is built, and fonts and text drawing
    // need that application to exist.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork-gen <output directory>\n");
        return 2;
    }
    // mkpath(".") creates the output directory itself, with any missing parents; an existing
    // directory counts as success.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "artwork-gen: cannot create %s\n", argv[1]);
        return 1;
    }
    // Each save is written before "&& ok", so it runs even after an earlier failure; ok ends false
    // if any output failed, and the exit code is then 1.
    bool ok = save(switchFront(), out.filePath(QStringLiteral("switch-front.jpg")), "JPEG", 95);
    ok = save(portGlyph(1), out.filePath(QStringLiteral("port-copper.png")), "PNG") && ok;
    ok = save(portGlyph(9), out.filePath(QStringLiteral("port-gigabit.png")), "PNG") && ok;
    ok = save(portGlyph(10), out.filePath(QStringLiteral("port-fibre.png")), "PNG") && ok;
    ok = save(modelIcon(int(IconSpace)), out.filePath(QStringLiteral("model-icon.png")), "PNG") && ok;
    // The desktop's icon theme: the usual sizes and a scalable one.
    auto icon = [&](const QString &size, const char *type) {
        const QString dir = QStringLiteral("hicolor/%1/apps").arg(size);
        return out.mkpath(dir) ? out.filePath(dir + QStringLiteral("/qsr7110f-console.") + QLatin1String(type)) : QString();
    };
    // Each size gets its own rendering from the shapes rather than a scaled copy of a larger
    // image.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = save(modelIcon(size), icon(QStringLiteral("%1x%1").arg(size), "png"), "PNG") && ok;
    ok = write(modelIconSvg(), icon(QStringLiteral("scalable"), "svg")) && ok;
    return ok ? 0 : 1;
}
