#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qsr {

// A table page's rows as text, the column captions as the first line.
class TableText {
public:
    using Rows = QList<QStringList>;

    // One line per row, values separated by TABs, lines ended by "\n"; a TAB
    // or line break inside a value becomes a blank.
    static QString TabSeparated(const QStringList &captions, const Rows &rows);
    // Comma-separated values (RFC 4180): lines ended by CR LF; a value with a
    // comma, a double quote or a line break is quoted, its quotes doubled. A
    // value a spreadsheet would take for a formula (it starts with "=", "+",
    // "-" or "@" and is no number, or it starts with a TAB, CR or LF) gets a
    // leading "'".
    static QString Csv(const QStringList &captions, const Rows &rows);
};

} // namespace qsr
