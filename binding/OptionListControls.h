#pragma once

#include <QString>

class QButtonGroup;
class QComboBox;
class QGroupBox;

namespace qsr {

class KxOptionList;

// The labels of an option list as the items of a drop-down list or a radio
// group. A radio group is a QGroupBox whose radio buttons, one per label in
// order, form an exclusive QButtonGroup with the item positions as ids.

// Replaces the combo box's items by the list's labels.
void FillComboItems(const KxOptionList &options, QComboBox *combo);
// Selects the item of the label text, else of the value text; none when neither matches.
void SelectInCombo(const KxOptionList &options, QComboBox *combo, const QString &text);
// Replaces the group's radio buttons by one per label.
void FillRadioItems(const KxOptionList &options, QGroupBox *radioGroup);
void SelectInRadio(const KxOptionList &options, QGroupBox *radioGroup, const QString &text);
// The buttons of a radio group filled by FillRadioItems, or null.
QButtonGroup *RadioItems(const QGroupBox *radioGroup);

} // namespace qsr
