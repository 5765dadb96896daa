#pragma once

#include <QString>

class QWidget;

namespace qsr {

// A modal message box with an OK button, owned by owner's window and captioned
// with the file name of the running program.
void ShowProgramMessage(QWidget *owner, const QString &text);
// A warning box captioned "Warning" with an OK button, owned by owner.
void ShowWarning(QWidget *owner, const QString &text);

} // namespace qsr
