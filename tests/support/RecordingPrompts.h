#pragma once

#include "startup/UserPrompts.h"

#include <QStringList>

namespace qsr::test {

// Prompts that record what they show and answer every question with answer:
// a message as its text, an error as "error|<text>", a question as
// "<caption>|<question>", with "|OK" or "|Cancel" after an OK/Cancel
// question's default button.
class RecordingPrompts : public UserPrompts {
public:
    void ShowMessage(const QString &text) override { shown << text; }
    bool AskYesNo(const QString &caption, const QString &question) override { return ask(caption, question); }
    bool AskOkCancel(const QString &caption, const QString &question, DefaultButton defaultButton) override
    {
        return ask(caption, question + (defaultButton == DefaultButton::Cancel ? "|Cancel" : "|OK"));
    }
    void ShowError(const QString &text) override { shown << QStringLiteral("error|") + text; }

    QStringList shown;
    bool answer = true;

private:
    bool ask(const QString &caption, const QString &question)
    {
        shown << caption + QLatin1Char('|') + question;
        return answer;
    }
};

} // namespace qsr::test
