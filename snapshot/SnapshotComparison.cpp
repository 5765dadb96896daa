/*
 * Finds the differences between two snapshots within a scope. It walks both sides'
 * instance-ordered rows table by table, merging them, and compares matched rows column by column.
 * DifferenceText and ComparisonText turn the resulting records into lines, grouped under window
 * captions.
 */
#include "snapshot/SnapshotComparison.h"

#include "snapshot/Snapshot.h"
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotScope.h"

namespace qsr {

namespace {

using Kind = SnapshotDifference::Kind;

SnapshotDifference difference(Kind kind, const SnapshotTable &table, const QString &instance, int column)
{
    SnapshotDifference d;
    d.kind = kind;
    d.table = &table;
    d.instance = instance;
    d.column = column;
    return d;
}

// The objects of one row present on both sides.
void compareRow(const SnapshotTable &table, const QString &instance, const SnapshotRow &first,
                const SnapshotRow &second, std::vector<SnapshotDifference> &out)
{
    for (size_t c = 0; c < table.columns.size(); ++c) {
        // Columns marked as not compared are skipped even when only one side holds them.
        if (!table.columns[c].compared)
            continue;
        const auto a = first.find(int(c));
        const auto b = second.find(int(c));
        const bool inFirst = a != first.end();
        const bool inSecond = b != second.end();
        if (inFirst && inSecond && a->second == b->second)
            continue;
        // A column neither row holds gives no difference; this matters when a scalar group is
        // compared against an empty row.
        if (!inFirst && !inSecond)
            continue;
        // A value present only in the first row becomes OnlyInFirst, with first filled in and
        // second left empty.
        SnapshotDifference d = difference(inFirst && inSecond ? Kind::Changed
                                          : inFirst           ? Kind::OnlyInFirst
                                                              : Kind::OnlyInSecond,
                                          table, instance, int(c));
        if (inFirst)
            d.first = a->second;
        if (inSecond)
            d.second = b->second;
        out.push_back(std::move(d));
    }
}

} // namespace

const SnapshotColumn &SnapshotDifference::Column() const
{
    return table->columns[size_t(column)];
}

std::vector<SnapshotDifference> CompareSnapshots(const Snapshot &first, const Snapshot &second,
                                                 const SnapshotScope &scope)
{
    std::vector<SnapshotDifference> out;
    for (const SnapshotTable &table : scope.Tables()) {
        const SnapshotRows &a = first.RowsOf(table);
        const SnapshotRows &b = second.RowsOf(table);
        auto i = a.begin();
        auto j = b.begin();
        // Both row maps are ordered with OidLess, so one pass with the same comparator pairs equal
        // instances. Example: first holds 1 and 3, second holds 1 and 2. Instance 1 is compared, 2
        // is OnlyInSecond, then 3 is OnlyInFirst.
        const OidLess less;
        while (i != a.end() || j != b.end()) {
            // When one side is exhausted, every remaining row of the other side falls into this
            // branch or the next one.
            if (j == b.end() || (i != a.end() && less(i->first, j->first))) {
                // A table's whole row, or the scalars of a group the other side lacks.
                if (table.HasRows())
                    out.push_back(difference(Kind::OnlyInFirst, table, i->first, -1));
                else
                    compareRow(table, i->first, i->second, {}, out);
                ++i;
            } else if (i == a.end() || less(j->first, i->first)) {
                if (table.HasRows())
                    out.push_back(difference(Kind::OnlyInSecond, table, j->first, -1));
                else
                    compareRow(table, j->first, {}, j->second, out);
                ++j;
            } else {
                compareRow(table, i->first, i->second, j->second, out);
                ++i;
                ++j;
            }
        }
    }
    return out;
}

QString DifferenceText(const SnapshotDifference &d, const QString &firstName, const QString &secondName)
{
    const QString row = d.table->RowText(d.instance);
    // Whole-row differences carry column -1, so Column() must not be called for them.
    if (d.WholeRow())
        return QStringLiteral("row %1: %2 only").arg(row, d.kind == Kind::OnlyInFirst ? firstName : secondName);
    QString object = d.Column().label;
    // When RowText gives nothing, the object's label stands without an instance.
    if (!row.isEmpty())
        object += QStringLiteral(" (%1)").arg(row);
    switch (d.kind) {
    case Kind::Changed:
        return QStringLiteral("%1: %2 %3, %4 %5")
            .arg(object, firstName, SnapshotFile::Quoted(d.first), secondName, SnapshotFile::Quoted(d.second));
    case Kind::OnlyInFirst:
        return QStringLiteral("%1: %2 only, %3").arg(object, firstName, SnapshotFile::Quoted(d.first));
    case Kind::OnlyInSecond:
        return QStringLiteral("%1: %2 only, %3").arg(object, secondName, SnapshotFile::Quoted(d.second));
    }
    // Reached only for a kind value outside the enumeration.
    return object;
}

QString ComparisonText(const std::vector<SnapshotDifference> &differences, const QString &firstName,
                       const QString &secondName)
{
    QString text;
    const SnapshotTable *group = nullptr;
    for (const SnapshotDifference &d : differences) {
        // A heading is written whenever the caption differs from the previous difference's.
        // Adjacent tables with the same caption therefore share one heading.
        if (!group || group->caption != d.table->caption)
            text += d.table->caption + QLatin1Char('\n');
        group = d.table;
        text += QStringLiteral("  ") + DifferenceText(d, firstName, secondName) + QLatin1Char('\n');
    }
    return text;
}

} // namespace qsr
