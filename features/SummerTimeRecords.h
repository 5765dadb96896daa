#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace qsr {

struct RecordField;
struct RecordLayout;

// The summer-time settings as the "Summer Time" window reads and writes them:
// the mode, the offset, and a start and an end record for each of the two
// modes that use them, each record shown field by field.
class SummerTimeRecords {
public:
    // Entries of the settings list.
    enum Setting { StatusVar, OffsetVar, RepeatStartVar, RepeatEndVar, AnnualStartVar, AnnualEndVar };
    static constexpr int RecordVars[] = {RepeatStartVar, RepeatEndVar, AnnualStartVar, AnnualEndVar};

    // The start and end entries of a mode (the status label): the repeating
    // rules for "repeating", the fixed dates for "annual", none otherwise.
    static std::vector<int> ModeRecords(const QString &mode);
    // Reads and writes go in two steps, the mode first. The entries the
    // second read takes: the status, the offset and the mode's records.
    static std::vector<int> ValueReadEntries(const QString &mode);
    // The entries the second write sends: the offset and the mode's records.
    static std::vector<int> ValueWriteEntries(const QString &mode);

    // The record of an entry; null for the status and the offset.
    static const RecordLayout *Layout(int var);
    // The input format of a numeric field: its range, and as many digits as
    // its maximum has.
    static QString FieldFormat(const RecordField &field);
    // Where field i of a record entry goes in a row width wide and height
    // high: the fields share the width in equal columns; a repeating rule's
    // edit boxes are set in by 4, a fixed date's boxes are 4 narrower and its
    // last two 4 further right.
    static QRect FieldPlace(int var, int field, int width, int height);
    // True when no field text of a record is empty.
    static bool Complete(const QStringList &fieldTexts);
};

} // namespace qsr
