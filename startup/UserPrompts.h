#pragma once

#include <QString>

namespace qsr {

// What start-up, exit and the device actions ask of the user. The window
// layer answers with message boxes.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // A modal message with an OK button.
    virtual void ShowMessage(const QString &text) = 0;
    // A modal question with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString &caption, const QString &question) = 0;
    enum class DefaultButton { Ok, Cancel };
    // A modal question with OK and Cancel; true for OK. Enter presses the default button.
    virtual bool AskOkCancel(const QString &caption, const QString &question, DefaultButton defaultButton) = 0;
    // The standard error box.
    virtual void ShowError(const QString &text) = 0;
};

} // namespace qsr
