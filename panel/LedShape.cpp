/*
 * Converts 0x00BBGGRR LED colours into Qt colours and paints each LED as one solid rectangle,
 * which is repainted only when its colour changes.
 */
#include "panel/LedShape.h"

#include <QPainter>

namespace qsr {

QColor ToQColor(LedColor color)
{
    // The low byte gives red, the next byte green and the third byte blue: 0x00FF8000 gives red 0,
    // green 128 and blue 255.
    return QColor(int(color & 0xff), int((color >> 8) & 0xff), int((color >> 16) & 0xff));
}

void FillBackground(QWidget *widget, LedColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

LedShape::LedShape(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills every pixel, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedShape::SetColor(LedColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void LedShape::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), ToQColor(m_color));
}

} // namespace qsr
