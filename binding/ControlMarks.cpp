/*
 * Marks bound controls as not read or absent by emptying each widget type in its own way, and
 * lifts either mark again. Absent disables only a control that was enabled and records that in a
 * dynamic property, so Clear enables again just the controls Absent disabled.
 */
#include "binding/ControlMarks.h"

#include "binding/OptionListControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace qsr::ControlMarks {

namespace {

// Dynamic property set only when Absent disabled the control; a control already disabled stays
// disabled after Clear.
constexpr const char *DisabledByMark = "qsrAbsentDisabled";

void uncheckRadios(QGroupBox *group)
{
    QButtonGroup *buttons = RadioItems(group);
    if (!buttons || !buttons->checkedButton())
        return;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for that step.
    buttons->setExclusive(false);
    buttons->checkedButton()->setChecked(false);
    buttons->setExclusive(true);
}

// Empties the control, with text where it has a place for it.
void empty(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->clear();
        edit->setPlaceholderText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(text);
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->clear();
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        uncheckRadios(group);
    }
}

} // namespace

void NotRead(QWidget *control)
{
    if (!control)
        return;
    // Clearing first enables a control Absent disabled and drops the absent tip before "not read"
    // is shown.
    Clear(control);
    empty(control, QLatin1String(NotReadText));
}

void Absent(QWidget *control)
{
    if (!control)
        return;
    empty(control, QLatin1String(AbsentText));
    // empty left a check box partly checked; an absent one shows unchecked, though it stays
    // tristate.
    if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setCheckState(Qt::Unchecked);
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(QLatin1String(AbsentText));
    control->setToolTip(QLatin1String(AbsentText));
    if (control->isEnabled()) {
        control->setEnabled(false);
        control->setProperty(DisabledByMark, true);
    }
}

void Clear(QWidget *control)
{
    if (!control)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setPlaceholderText(QString());
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setPlaceholderText(QString());
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setTristate(false);
    // The tip goes only if it is the absent text, so a tip of the control's own is kept.
    if (control->toolTip() == QLatin1String(AbsentText))
        control->setToolTip(QString());
    if (control->property(DisabledByMark).toBool()) {
        control->setProperty(DisabledByMark, QVariant());
        control->setEnabled(true);
    }
}

} // namespace qsr::ControlMarks
