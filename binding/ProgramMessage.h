#pragma once

#include <QString>

class QWidget;

namespace qsr {

// A modal message box with an OK button, owned by owner's window and captioned
// with the file name of the running program.
void ShowProgramMessage(QWidget *owner, const QString &text);
// A warning box captioned "Warning" with an OK button, owned by owner.
void ShowWarning(QWidget *owner, const QString &text);

// Asks "Are you sure to delete it?" before something is deleted, naming what
// ("VLAN 12") and the switch it is deleted on; Cancel is the default. True
// for OK.
bool ConfirmDelete(QWidget *owner, const QString &what);
inline constexpr const char *DeleteQuestion = "Are you sure to delete it?";

} // namespace qsr
