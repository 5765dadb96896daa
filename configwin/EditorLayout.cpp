/*
 * Places an editor page's rows in one pass. The widest label, hidden rows included, fixes the
 * label and editor columns. Each visible row gets an editor rect, with its check box and label
 * centred on the editor's height.
 */
#include "configwin/EditorLayout.h"

#include <algorithm>

namespace qsr::EditorLayout {

Result Place(const std::vector<RowSizes> &rows, int editorWidth)
{
    int widestLabel = 0;
    for (const RowSizes &r : rows)
        widestLabel = std::max(widestLabel, r.labelWidth);
    // With a widest label of 100, labels start at 20+20+5 = 45 and editors at 45+100+5 = 150.
    const int labelLeft = CheckLeft + CheckWidth + Gap;
    const int editorLeft = labelLeft + widestLabel + Gap;

    Result result;
    result.rows.resize(rows.size());
    int previousTop = -1;
    int right = 0, bottom = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowSizes &r = rows[i];
        if (r.hidden)
            continue;
        // An editor 12 high becomes 21; one of 20 stays 20.
        const int height = r.editorHeight < MinEditorHeight ? MinEditorHeight + 1 : r.editorHeight;
        const int top = (i == 0) ? FirstTop : (previousTop < 0 ? FirstTop : previousTop) + height + Gap;
        previousTop = top;
        RowPlace &place = result.rows[i];
        place.editor = QRect(editorLeft, top, editorWidth, height);
        place.check = QRect(CheckLeft, top + (height - r.checkHeight) / 2, CheckWidth, r.checkHeight);
        place.label = QRect(labelLeft, top + (height - r.labelHeight) / 2, r.labelWidth, r.labelHeight);
        right = std::max(right, place.editor.left() + place.editor.width());
        bottom = std::max(bottom, place.editor.top() + place.editor.height());
    }
    // The page reaches Margin beyond the rightmost and lowest editor edges; with no visible row
    // both sums are 0+40.
    result.size = QSize(right + Margin, bottom + Margin);
    return result;
}

} // namespace qsr::EditorLayout
