#pragma once

#include "binding/EditEvents.h"
#include "snmp/EditConstraintRule.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QValidator;

namespace qsr {

// Input constraints of edit boxes: filters keystrokes as they arrive (a wrong
// character is removed with a beep) and checks the whole value when the user
// leaves the edit (message box, last accepted text restored, focus kept).
class KxEditConstraint : public QObject {
    Q_OBJECT
public:
    KxEditConstraint(QWidget *owner, bool rememberValid);
    // Hands every edit still alive its own handlers back.
    ~KxEditConstraint() override;

    void SetOwner(QWidget *owner) { Owner = owner; }
    // Parses one constraint and hooks the edit; an edit attached before is
    // attached anew. Throws CommonError(-2) for a malformed format, leaving
    // the edit unhooked.
    void Attach(const QString &format, QLineEdit *edit);
    // Constraints written back to back, for the edits in order. Every format is
    // parsed before any edit is hooked; too few edits throw CommonError(-12).
    void AttachSequence(const QString &format, const QList<QLineEdit *> &edits);
    void Detach(QLineEdit *edit);
    // The edit's current text becomes the text restored after a rejection.
    void Remember(QLineEdit *edit);

    // The exit check of the edit's rule over its text now: a rejection (its
    // message and code), or nothing for an edit without a rule.
    std::optional<EditConstraintRule::ExitCheck> Rejection(const QLineEdit *edit) const;

    void OnEditChange(QLineEdit *edit);
    void OnEditExit(QLineEdit *edit);

    bool RememberValid;

private:
    struct EditConstraint_s {
        QPointer<QLineEdit> Edit;
        EditConstraintRule Rule;
        QString LastGoodText;
        EditHandler SavedOnChange;
        EditHandler SavedOnExit;
        QPointer<const QValidator> SavedValidator;
    };

    EditConstraint_s *Find(const QLineEdit *edit) const;
    void Hook(QLineEdit *edit, const EditConstraintRule &rule);
    void MoveFocusOn(QLineEdit *edit);

    QPointer<QWidget> Owner;
    std::vector<std::unique_ptr<EditConstraint_s>> Records;
};

} // namespace qsr
