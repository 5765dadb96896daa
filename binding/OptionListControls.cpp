/*
 * Fills a combo box or a radio group with the labels of a KxOptionList and selects one of them
 * from a text. A text picks an item by its label first and by its value second. The list position
 * serves both as the combo index and as the button id, so selecting works only after a Fill call
 * has built the items in list order. Each radio group keeps one QButtonGroup as a direct child,
 * and RadioItems finds it again.
 */
#include "binding/OptionListControls.h"

#include "snmp/KxOptionList.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qsr {

namespace {

int indexOfText(const KxOptionList &options, const QString &text)
{
    // Gives -1 when the text is neither a label nor a value; that index clears a combo box and
    // finds no radio button.
    const int i = options.IndexOfLabel(text);
    return i >= 0 ? i : options.IndexOfValue(text);
}

} // namespace

void FillComboItems(const KxOptionList &options, QComboBox *combo)
{
    combo->clear();
    combo->addItems(options.Labels());
}

void SelectInCombo(const KxOptionList &options, QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(indexOfText(options, text));
}

QButtonGroup *RadioItems(const QGroupBox *radioGroup)
{
    return radioGroup->findChild<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly);
}

void FillRadioItems(const KxOptionList &options, QGroupBox *radioGroup)
{
    QButtonGroup *group = RadioItems(radioGroup);
    if (group) {
        qDeleteAll(group->buttons());
    } else {
        group = new QButtonGroup(radioGroup);
        group->setExclusive(true);
    }
    // The layout is built only once, and later fills add their buttons to it.
    if (!radioGroup->layout())
        new QVBoxLayout(radioGroup);
    for (int i = 0; i < options.Count(); ++i) {
        auto *button = new QRadioButton(options.ItemAt(i).label, radioGroup);
        group->addButton(button, i);
        radioGroup->layout()->addWidget(button);
    }
}

void SelectInRadio(const KxOptionList &options, QGroupBox *radioGroup, const QString &text)
{
    QButtonGroup *group = RadioItems(radioGroup);
    if (!group)
        return;
    if (QAbstractButton *button = group->button(indexOfText(options, text))) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs it off for a moment.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

} // namespace qsr
