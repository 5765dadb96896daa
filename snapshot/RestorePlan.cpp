/*
 * Turns chosen snapshot differences into ordered write steps that bring the switch back to the
 * snapshot, plus a list of differences it cannot mend. Rows missing on the switch are made first,
 * differing cells are changed next, row by row, and rows found only on the switch are removed
 * last, each through the table's row lifecycle. Each write pairs a column OID plus instance with
 * the snapshot's text, and PreviewText numbers the steps and reports what stays unwritten.
 */
#include "snapshot/RestorePlan.h"

#include "catalog/tables/RowLifecycle.h"
#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"
#include "snmp/CodeNames.h"
#include "snmp/VariableDefinition.h"

#include <algorithm>

namespace qsr {

namespace {

using Kind = SnapshotDifference::Kind;

RestoreWrite write(const SnapshotTable &table, int column, const QString &instance, const QString &value)
{
    const SnapshotColumn &c = table.columns[size_t(column)];
    return {c.definition, c.oid + QLatin1Char('.') + instance, value};
}

QString rowWhat(const SnapshotTable &table, const QString &verb, const QString &instance)
{
    return QStringLiteral("%1: %2 row %3").arg(table.caption, verb, table.RowText(instance));
}

} // namespace

bool RestorePlan::IsRemoval(const SnapshotDifference &d)
{
    // A whole-row difference found only on the second side, called the switch in the preview, is a
    // row to remove.
    return d.WholeRow() && d.kind == Kind::OnlyInSecond;
}

bool RestorePlan::Mendable(const SnapshotDifference &d)
{
    // Cell differences can be mended unless the snapshot holds no value; removals need a lifecycle
    // with a remove value.
    if (!IsRemoval(d))
        return d.kind != Kind::OnlyInSecond;
    return d.table->lifecycle && d.table->lifecycle->remove;
}

RestorePlan::RestorePlan(const std::vector<SnapshotDifference> &chosen, const Snapshot &snapshot)
{
    // Creations come first so later cell changes find their rows in place.
    for (const SnapshotDifference &d : chosen)
        if (d.WholeRow() && d.kind == Kind::OnlyInFirst)
            MakeRow(d, snapshot);

    std::vector<SnapshotDifference> row;
    for (const SnapshotDifference &d : chosen) {
        if (d.WholeRow())
            continue;
        if (d.kind == Kind::OnlyInSecond) {
            m_unmended.push_back({d, QStringLiteral("the snapshot holds no value for it")});
            continue;
        }
        // Only consecutive differences of the same table and instance share a step; the same row
        // split apart in the list becomes two steps.
        if (!row.empty() && (row.front().table != d.table || row.front().instance != d.instance)) {
            Change(row);
            row.clear();
        }
        row.push_back(d);
    }
    if (!row.empty())
        Change(row);

    for (const SnapshotDifference &d : chosen)
        if (IsRemoval(d))
            RemoveRow(d);
}

void RestorePlan::MakeRow(const SnapshotDifference &d, const Snapshot &snapshot)
{
    const SnapshotTable &table = *d.table;
    const SnapshotRow &values = snapshot.RowsOf(table).at(d.instance);
    const RowLifecycle *lifecycle = table.lifecycle;
    const auto status = values.find(table.statusColumn);
    const QString saved = status != values.end() ? status->second : QString();

    std::vector<RestoreWrite> columns;
    for (const auto &[column, value] : values)
        if (column != table.statusColumn)
            columns.push_back(write(table, column, d.instance, value));
    const auto statusWrite = [&](const char *label) {
        return write(table, table.statusColumn, d.instance, QString::fromLatin1(label));
    };

    // With a go value and a row that was in service or saved no status, one step writes all
    // columns with go last.
    if (lifecycle && lifecycle->go && (saved.isEmpty() || lifecycle->InService(saved))) {
        columns.push_back(statusWrite(lifecycle->go));
        m_steps.push_back({rowWhat(table, QStringLiteral("make"), d.instance), std::move(columns)});
    } else if (lifecycle && lifecycle->wait) {
        m_steps.push_back({rowWhat(table, QStringLiteral("make"), d.instance), {statusWrite(lifecycle->wait)}});
        if (!columns.empty())
            m_steps.push_back({rowWhat(table, QStringLiteral("fill"), d.instance), std::move(columns)});
        if (lifecycle->InService(saved))
            m_steps.push_back(
                {rowWhat(table, QStringLiteral("put in service"), d.instance), {statusWrite(lifecycle->inService)}});
    } else {
        // Without a usable lifecycle, the saved status text is written as it is, after the other
        // columns.
        if (status != values.end())
            columns.push_back(write(table, table.statusColumn, d.instance, saved));
        m_steps.push_back({rowWhat(table, QStringLiteral("make"), d.instance), std::move(columns)});
    }
}

void RestorePlan::Change(const std::vector<SnapshotDifference> &row)
{
    const SnapshotTable &table = *row.front().table;
    RestoreStep step;
    // When the table has no rows, the step is named by its caption alone.
    step.what = table.HasRows() ? rowWhat(table, QStringLiteral("change"), row.front().instance)
                                : QStringLiteral("%1: change").arg(table.caption);
    for (const SnapshotDifference &d : row)
        step.writes.push_back(write(table, d.column, d.instance, d.first));
    // The status goes last, after the columns it may put in service.
    std::stable_partition(step.writes.begin(), step.writes.end(), [&](const RestoreWrite &w) {
        // With no status column nothing moves; otherwise status writes go to the end and the other
        // writes keep their order.
        return table.statusColumn < 0 || w.definition != table.columns[size_t(table.statusColumn)].definition;
    });
    m_steps.push_back(std::move(step));
}

void RestorePlan::RemoveRow(const SnapshotDifference &d)
{
    const SnapshotTable &table = *d.table;
    // A removal without a lifecycle remove value is reported instead of planned.
    if (!Mendable(d)) {
        m_unmended.push_back({d, QStringLiteral("rows of this table cannot be removed")});
        return;
    }
    m_steps.push_back({rowWhat(table, QStringLiteral("remove"), d.instance),
                       {write(table, table.statusColumn, d.instance, QString::fromLatin1(table.lifecycle->remove))}});
}

int RestorePlan::WriteCount() const
{
    int count = 0;
    for (const RestoreStep &step : m_steps)
        count += int(step.writes.size());
    return count;
}

QString RestorePlan::PreviewText() const
{
    QString text;
    for (size_t i = 0; i < m_steps.size(); ++i) {
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(m_steps[i].what);
        for (const RestoreWrite &w : m_steps[i].writes)
            text += QStringLiteral("     %1 %2 = %3 %4\n")
                        .arg(w.name, QString::fromLatin1(w.definition->label).trimmed(),
                             CodeNames::SyntaxName(w.definition->syntax), SnapshotFile::Quoted(w.value));
    }
    // Unmended differences follow the numbered steps, each with its reason.
    for (const Unmendable &u : m_unmended)
        text += QStringLiteral("Not written: %1: %2 (%3)\n")
                    .arg(u.difference.table->caption,
                         DifferenceText(u.difference, QStringLiteral("snapshot"), QStringLiteral("switch")), u.reason);
    return text;
}

} // namespace qsr
