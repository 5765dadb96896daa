#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace qsr {

// Placement of the rows of an editor page: check box, label and editor per
// row, the editors in one column right of the widest label.
namespace EditorLayout {

struct RowSizes {
    int editorHeight = 0;
    int checkHeight = 0;
    int labelWidth = 0;
    int labelHeight = 0;
    bool hidden = false; // takes no space; its label still counts for the column
};

struct RowPlace {
    QRect check, label, editor; // empty for a hidden row
};

struct Result {
    std::vector<RowPlace> rows;
    QSize size; // rightmost editor edge + 40, lowest editor edge + 40
};

inline constexpr int FirstTop = 20;
inline constexpr int CheckLeft = 20;
inline constexpr int CheckWidth = 20;
inline constexpr int Gap = 5;
inline constexpr int MinEditorHeight = 20; // lower editors are made 21 high
inline constexpr int Margin = 40;

Result Place(const std::vector<RowSizes> &rows, int editorWidth);

} // namespace EditorLayout
} // namespace qsr
