/*
 * Lists the differences of two snapshots in a tree, with one group per table caption. SetSecond
 * recomputes the differences with CompareSnapshots and Fill rebuilds the tree. Each line keeps its
 * index into m_differences, and Checked and CopyText map back through that index. The filter only
 * hides items, and Fill applies it again after each rebuild. OfferRestore stores a handler, shows
 * the restore button and refills, so every line then carries a check box.
 */
#include "snapshotwin/TSnapshotCompareForm.h"

#include "snapshot/RestorePlan.h"
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qsr {

namespace {

// The item's difference: its index in the list of differences.
constexpr int DifferenceRole = Qt::UserRole;

// A side that lacks the object shows a dash and a whole row shows "present". Otherwise the side's
// value is shown quoted; an OnlyInFirst difference gives a dash in the second column.
QString sideText(const SnapshotDifference &d, bool first)
{
    const bool present = first ? d.kind != SnapshotDifference::Kind::OnlyInSecond
                               : d.kind != SnapshotDifference::Kind::OnlyInFirst;
    if (!present)
        return QStringLiteral("\u2014");
    if (d.WholeRow())
        return QStringLiteral("present");
    return SnapshotFile::Quoted(first ? d.first : d.second);
}

// A whole row is named by its row text. A column is named by its label, with the row text in
// parentheses when there is one: label "Speed" on row "3" gives "Speed (3)".
QString objectText(const SnapshotDifference &d)
{
    const QString row = d.table->RowText(d.instance);
    if (d.WholeRow())
        return QStringLiteral("row %1").arg(row);
    return row.isEmpty() ? d.Column().label : QStringLiteral("%1 (%2)").arg(d.Column().label, row);
}

} // namespace

// Only the first snapshot is kept. The second is used once by SetSecond at the end of the
// constructor.
TSnapshotCompareForm::TSnapshotCompareForm(QWidget *parent, const SnapshotScope &scope, Snapshot first,
                                           QString firstName, const Snapshot &second, QString secondName)
    : QDialog(parent), m_scope(scope), m_first(std::move(first)), m_firstName(std::move(firstName)),
      m_secondName(std::move(secondName))
{
    setObjectName(QStringLiteral("SnapshotCompareForm"));
    setWindowTitle(QStringLiteral("Compare with Snapshot"));
    resize(860, 520); // bounded by the screen when shown (the console fits every window)

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ST_Summary"));
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("Ed_Filter"));
    m_filter->setPlaceholderText(QStringLiteral("Filter"));
    m_filter->setClearButtonEnabled(true);
    auto *filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(m_filter);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("LV_Differences"));
    m_list->setHeaderLabels({QStringLiteral("Object"), m_firstName, m_secondName});
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(true);

    auto *copy = new QPushButton(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("BT_Copy"));
    m_restoreButton = new QPushButton(QStringLiteral("&Restore Selected..."), this);
    m_restoreButton->setObjectName(QStringLiteral("BT_Restore"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_restoreButton, QDialogButtonBox::ActionRole);
    // The button exists from the start so that OfferRestore only has to show it.
    m_restoreButton->hide(); // until a restore is offered

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(filterRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_filter, &QLineEdit::textChanged, this, &TSnapshotCompareForm::ApplyFilter);
    connect(copy, &QPushButton::clicked, this, &TSnapshotCompareForm::Copy);
    connect(m_restoreButton, &QPushButton::clicked, this, &TSnapshotCompareForm::Restore);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    SetSecond(second);
}

void TSnapshotCompareForm::OfferRestore(RestoreHandler restore)
{
    m_restore = std::move(restore);
    m_restoreButton->show();
    // The tree is refilled so that the lines gain their check boxes.
    Fill();
}

void TSnapshotCompareForm::SetSecond(const Snapshot &second)
{
    // Differences are only computed over what the scope covers.
    m_differences = CompareSnapshots(m_first, second, m_scope);
    Fill();
}

void TSnapshotCompareForm::Fill()
{
    m_list->clear();
    QTreeWidgetItem *group = nullptr;
    for (size_t i = 0; i < m_differences.size(); ++i) {
        const SnapshotDifference &d = m_differences[i];
        // A new group starts whenever the caption differs from the previous difference's. A
        // table's differences share one group only when they come one after another.
        if (!group || group->text(0) != d.table->caption) {
            group = new QTreeWidgetItem(m_list, {d.table->caption});
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
        }
        auto *item = new QTreeWidgetItem(group, {objectText(d), sideText(d, true), sideText(d, false)});
        // The stored index is valid only until m_differences changes, so SetSecond refills the
        // tree right after recomputing it.
        item->setData(0, DifferenceRole, int(i));
        // The tooltip holds the full text of the difference, and the filter searches it.
        item->setToolTip(0, DifferenceText(d, m_firstName, m_secondName));
        if (m_restore) {
            const bool mendable = RestorePlan::Mendable(d);
            // Mendable differences start checked, except removals, which start unchecked.
            item->setCheckState(0, mendable && !RestorePlan::IsRemoval(d) ? Qt::Checked : Qt::Unchecked);
            if (!mendable) {
                // Without ItemIsEnabled the line is greyed out and cannot be checked. It stays
                // Unchecked, so Checked never picks it.
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable & ~Qt::ItemIsEnabled);
                item->setToolTip(0, item->toolTip(0) + QStringLiteral(" (cannot be written back)"));
            }
        }
    }
    m_list->resizeColumnToContents(0);
    // The first side's values as wide as they need, up to forty characters.
    m_list->resizeColumnToContents(1);
    // The first value column grows to fit its contents but no wider than forty "x" characters, so
    // the second column still has room.
    m_list->setColumnWidth(1, qMin(m_list->columnWidth(1), m_list->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40));
    // One difference reads "1 difference" and two read "2 differences".
    const QString differences = m_differences.size() == 1 ? QStringLiteral("1 difference")
                                                          : QStringLiteral("%1 differences").arg(m_differences.size());
    m_summary->setText(m_differences.empty()
                           ? QStringLiteral("%1 and %2 do not differ.").arg(m_firstName, m_secondName)
                           : QStringLiteral("%1 between %2 and %3.").arg(differences, m_firstName, m_secondName));
    // The button is off with nothing to restore, even while it is hidden.
    m_restoreButton->setEnabled(!m_differences.empty());
    // clear() dropped the hidden states, so the current filter is applied again.
    ApplyFilter(m_filter->text());
}

void TSnapshotCompareForm::ApplyFilter(const QString &text)
{
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = m_list->topLevelItem(g);
        // A caption that matches shows all of its lines. Otherwise each line is matched on its
        // tooltip. An empty filter is contained in every text, so everything shows.
        const bool groupMatches = group->text(0).contains(text, Qt::CaseInsensitive);
        bool anyShown = false;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem *item = group->child(i);
            const bool shown = groupMatches || item->toolTip(0).contains(text, Qt::CaseInsensitive);
            item->setHidden(!shown);
            anyShown = anyShown || shown;
        }
        // A group hides when none of its lines shows. Every group is created with at least one
        // line.
        group->setHidden(!anyShown);
    }
}

std::vector<SnapshotDifference> TSnapshotCompareForm::Checked() const
{
    std::vector<SnapshotDifference> chosen;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        // Lines with no parent are group headings and are skipped. Hidden lines are left out, so
        // the filter narrows what is restored.
        if (item->parent() && !item->isHidden() && item->checkState(0) == Qt::Checked)
            chosen.push_back(m_differences[size_t(item->data(0, DifferenceRole).toInt())]);
    }
    return chosen;
}

QString TSnapshotCompareForm::CopyText() const
{
    // The selected lines, or all shown; a selected group stands for its lines.
    std::vector<SnapshotDifference> lines;
    const bool anySelected = !m_list->selectedItems().isEmpty();
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        if (!item->parent() || item->isHidden())
            continue;
        // With no selection every shown line is copied. A selected group brings all of its shown
        // lines.
        if (!anySelected || item->isSelected() || item->parent()->isSelected())
            lines.push_back(m_differences[size_t(item->data(0, DifferenceRole).toInt())]);
    }
    return ComparisonText(lines, m_firstName, m_secondName);
}

void TSnapshotCompareForm::Copy()
{
    QApplication::clipboard()->setText(CopyText());
}

void TSnapshotCompareForm::Restore()
{
    // Before OfferRestore there is no handler, and the button stays hidden.
    if (m_restore)
        m_restore(Checked());
}

void TSnapshotCompareForm::keyPressEvent(QKeyEvent *event)
{
    // The platform's copy keys copy the lines here, before QDialog's own handling; other keys such
    // as Escape go on to it.
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qsr
