/*
 * Formats a QRect as width×height at its top-left corner, and lets googletest print QRect values
 * that way.
 */
#pragma once

#include <QRect>
#include <QString>
#include <ostream>
#include <string>

// Window geometry in failure messages: "420×260 at (40, 50)".
inline std::string GeometryText(const QRect &r)
{
    return QStringLiteral("%1\u00d7%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << GeometryText(r);
}
