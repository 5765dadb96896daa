#pragma once

#include "startup/UserPrompts.h"

namespace qsr {

// The console's questions and messages as modal message boxes over the active window.
class MessageBoxPrompts final : public UserPrompts {
public:
    void ShowMessage(const QString &text) override;
    bool AskYesNo(const QString &caption, const QString &question) override;
    bool AskOkCancel(const QString &caption, const QString &question, DefaultButton defaultButton) override;
    void ShowError(const QString &text) override;
};

} // namespace qsr
