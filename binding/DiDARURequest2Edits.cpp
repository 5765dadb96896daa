/*
 * Binds the entries of the request's variable list, or parts of their values, to Qt controls, and
 * binds a table to a QTreeWidget list view. Each Bind call stores a BindingRecord that holds the
 * entry index, the byte offset and syntax of the part, optional options and the controls.
 * ShowRecord turns an entry's text into bytes, cuts out the part and writes it into the control by
 * its kind; CollectRecord and CollectEntry reverse this, overlaying every record's bytes on the
 * entry's value at its offset. During a read the overrides queue the received rows as items, flush
 * them by timer or when the read ends, and free the old rows in slices. Selecting a row copies its
 * cells into the entries, then into the controls.
 */
#include "binding/DiDARURequest2Edits.h"

#include "binding/ControlMarks.h"
#include "binding/EditGroups.h"
#include "binding/ListRowOrder.h"
#include "binding/OptionListControls.h"
#include "binding/ValueConversions.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxNumList.h"
#include "snmp/KxOptionList.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <utility>

#include <algorithm>

namespace qsr {

namespace {

// The code EntryAt raises as a CommonError when a variable index lies outside the list.
constexpr int OutOfRangeIndex = -12;

// Every binding and showing failure leaves through here as a LayerError; being noreturn, it can
// end a branch that would otherwise need a value.
[[noreturn]] void raise(int code) { throw LayerError(code); }

// Bit n of a value: bit 0 is the most significant bit of the first octet.
int byteOfBit(int n) { return n / 8; }
// Example: bit 10 lies in byte 10/8 = 1 with mask 0x80 >> 2 = 0x20.
char maskOfBit(int n) { return char(0x80 >> (n % 8)); }

// Frees rows taken out of a list view a slice per turn of the event loop, so
// that emptying a list of tens of thousands of rows does not hold up the
// window. A child of the application: what is left when it ends goes with it.
class RowSlices : public QObject {
public:
    // Takes the items over; the first slice is freed on a later turn of the event loop, so the
    // caller that emptied the view returns at once.
    RowSlices(QList<QTreeWidgetItem *> rows, QObject *owner) : QObject(owner), m_rows(std::move(rows))
    {
        QTimer::singleShot(0, this, [this] { FreeSlice(); });
    }
    // Frees whatever is still listed, for example when the application object goes first and
    // deletes this child with it.
    ~RowSlices() override { qDeleteAll(m_rows); }

private:
    // Deletes a slice and then removes it from m_rows, so the destructor never deletes an item
    // twice. Example: 12000 rows go as 5000, 5000 and 2000 over three turns, and then the object
    // deletes itself.
    void FreeSlice()
    {
        constexpr qsizetype Slice = 5000;
        const qsizetype n = std::min(Slice, m_rows.size());
        qDeleteAll(m_rows.cbegin(), m_rows.cbegin() + n);
        m_rows.remove(0, n);
        if (m_rows.isEmpty())
            deleteLater();
        else
            QTimer::singleShot(0, this, [this] { FreeSlice(); });
    }

    QList<QTreeWidgetItem *> m_rows;
};

// Without an application object there is no event loop to spread the work over, so the rows are
// deleted at once.
void deleteRowsInSlices(QList<QTreeWidgetItem *> rows)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        new RowSlices(std::move(rows), app);
    else
        qDeleteAll(rows);
}

// For these syntaxes a check box shows and collects the texts "true" and "false".
bool isTruthSyntax(uint32_t syntax) { return syntax == boolean || syntax == bool8 || syntax == bool16; }

// Columns a list view had before binding; an untouched QTreeWidget's one
// column without caption does not count.
int designedColumns(const QTreeWidget *view)
{
    // Any caption that is not empty makes all the columns count. A fresh QTreeWidget has one
    // column with an empty caption and so gives 0, which lets EnsureColumns build the columns.
    for (int c = 0; c < view->columnCount(); ++c)
        if (!view->headerItem()->text(c).isEmpty())
            return view->columnCount();
    return 0;
}

} // namespace

DiDARURequest2Edits::DiDARURequest2Edits(QWidget *owner)
    : DiDARURequest2Controls(owner), m_constraint(owner, true)
{
}

// The selection link goes first, so that a selection change during teardown cannot call into this
// object. The timer is a child of the list view and may outlive the binding, so it is deleted here
// before its timeout can reach FlushRows. The pending rows are owned here and freed last.
DiDARURequest2Edits::~DiDARURequest2Edits()
{
    QObject::disconnect(m_selection);
    delete m_rowBatch.data();
    DiscardRows();
}

// Every Bind method calls this, so a bad index is refused when binding rather than when showing or
// collecting.
const VarEntry &DiDARURequest2Edits::EntryAt(int varIndex) const
{
    if (varIndex < 0 || varIndex >= Request.Variables.Count())
        throw CommonError(OutOfRangeIndex);
    return Request.Variables.EntryAt(varIndex);
}

// The record's own options win. The entry's options apply only when the record covers the whole
// value: offset 0 and the entry's syntax. A part at offset 2, or one of another syntax without
// options, gets null.
const KxOptionList *DiDARURequest2Edits::EffectiveOptions(const BindingRecord &record) const
{
    if (record.Options)
        return record.Options;
    const VarEntry &entry = Request.Variables.EntryAt(record.VarIndex);
    return record.Offset == 0 && record.Syntax == entry.syntax ? entry.options : nullptr;
}

// ---- binding -------------------------------------------------------------

void DiDARURequest2Edits::BindListView(QTreeWidget *listView, bool disableUntilSelect)
{
    // Drops the link to a previously bound view, so that rebinding leaves only one selection
    // handler.
    QObject::disconnect(m_selection);
    m_listView = listView;
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    listView->setRootIsDecorated(false);
    listView->setAllColumnsShowFocus(true);
    listView->setUniformRowHeights(true);
    // Rows keep the switch's order until the user sorts them by a column.
    listView->header()->setSortIndicator(-1, Qt::AscendingOrder);
    listView->setSortingEnabled(true);
    // Selection kept visible when the list has no focus; grid lines between cells.
    QPalette palette = listView->palette();
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, palette.brush(QPalette::Active, QPalette::Highlight));
    palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     palette.brush(QPalette::Active, QPalette::HighlightedText));
    listView->setPalette(palette);
    // An item rule takes the selection out of the style's hands: it is drawn here.
    listView->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(midlight); "
                                           "border-bottom: 1px solid palette(midlight); }"
                                           "QTreeView::item:selected { background: palette(highlight); "
                                           "color: palette(highlighted-text); }"));
    // The link has listView as its context, so it ends with the view. With SelectRows a row yields
    // one index per column; only column 0 is passed on, so each row is notified once. Deselection
    // comes first, so moving from row A to row B ends with B's values shown.
    m_selection = QObject::connect(
        listView->selectionModel(), &QItemSelectionModel::selectionChanged, listView,
        [this, listView](const QItemSelection &selected, const QItemSelection &deselected) {
            auto notify = [&](const QItemSelection &rows, bool on) {
                for (const QModelIndex &index : rows.indexes())
                    if (index.column() == 0)
                        ListViewSelectItem(listView, listView->itemFromIndex(index), on);
            };
            notify(deselected, false);
            notify(selected, true);
        });
    DisableUntilSelect = disableUntilSelect;
    // Rows queued for the old view's columns are dropped. The new timer is a child of the view, so
    // it dies with it and m_rowBatch then reads null.
    DiscardRows();
    delete m_rowBatch.data();
    m_rowBatch = new QTimer(listView);
    m_rowBatch->setSingleShot(true);
    m_rowBatch->setInterval(RowBatchMs);
    QObject::connect(m_rowBatch, &QTimer::timeout, listView, [this] { FlushRows(); });
    EnsureColumns();
}

void DiDARURequest2Edits::Bind(int varIndex, QWidget *control)
{
    // Whole value: offset 0, the entry's syntax and no options of its own, so EffectiveOptions
    // falls back to the entry's options.
    BindOne(varIndex, 0, EntryAt(varIndex).syntax, nullptr, control);
}

void DiDARURequest2Edits::BindCombo(int varIndex, QComboBox *combo)
{
    // Not editable: the user can pick only among the items that BindOne fills in from the option
    // list.
    if (combo)
        combo->setEditable(false);
    Bind(varIndex, combo);
}

void DiDARURequest2Edits::BindPart(int varIndex, int offset, uint32_t syntax, const KxOptionList *options,
                                   QComboBox *combo)
{
    if (combo)
        combo->setEditable(false);
    BindOne(varIndex, offset, syntax, options, combo);
}

void DiDARURequest2Edits::BindOne(int varIndex, int offset, uint32_t syntax, const KxOptionList *options,
                                  QWidget *control)
{
    const VarEntry &entry = EntryAt(varIndex);
    // The index is checked first, so a bad index is reported before a missing control.
    if (!control)
        raise(LayerCode::BadControlType);
    auto record = std::make_unique<BindingRecord>();
    record->VarIndex = varIndex;
    record->Offset = offset;
    record->Syntax = syntax;
    record->Options = options;
    record->Controls.push_back(control);
    // The same choice EffectiveOptions makes, taken here before the record is stored.
    const KxOptionList *effective = options ? options : offset == 0 && syntax == entry.syntax ? entry.options : nullptr;
    auto *combo = qobject_cast<QComboBox *>(control);
    auto *radioGroup = qobject_cast<QGroupBox *>(control);
    // Combo boxes and radio groups get their items from an option list and show values through it,
    // so they need one.
    if ((combo || radioGroup) && !effective)
        raise(LayerCode::NoOptionList);
    // An option list of kind TextPrefixValues is refused for a combo box.
    if (combo && effective->Kind() == KxOptionList::TextPrefixValues)
        raise(LayerCode::TooFewControls);
    if (combo)
        FillComboItems(*effective, combo);
    if (radioGroup)
        FillRadioItems(*effective, radioGroup);
    // A control bound before the first read gets the "not read" mark at once.
    MarkIfNotRead(*record);
    m_bindings.push_back(std::move(record));
}

void DiDARURequest2Edits::BindFormatted(int varIndex, const QString &format, const QList<QLineEdit *> &edits)
{
    BindEdits(varIndex, 0, EntryAt(varIndex).syntax, nullptr, format, edits);
}

void DiDARURequest2Edits::BindPartFormatted(int varIndex, int offset, uint32_t syntax, const KxOptionList *options,
                                            const QString &format, const QList<QLineEdit *> &edits)
{
    BindEdits(varIndex, offset, syntax, options, format, edits);
}

void DiDARURequest2Edits::BindEdits(int varIndex, int offset, uint32_t syntax, const KxOptionList *options,
                                    const QString &format, const QList<QLineEdit *> &edits)
{
    EntryAt(varIndex);
    // One edit per "%" followed by a conversion letter; a final "%" ends the scan.
    qsizetype count = 0;
    // Example: "%u.%u.%u.%u" counts 4 edits. A "%" in the last place has no character after it, so
    // the bound i + 1 < size stops before it.
    for (qsizetype i = 0; i + 1 < format.size(); ++i)
        if (format[i] == QLatin1Char('%') && QStringLiteral("shiufn").contains(format[i + 1]))
            ++count;
    // A format without conversions is refused. Only the first count edits are used, and none of
    // them may be null; extra edits are ignored.
    if (count == 0 || edits.size() < count || edits.first(count).contains(nullptr))
        raise(LayerCode::TooFewControls);
    const QList<QLineEdit *> bound = edits.first(count);
    // The constraint gets the format with exactly the bound edits, and CollectRecord later asks it
    // whether it rejects each edit's text.
    m_constraint.AttachSequence(format, bound);
    auto record = std::make_unique<BindingRecord>();
    record->VarIndex = varIndex;
    record->Offset = offset;
    record->Syntax = syntax;
    record->Options = options;
    for (QLineEdit *edit : bound)
        record->Controls.push_back(edit);
    MarkIfNotRead(*record);
    m_bindings.push_back(std::move(record));
}

void DiDARURequest2Edits::BindBits(int varIndex, const QString &bitNumbers, const QList<QCheckBox *> &checkBoxes)
{
    const VarEntry &entry = EntryAt(varIndex);
    KxIntList numbers;
    numbers.Separator = QLatin1Char(',');
    // Example: "0,7,9" names three bits, so the first three check boxes are bound.
    numbers.Parse(bitNumbers);
    if (checkBoxes.size() < numbers.Count() || checkBoxes.first(numbers.Count()).contains(nullptr))
        raise(LayerCode::TooFewControls);
    // Negative numbers are refused here. A number past the end of the value is only found when
    // ShowRecord meets a value too short.
    for (const int32_t n : numbers.Items())
        if (n < 0)
            raise(LayerCode::PartialIndexOutOfRange);
    auto record = std::make_unique<BindingRecord>();
    record->VarIndex = varIndex;
    // Offset stays 0: the bits are counted from the start of the whole value.
    record->Syntax = entry.syntax;
    record->BitNumbers = numbers.Items();
    for (int i = 0; i < numbers.Count(); ++i)
        record->Controls.push_back(checkBoxes[i]);
    MarkIfNotRead(*record);
    m_bindings.push_back(std::move(record));
}

void DiDARURequest2Edits::Unbind(int varIndex)
{
    // Removes every record of the entry. Its edits are detached from the constraint, so their
    // input rules stop applying; the controls keep what they show.
    std::erase_if(m_bindings, [&](const std::unique_ptr<BindingRecord> &record) {
        if (record->VarIndex != varIndex)
            return false;
        for (const QPointer<QWidget> &control : record->Controls)
            if (auto *edit = qobject_cast<QLineEdit *>(control))
                m_constraint.Detach(edit);
        return true;
    });
}

// ---- showing and collecting ----------------------------------------------

void DiDARURequest2Edits::ShowValues(int varIndex)
{
    // Entries whose access carries the invalid flag are skipped, so their controls keep what they
    // show.
    for (const auto &record : m_bindings)
        if ((varIndex == -1 || record->VarIndex == varIndex) &&
            !(Request.Variables.EntryAt(record->VarIndex).access & invalid))
            ShowRecord(*record);
}

void DiDARURequest2Edits::MarkIfNotRead(const BindingRecord &record)
{
    // Tables are skipped because their values come per row. Once a read has succeeded, nothing is
    // marked.
    if (ValuesRead() || Request.Variables.IsTable())
        return;
    for (const QPointer<QWidget> &control : record.Controls)
        ControlMarks::NotRead(control);
}

void DiDARURequest2Edits::ShowRecord(const BindingRecord &record)
{
    const VarEntry &entry = Request.Variables.EntryAt(record.VarIndex);
    for (const QPointer<QWidget> &control : record.Controls) {
        // Every control is marked absent or cleared first. An absent entry shows no value.
        if (entry.absent)
            ControlMarks::Absent(control);
        else
            ControlMarks::Clear(control);
    }
    if (entry.absent)
        return;
    // With options the entry's text is a label, so it goes back to its value before being turned
    // into bytes. For a part, ExtractPart takes the record's syntax at its offset, and the result
    // is turned back into text.
    QString t = entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
    QByteArray v = ValueConversions::TextToValue(t, entry.syntax);
    if (record.Offset != 0 || record.Syntax != entry.syntax) {
        v = ValueConversions::ExtractPart(v, record.Offset, record.Syntax);
        t = ValueConversions::ValueToText(v, record.Syntax);
    }
    const KxOptionList *options = EffectiveOptions(record);
    if (options)
        t = options->ValueToLabel(t);

    QWidget *first = record.Controls.front();
    if (auto *label = qobject_cast<QLabel *>(first)) {
        label->setText(t);
    } else if (qobject_cast<QCheckBox *>(first) && !record.BitNumbers.empty()) {
        // Example: bit 9 is tested as byte 1 & 0x40. A bit in a byte the value lacks raises rather
        // than reading past its end.
        for (size_t k = 0; k < record.BitNumbers.size(); ++k) {
            const int n = record.BitNumbers[k];
            if (byteOfBit(n) >= v.size())
                raise(LayerCode::PartialIndexOutOfRange);
            if (auto *box = qobject_cast<QCheckBox *>(record.Controls[k]))
                box->setChecked(v[byteOfBit(n)] & maskOfBit(n));
        }
    } else if (auto *box = qobject_cast<QCheckBox *>(first)) {
        if (options) {
            const int i = options->IndexOfLabel(t);
            // Finds the label, or else the value, in the options. Index 0 unchecks the box and
            // index 1 or more checks it; a text not found (-1) unchecks it.
            box->setChecked((i >= 0 ? i : options->IndexOfValue(t)) >= 1);
        } else if (isTruthSyntax(record.Syntax)) {
            box->setChecked(t == QLatin1String("true"));
        } else {
            raise(LayerCode::BadPartialSyntax);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(first)) {
        // options is not null here: BindOne refuses a combo box or radio group whose effective
        // options, chosen the same way, are missing.
        SelectInCombo(*options, combo, t);
    } else if (auto *radioGroup = qobject_cast<QGroupBox *>(first)) {
        SelectInRadio(*options, radioGroup, t);
    } else if (auto *edit = qobject_cast<QLineEdit *>(first)) {
        if (record.Controls.size() == 1) {
            edit->setText(t);
            edit->setCursorPosition(0); // a value wider than the box shows its start
            return;
        }
        // Split divides the value among the edits by syntax. texts.value gives an empty string to
        // any edit it leaves without a piece.
        const QStringList texts = EditGroups::Split(record.Syntax, int(record.Controls.size()), t, v);
        for (size_t i = 0; i < record.Controls.size(); ++i)
            if (auto *box = qobject_cast<QLineEdit *>(record.Controls[i]))
                box->setText(texts.value(qsizetype(i)));
    } else {
        raise(LayerCode::BadControlType);
    }
}

// Gives the record's part as bytes in its own syntax; CollectEntry places them at the record's
// offset.
QByteArray DiDARURequest2Edits::CollectRecord(const BindingRecord &record) const
{
    QWidget *first = record.Controls.front();
    const KxOptionList *options = EffectiveOptions(record);
    QString s;
    // Grows the buffer only as far as the highest bit named. Example: bits "0,9" make 2 bytes; box
    // 0 sets or clears 0x80 of byte 0 and box 1 sets or clears 0x40 of byte 1.
    if (qobject_cast<QCheckBox *>(first) && !record.BitNumbers.empty()) {
        QByteArray p;
        for (size_t k = 0; k < record.BitNumbers.size(); ++k) {
            const int n = record.BitNumbers[k];
            if (p.size() <= byteOfBit(n))
                p.append(byteOfBit(n) + 1 - p.size(), '\0');
            const auto *box = qobject_cast<QCheckBox *>(record.Controls[k]);
            if (box && box->isChecked())
                p[byteOfBit(n)] = char(p[byteOfBit(n)] | maskOfBit(n));
            else
                p[byteOfBit(n)] = char(p[byteOfBit(n)] & ~maskOfBit(n));
        }
        return p;
    }
    if (auto *label = qobject_cast<QLabel *>(first)) {
        s = label->text();
    } else if (auto *box = qobject_cast<QCheckBox *>(first)) {
        if (options) {
            // An unchecked box collects item 0 and a checked one item 1, so two items are needed.
            if (options->Count() < 2)
                raise(LayerCode::NoOptionList);
            s = options->ItemAt(box->isChecked() ? 1 : 0).label;
        } else if (isTruthSyntax(record.Syntax)) {
            s = box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
        } else {
            raise(LayerCode::BadPartialSyntax);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(first)) {
        // A combo box with no current item collects an empty text.
        s = combo->currentIndex() >= 0 ? combo->currentText() : QString();
    } else if (auto *radioGroup = qobject_cast<QGroupBox *>(first)) {
        const QButtonGroup *group = RadioItems(radioGroup);
        const QAbstractButton *checked = group ? group->checkedButton() : nullptr;
        s = checked ? checked->text() : QString();
    } else if (qobject_cast<QLineEdit *>(first)) {
        QStringList boxes;
        for (const QPointer<QWidget> &control : record.Controls) {
            // When the first control is a line edit, the record came from BindEdits, which stores
            // only line edits.
            const auto *edit = static_cast<const QLineEdit *>(control.data());
            // A text the constraint rejects raises its own code and message; CollectFromControls
            // then adds the entry index.
            if (const auto rejection = edit ? m_constraint.Rejection(edit) : std::nullopt)
                throw DiDARUException(rejection->code, rejection->message);
            boxes << (edit ? edit->text() : QString());
        }
        // One box gives its text as it is; several are joined by the syntax, the reverse of
        // EditGroups::Split in ShowRecord.
        s = boxes.size() == 1 ? boxes.front() : EditGroups::Join(record.Syntax, boxes);
    } else {
        raise(LayerCode::BadControlType);
    }
    if (options)
        s = options->LabelToValue(s);
    return ValueConversions::TextToValue(s, record.Syntax);
}

void DiDARURequest2Edits::CollectFromControls(int varIndex)
{
    DiDARUVarList &list = Request.Variables;
    for (int i = 0; i < list.Count(); ++i) {
        // Read-only and absent entries are skipped, so their controls are never read back.
        if ((varIndex != -1 && i != varIndex) || !list.IsWritable(i) || list.EntryAt(i).absent)
            continue;
        try {
            CollectEntry(i);
        } catch (DiDARUException &e) {
            e.SetVarIndex(i);
            throw;
        }
    }
}

void DiDARURequest2Edits::CollectEntry(int i)
{
    // Starts from the entry's current bytes and overlays the records in binding order; parts bound
    // to no control keep their old bytes.
    VarEntry &entry = Request.Variables.EntryAt(i);
    QByteArray w = ValueConversions::TextToValue(
        entry.options ? entry.options->LabelToValue(entry.value) : entry.value, entry.syntax);
    bool bound = false;
    for (const auto &record : m_bindings) {
        if (record->VarIndex != i)
            continue;
        // A string starts from nothing, so a shorter one leaves no old characters behind.
        if (!bound && record->Syntax == displaystr)
            w.clear();
        bound = true;
        const QByteArray p = CollectRecord(*record);
        // Pads with zeros when a part reaches past the end. Example: a 4-byte value with a 2-byte
        // part at offset 4 grows to 6 bytes.
        if (w.size() < record->Offset + p.size())
            w.append(record->Offset + p.size() - w.size(), '\0');
        w.replace(record->Offset, p.size(), p);
    }
    // An entry with no binding keeps its text exactly as it was, without a round trip through
    // bytes.
    if (!bound)
        return;
    const QString text = ValueConversions::ValueToText(w, entry.syntax);
    // With options the entry holds a label again, as ShowRecord expects.
    entry.value = entry.options ? entry.options->ValueToLabel(text) : text;
}

QWidget *DiDARURequest2Edits::ControlOf(int varIndex) const
{
    for (const auto &record : m_bindings)
        if (record->VarIndex == varIndex && !record->Controls.empty())
            return record->Controls.front();
    return nullptr;
}

void DiDARURequest2Edits::EnableControls(bool enable)
{
    for (const auto &record : m_bindings)
        for (const QPointer<QWidget> &control : record->Controls)
            if (control)
                control->setEnabled(enable);
}

// ---- list view -------------------------------------------------------------

void DiDARURequest2Edits::EnsureColumns()
{
    if (!m_listView)
        return;
    const DiDARUVarList &list = Request.Variables;
    m_columnEntries.clear();
    // Hidden columns come first, then shown ones. Example: entry 1 hidden and entries 0 and 2
    // shown give the columns [1, 0, 2], and column 0 is hidden.
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i))
            m_columnEntries.push_back(i);
    const size_t hiddenCount = m_columnEntries.size();
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsShownColumn(i))
            m_columnEntries.push_back(i);
    // A designed view with at least as many columns keeps its captions and widths; its cells are
    // still filled in m_columnEntries order.
    if (designedColumns(m_listView) >= int(m_columnEntries.size()))
        return;
    QStringList captions;
    for (const int i : m_columnEntries)
        captions << list.EntryAt(i).label;
    m_listView->setColumnCount(int(captions.size()));
    m_listView->setHeaderLabels(captions);
    m_listView->header()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < int(captions.size()); ++c) {
        m_listView->setColumnHidden(c, size_t(c) < hiddenCount);
        if (size_t(c) >= hiddenCount)
            m_listView->resizeColumnToContents(c);
    }
}

int DiDARURequest2Edits::ColumnOf(int varIndex) const
{
    const auto at = std::find(m_columnEntries.begin(), m_columnEntries.end(), varIndex);
    return at == m_columnEntries.end() ? -1 : int(at - m_columnEntries.begin());
}

QTreeWidgetItem *DiDARURequest2Edits::NewRowItem() const
{
    // Each cell takes the current value of its column's entry; RowReceived calls this while the
    // entries hold the row just received.
    auto *item = new ListRowItem(int(m_columnEntries.size()));
    for (size_t c = 0; c < m_columnEntries.size(); ++c) {
        const VarEntry &entry = Request.Variables.EntryAt(m_columnEntries[c]);
        item->SetCell(int(c), entry.value, entry.syntax, entry.options);
    }
    return item;
}

void DiDARURequest2Edits::AddRow()
{
    if (!m_listView)
        return;
    // The queued rows go first, so the row added now lands after them and the order is kept.
    FlushRows();
    m_listView->addTopLevelItem(NewRowItem());
}

void DiDARURequest2Edits::FlushRows()
{
    // With the timer stopped, the next RowReceived starts a new batch wait.
    if (m_rowBatch)
        m_rowBatch->stop();
    if (m_pendingRows.isEmpty())
        return;
    // The view is gone, so the rows have nowhere to go and are freed.
    if (!m_listView) {
        DiscardRows();
        return;
    }
    // A sorted list takes the batch unsorted and is sorted once, not once per row.
    const bool sorted = m_listView->isSortingEnabled();
    m_listView->setSortingEnabled(false);
    // std::exchange leaves the queue empty as the view takes the items over.
    m_listView->addTopLevelItems(std::exchange(m_pendingRows, {}));
    m_listView->setSortingEnabled(sorted);
}

void DiDARURequest2Edits::DiscardRows()
{
    if (m_rowBatch)
        m_rowBatch->stop();
    // Queued items are owned here until flushed, so discarding deletes them.
    qDeleteAll(std::exchange(m_pendingRows, {}));
}

void DiDARURequest2Edits::RowToValues()
{
    if (!m_listView)
        return;
    const QList<QTreeWidgetItem *> selected = m_listView->selectedItems();
    if (selected.isEmpty())
        return;
    // Single selection makes front() the selected row. Every column, hidden ones included, goes
    // back to its entry by position.
    for (size_t c = 0; c < m_columnEntries.size(); ++c)
        Request.Variables.EntryAt(m_columnEntries[c]).value = selected.front()->text(int(c));
}

// ---- overrides ---------------------------------------------------------------

void DiDARURequest2Edits::BeforeRead()
{
    if (!m_listView)
        return;
    // Rows left from an earlier read are dropped and the columns are rebuilt for the current list.
    // takeChildren detaches the old items, so clear() does not delete them all at once; they are
    // freed in slices.
    DiscardRows();
    EnsureColumns();
    QList<QTreeWidgetItem *> rows = m_listView->invisibleRootItem()->takeChildren();
    m_listView->clear();
    deleteRowsInSlices(std::move(rows));
}

void DiDARURequest2Edits::RowReceived()
{
    if (!m_listView) {
        ShowValues(-1);
        return;
    }
    m_pendingRows << NewRowItem();
    // Started only while idle: later rows do not restart it, so a batch waits at most one interval
    // from its first row. Example: with 10000 rows shown the wait is 200 ms; with 1000 rows it is
    // max(50, 20) = 50 ms.
    if (m_rowBatch && !m_rowBatch->isActive())
        m_rowBatch->start(RowBatchInterval(m_listView->topLevelItemCount()));
    // Keeps the window responsive during a long blocking walk; an asynchronous
    // one returns to the event loop after every row anyway.
    if (InBlockingExchange())
        QCoreApplication::processEvents();
}

void DiDARURequest2Edits::CollectValues()
{
    // All texts are emptied, then the selected row is taken, then the controls; a control
    // therefore overrides the row's cell for the same entry.
    DiDARUVarList &list = Request.Variables;
    for (int i = 0; i < list.Count(); ++i)
        list.EntryAt(i).value = QString();
    RowToValues();
    CollectFromControls(-1);
}

void DiDARURequest2Edits::AfterRead()
{
    // The last rows are flushed first, so the captions are marked and the columns fitted against
    // every row.
    FlushRows();
    if (!m_listView)
        return;
    MarkAbsentColumns();
    FitColumns();
    // Only for a list of kind MVT_FMV; the next selection in ListViewSelectItem enables the
    // controls again.
    if (DisableUntilSelect && Request.Variables.Kind == MVT_FMV)
        EnableControls(false);
}

void DiDARURequest2Edits::ReadFailed(const DiDARUError &error)
{
    // The rows that arrived before the failure are still shown.
    FlushRows();
    DiDARURequest2Controls::ReadFailed(error);
}

void DiDARURequest2Edits::ShowValuesRead(bool read)
{
    // Only a failed read marks again; after a successful one ShowRecord has already cleared the
    // marks.
    if (!read)
        for (const auto &record : m_bindings)
            MarkIfNotRead(*record);
}

void DiDARURequest2Edits::MarkAbsentColumns()
{
    const QString mark = QStringLiteral(" (%1)").arg(QLatin1String(ControlMarks::AbsentText));
    QTreeWidgetItem *header = m_listView->headerItem();
    for (size_t c = 0; c < m_columnEntries.size(); ++c) {
        QString caption = header->text(int(c));
        // Comparing with the caption's ending keeps this repeatable: an object missing on two
        // reads is marked once, and the mark comes off once the object is there.
        const bool marked = caption.endsWith(mark);
        const bool absent = Request.Variables.EntryAt(m_columnEntries[c]).absent;
        if (absent == marked)
            continue;
        if (absent)
            caption += mark;
        else
            caption.chop(mark.size());
        header->setText(int(c), caption);
    }
}

void DiDARURequest2Edits::FitColumns(int maxWidth)
{
    for (int c = 0; c < m_listView->columnCount(); ++c) {
        if (m_listView->isColumnHidden(c))
            continue;
        const int width = m_listView->columnWidth(c);
        m_listView->resizeColumnToContents(c);
        // The new width is max(old, min(fitted, maxWidth)). Example: old 80 and content 300 give
        // 240; a column the user widened to 260 with content 100 stays at 260.
        m_listView->setColumnWidth(c, std::max(width, std::min(m_listView->columnWidth(c), maxWidth)));
    }
}

void DiDARURequest2Edits::ListViewSelectItem(QTreeWidget *sender, QTreeWidgetItem *item, bool selected)
{
    // The event runs for both selection and deselection, before anything else.
    if (PrevSelectItem)
        PrevSelectItem(sender, item, selected);
    if (!selected)
        return;
    if (DisableUntilSelect)
        EnableControls(true);
    // Runs from the list view's signal: a failure is reported, never thrown into Qt.
    try {
        RowToValues();
        ShowValues(-1);
    } catch (const DiDARUException &e) {
        ReportMessage(e.Message());
    }
}

} // namespace qsr
