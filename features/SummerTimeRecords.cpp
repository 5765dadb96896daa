/*
 * Picks the settings-list entries each summer-time mode reads and writes, and maps each record
 * entry to its record layout. It also places and formats the record's fields. ModeRecords feeds
 * both entry lists. Layout supplies the field count that FieldPlace divides the row by.
 */
#include "features/SummerTimeRecords.h"

#include "catalog/tables/DedicatedTables.h"

#include <algorithm>

namespace qsr {

namespace {

// How a field's control is moved right and narrowed within its column.
struct Inset {
    // Pixels added to the column's left edge.
    int left;
    // Pixels taken off the column's width.
    int cut;
};
// Indexed by field number, so a repeating rule may have at most five fields and a fixed date at
// most four.
constexpr Inset RepeatingInsets[] = {{0, 0}, {0, 0}, {0, 0}, {4, 4}, {4, 4}};
constexpr Inset FixedDateInsets[] = {{0, 4}, {0, 4}, {4, 4}, {4, 4}};

bool isRepeating(int var)
{
    return var == SummerTimeRecords::RepeatStartVar || var == SummerTimeRecords::RepeatEndVar;
}

bool isFixedDate(int var)
{
    return var == SummerTimeRecords::AnnualStartVar || var == SummerTimeRecords::AnnualEndVar;
}

} // namespace

// An unknown or empty mode gives no records, so the read and write lists then hold only the status
// and offset entries.
std::vector<int> SummerTimeRecords::ModeRecords(const QString &mode)
{
    if (mode == QLatin1String("repeating"))
        return {RepeatStartVar, RepeatEndVar};
    if (mode == QLatin1String("annual"))
        return {AnnualStartVar, AnnualEndVar};
    return {};
}

std::vector<int> SummerTimeRecords::ValueReadEntries(const QString &mode)
{
    std::vector<int> entries{StatusVar, OffsetVar};
    const std::vector<int> records = ModeRecords(mode);
    entries.insert(entries.end(), records.begin(), records.end());
    return entries;
}

std::vector<int> SummerTimeRecords::ValueWriteEntries(const QString &mode)
{
    std::vector<int> entries{OffsetVar};
    const std::vector<int> records = ModeRecords(mode);
    entries.insert(entries.end(), records.begin(), records.end());
    return entries;
}

const RecordLayout *SummerTimeRecords::Layout(int var)
{
    if (isRepeating(var))
        return &SummerTimeRepeatingRule;
    if (isFixedDate(var))
        return &SummerTimeFixedDate;
    return nullptr;
}

QString SummerTimeRecords::FieldFormat(const RecordField &field)
{
    // For min 1 and max 31 this gives "%i{n1x31l2}", since "31" has two digits.
    return QStringLiteral("%i{n%1x%2l%3}").arg(field.min).arg(field.max).arg(QString::number(field.max).size());
}

QRect SummerTimeRecords::FieldPlace(int var, int field, int width, int height)
{
    // Layout is null for the status and offset, so var must be one of RecordVars.
    const int n = int(Layout(var)->fields.size());
    const Inset inset = isRepeating(var) ? RepeatingInsets[field] : FixedDateInsets[field];
    // Multiplying before dividing spreads the rounding evenly across the row. For five fields in a
    // 500-wide repeating row, field 3 gets x = 300 + 4 = 304 and width 100 - 4 = 96.
    return {width * field / n + inset.left, 0, width / n - inset.cut, height};
}

bool SummerTimeRecords::Complete(const QStringList &fieldTexts)
{
    // An empty list counts as complete.
    return std::none_of(fieldTexts.begin(), fieldTexts.end(), [](const QString &text) { return text.isEmpty(); });
}

} // namespace qsr
