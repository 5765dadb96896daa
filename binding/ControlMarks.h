#pragma once

class QWidget;

namespace qsr {

// How a bound control shows a value it does not have: not read (yet, or the
// last read failed), or absent (the switch has no such object). Either mark
// empties the control; Clear takes it away again before a value is shown.
namespace ControlMarks {

inline constexpr const char *NotReadText = "not read";
inline constexpr const char *AbsentText = "not on this switch";

// Empty, with "not read" where the control can say it: an edit's or combo
// box's placeholder, a check box neither checked nor unchecked.
void NotRead(QWidget *control);
// Empty and disabled, saying "not on this switch" in place and as its tip.
void Absent(QWidget *control);
// Removes either mark; a control Absent disabled is enabled again.
void Clear(QWidget *control);

} // namespace ControlMarks
} // namespace qsr
