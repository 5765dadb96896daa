#pragma once

#include "binding/DiDARURequest2Controls.h"
#include "binding/KxEditConstraint.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimer;

namespace qsr {

class KxOptionList;

// The binding every configuration window uses: each entry of the variable
// list, or a part of an entry's value, is bound to controls (QLineEdit,
// QComboBox, QCheckBox, a radio group QGroupBox, QLabel); a table may also be
// bound to a list view in report style (QTreeWidget), one row per table row.
// A read fills the controls or the list view, selecting a row copies it into
// the controls, and a write first collects the controls back into the entries.
// The controls of single values show a value only once it was read: until
// the first read succeeds, and again after one fails, they are empty and
// marked "not read"; an object the switch lacks is marked "not on this switch"
// in its controls, which are disabled, and a list-view column the switch
// lacks says so in its caption.
// The rows of a read reach the list view in batches, at once when the read
// ends and before that at the latest RowBatchInterval after they came: the
// longer the list, the longer the interval, so that laying out the whole list
// again for a batch costs the same per row at any length.
// The user sorts the list by clicking a column's caption (see ListRowOrder);
// until then the rows keep the switch's order.
class DiDARURequest2Edits : public DiDARURequest2Controls {
public:
    using SelectItemEvent = std::function<void(QTreeWidget *sender, QTreeWidgetItem *item, bool selected)>;
    static constexpr int RowBatchMs = 50;
    // Milliseconds a batch waits at most when the list shows shownRows rows.
    static constexpr int RowBatchInterval(int shownRows) { return std::max(RowBatchMs, shownRows / 50); }

    explicit DiDARURequest2Edits(QWidget *owner);
    ~DiDARURequest2Edits() override;

    // Called first whenever a row of the bound list view is selected or deselected.
    SelectItemEvent PrevSelectItem;
    // The bound controls of a fixed table stay disabled after a read until a row is selected.
    bool DisableUntilSelect = true;

    QTreeWidget *ListView() const { return m_listView; }
    KxEditConstraint &Constraint() { return m_constraint; }

    void BindListView(QTreeWidget *listView, bool disableUntilSelect);
    // Binds an entry's whole value to one control of any supported kind.
    void Bind(int varIndex, QWidget *control);
    void BindCombo(int varIndex, QComboBox *combo);
    void BindPart(int varIndex, int offset, uint32_t syntax, const KxOptionList *options, QComboBox *combo);
    // Binds to edit boxes sharing an input format: one edit per conversion of the format.
    void BindFormatted(int varIndex, const QString &format, const QList<QLineEdit *> &edits);
    void BindPartFormatted(int varIndex, int offset, uint32_t syntax, const KxOptionList *options,
                           const QString &format, const QList<QLineEdit *> &edits);
    // Check box i shows bit number i of the comma-separated list (bit 0: the
    // most significant bit of the first octet).
    void BindBits(int varIndex, const QString &bitNumbers, const QList<QCheckBox *> &checkBoxes);
    void Unbind(int varIndex);
    void SetConstraintOwner(QWidget *form) { m_constraint.SetOwner(form); }

    // Copies values into the controls of one entry, or of all (-1).
    void ShowValues(int varIndex);
    // Copies the controls' contents into the text values of one entry, or of
    // all (-1); entries the switch lacks are left as they are. A value that
    // does not fit, or that an edit's input rule refuses, raises, naming its
    // entry (VarIndex).
    void CollectFromControls(int varIndex);
    void EnableControls(bool enable);
    // The first control bound to an entry, or null.
    QWidget *ControlOf(int varIndex) const;

    // Widest a list-view column grows to fit its contents; longer values are
    // cut short in the list (a row's hint shows them whole).
    static constexpr int MaxColumnWidth = 240;
    // Widens the shown columns to their captions and values, up to maxWidth;
    // a width the user made larger stays.
    void FitColumns(int maxWidth = MaxColumnWidth);

    void EnsureColumns();
    // The list-view column of an entry, or -1 when it has none.
    int ColumnOf(int varIndex) const;
    // Adds a row of the entries' values to the list view now.
    void AddRow();
    void RowToValues();
    // Empties every text value, then takes the selected list row and the controls.
    void CollectValues() override;

protected:
    void BeforeRead() override;
    void RowReceived() override;
    void AfterRead() override;
    void ReadFailed(const DiDARUError &error) override;
    void ShowValuesRead(bool read) override;
    virtual void ListViewSelectItem(QTreeWidget *sender, QTreeWidgetItem *item, bool selected);

private:
    struct BindingRecord {
        int VarIndex = 0;
        int Offset = 0;
        uint32_t Syntax = 0;
        const KxOptionList *Options = nullptr; // shared, not owned
        std::vector<QPointer<QWidget>> Controls;
        std::vector<int32_t> BitNumbers;
    };

    const VarEntry &EntryAt(int varIndex) const;
    QTreeWidgetItem *NewRowItem() const;
    // Moves the rows read so far into the list view.
    void FlushRows();
    void DiscardRows();
    const KxOptionList *EffectiveOptions(const BindingRecord &record) const;
    void BindOne(int varIndex, int offset, uint32_t syntax, const KxOptionList *options, QWidget *control);
    void BindEdits(int varIndex, int offset, uint32_t syntax, const KxOptionList *options, const QString &format,
                   const QList<QLineEdit *> &edits);
    void ShowRecord(const BindingRecord &record);
    // Single values not read yet show so in the record's controls.
    void MarkIfNotRead(const BindingRecord &record);
    // The captions of list-view columns the switch lacks say so.
    void MarkAbsentColumns();
    void CollectEntry(int i);
    QByteArray CollectRecord(const BindingRecord &record) const;

    QPointer<QTreeWidget> m_listView;
    QMetaObject::Connection m_selection;
    QList<QTreeWidgetItem *> m_pendingRows; // owned until flushed
    QPointer<QTimer> m_rowBatch;            // child of the list view
    std::vector<int> m_columnEntries; // the entry of each list-view column
    std::vector<std::unique_ptr<BindingRecord>> m_bindings;
    KxEditConstraint m_constraint;
};

} // namespace qsr
