/*
 * Hooks input constraints onto line edits. For each edit it takes over the change and exit
 * handlers in EditEvents and keeps the previous handlers and validator in a record. On a change,
 * the rule's Filter may rewrite the text, moving the focus on or beeping; otherwise the saved
 * change handler runs and the focus may advance. On exit, CheckExit skips, rejects or accepts, and
 * after an accept the saved exit handler may still veto. Detach restores what the record saved,
 * and the destructor does so for every record.
 */
#include "binding/KxEditConstraint.h"

#include "binding/ProgramMessage.h"
#include "snmp/ErrorCatalog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace qsr {

namespace {

// Thrown by AttachSequence when the format holds more constraints than there are edits.
constexpr int TooFewEdits = -12;
// After a saved handler runs, this tag on the edit stops the rest of the processing.
constexpr int VetoTag = -1;  // set by a saved handler to refuse the value

// Limits what the user can type, unlike QLineEdit::setMaxLength, which would
// also cut texts the program puts into the edit, such as "(NOTDONE)".
class TypingLimit : public QValidator {
public:
    TypingLimit(int maxLength, QObject *parent) : QValidator(parent), m_maxLength(maxLength) {}
    State validate(QString &input, int &) const override
    {
        return input.size() > m_maxLength ? Invalid : Acceptable;
    }

private:
    int m_maxLength;
};

void setTextAt(QLineEdit *edit, const QString &text, int cursor)
{
    edit->setText(text); // runs the change handler again on the corrected text
    // setText moves the cursor to the end, so the position is set afterwards.
    edit->setCursorPosition(cursor);
}

} // namespace

KxEditConstraint::KxEditConstraint(QWidget *owner, bool rememberValid) : RememberValid(rememberValid), Owner(owner)
{
}

KxEditConstraint::~KxEditConstraint()
{
    // Each Detach erases the record it handles, so the loop ends.
    while (!Records.empty())
        Detach(Records.back()->Edit);
}

void KxEditConstraint::Attach(const QString &format, QLineEdit *edit)
{
    Hook(edit, EditConstraintRule::Parse(format));
}

void KxEditConstraint::AttachSequence(const QString &format, const QList<QLineEdit *> &edits)
{
    std::vector<EditConstraintRule> rules;
    for (const QString &single : EditConstraintRule::SplitSequence(format))
        rules.push_back(EditConstraintRule::Parse(single));
    if (rules.size() > size_t(edits.size()))
        throw CommonError(TooFewEdits);
    for (size_t k = 0; k < rules.size(); ++k)
        Hook(edits[qsizetype(k)], rules[k]);
}

void KxEditConstraint::Hook(QLineEdit *edit, const EditConstraintRule &rule)
{
    // Detaching first restores the handlers saved by an earlier Hook. Otherwise this object's own
    // lambdas would be saved as the edit's handlers and would call themselves.
    Detach(edit);
    auto record = std::make_unique<EditConstraint_s>();
    record->Edit = edit;
    record->Rule = rule;
    EditEvents &events = EditEvents::Of(edit);
    record->SavedOnChange = events.OnChange;
    record->SavedOnExit = events.OnExit;
    if (rule.Width > 0)
        edit->setFixedWidth(rule.Width);
    // Detach later puts this validator back. TypingLimit is parented to the edit, so it goes with
    // it.
    record->SavedValidator = edit->validator();
    // The length of a number list counts numbers, not characters.
    if (rule.EditType != QLatin1Char('n') && rule.MaxLength > 0)
        edit->setValidator(new TypingLimit(rule.MaxLength, record->Edit));
    // The lambdas capture this; the destructor detaches every edit that is still alive, so they
    // never run after it.
    events.OnChange = [this](QLineEdit *e) { OnEditChange(e); };
    events.OnExit = [this](QLineEdit *e) { OnEditExit(e); };
    Records.push_back(std::move(record));
}

void KxEditConstraint::Detach(QLineEdit *edit)
{
    const auto it = std::find_if(Records.begin(), Records.end(), [edit](const auto &r) { return r->Edit == edit; });
    if (it == Records.end())
        return;
    // The QPointer is null once the edit has been destroyed; then only the record is dropped.
    if (QLineEdit *alive = (*it)->Edit) {
        EditEvents &events = EditEvents::Of(alive);
        events.OnChange = (*it)->SavedOnChange;
        events.OnExit = (*it)->SavedOnExit;
        // Only a validator that Hook installed differs from the saved one, so only that validator
        // is deleted.
        if (alive->validator() != (*it)->SavedValidator) {
            delete alive->validator();
            alive->setValidator((*it)->SavedValidator);
        }
    }
    Records.erase(it);
}

KxEditConstraint::EditConstraint_s *KxEditConstraint::Find(const QLineEdit *edit) const
{
    for (const auto &r : Records)
        if (r->Edit == edit)
            return r.get();
    return nullptr;
}

void KxEditConstraint::Remember(QLineEdit *edit)
{
    if (EditConstraint_s *record = Find(edit))
        record->LastGoodText = edit->text();
}

std::optional<EditConstraintRule::ExitCheck> KxEditConstraint::Rejection(const QLineEdit *edit) const
{
    const EditConstraint_s *record = Find(edit);
    if (!record)
        return std::nullopt;
    // Accept and Skip both count as no rejection.
    EditConstraintRule::ExitCheck check = record->Rule.CheckExit(edit->text());
    if (check.kind != EditConstraintRule::ExitCheck::Reject)
        return std::nullopt;
    return check;
}

void KxEditConstraint::OnEditChange(QLineEdit *edit)
{
    const EditConstraint_s *record = Find(edit);
    const QString text = edit->text();
    // Empty text and marker texts are not filtered, so values the program puts in are not
    // rejected.
    if (!record || text.isEmpty() || EditConstraintRule::IsMarker(text))
        return;
    // The rule is copied because the saved handler may detach the edit, erasing the record before
    // AdvancesAt uses the rule.
    const EditConstraintRule rule = record->Rule;
    const EditConstraintRule::Correction correction = rule.Filter(text);
    switch (correction.kind) {
    case EditConstraintRule::Correction::NextKeyTyped:
        // setTextAt runs this handler again on the corrected text, so the rest is left to that
        // call.
        setTextAt(edit, correction.text, correction.position);
        MoveFocusOn(edit);
        return;
    case EditConstraintRule::Correction::CharacterRejected:
        setTextAt(edit, correction.text, correction.position);
        QApplication::beep();
        return;
    case EditConstraintRule::Correction::Unchanged:
        break;
    }
    // A copy is called because the handler may replace itself.
    if (const EditHandler saved = record->SavedOnChange) {
        saved(edit);
        if (ControlTag(edit) == VetoTag)
            return;
    }
    if (rule.AdvancesAt(int(text.size())))
        MoveFocusOn(edit);
}

void KxEditConstraint::OnEditExit(QLineEdit *edit)
{
    const EditConstraint_s *record = Find(edit);
    if (!record)
        return;
    const EditConstraintRule::ExitCheck check = record->Rule.CheckExit(edit->text());
    switch (check.kind) {
    case EditConstraintRule::ExitCheck::Skip:
        return;
    case EditConstraintRule::ExitCheck::Reject:
        ShowProgramMessage(Owner ? Owner.data() : edit, check.message);
        // The record is looked up again rather than reused, so a record erased while the message
        // was shown is not touched.
        if ((record = Find(edit))) {
            edit->setText(record->LastGoodText);
            edit->setFocus(Qt::OtherFocusReason);
        }
        return;
    case EditConstraintRule::ExitCheck::Accept:
        break;
    }
    if (const EditHandler saved = record->SavedOnExit) {
        saved(edit);
        // Looked up again because the saved handler may have detached the edit.
        record = Find(edit);
        if (record && ControlTag(edit) == VetoTag) {
            edit->setText(record->LastGoodText);
            return;
        }
    }
    // Without RememberValid, LastGoodText changes only through explicit calls to Remember.
    if (RememberValid)
        Remember(edit);
}

void KxEditConstraint::MoveFocusOn(QLineEdit *edit)
{
    // Only typing moves the focus on: values the program puts into an edit do not.
    if (!edit->hasFocus())
        return;
    // Deferred until the current event is finished, then a Tab for the
    // window's focused control walks Qt's focus chain.
    QWidget *window = Owner ? Owner->window() : edit->window();
    // With the window as the context object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [window] {
        if (QWidget *focused = window->focusWidget()) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(focused, &tab);
        }
    });
}

} // namespace qsr
