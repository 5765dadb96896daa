#pragma once

#include "panel/DiDARULedColorMapList.h"

#include <QColor>
#include <QWidget>

namespace qsr {

// The painting colour of a 0x00BBGGRR value.
QColor ToQColor(LedColor color);
// Gives a widget a plain background of that colour.
void FillBackground(QWidget *widget, LedColor color);

// One LED on the front panel: a small rectangle filled with its colour, brush
// and pen alike. Setting the colour it already has repaints nothing.
class LedShape : public QWidget {
    Q_OBJECT

public:
    explicit LedShape(QWidget *parent);

    LedColor Color() const { return m_color; }
    void SetColor(LedColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LedColor m_color = LedBlack;
};

} // namespace qsr
