#pragma once

#include <QString>
#include <QTreeWidgetItem>
#include <cstdint>
#include <optional>
#include <vector>

namespace qsr {

class KxOptionList;

// The order of a bound list view's rows when the user sorts them by a
// column: numbers by their value, IP addresses by their four components,
// MAC addresses and other octets shown in hexadecimal by their text, and
// everything else (names, option labels, object identifiers) by its text
// with runs of digits taken as numbers ("Port 9" before "Port 10"); text
// ignoring case first. In a column of numbers, a cell that is not one (an
// empty value) comes after them.
class ListRowOrder {
public:
    // A number as one value that orders like it: signed and unsigned alike.
    struct Number {
        bool negative = false;
        uint64_t magnitude = 0;
        bool operator<(const Number &other) const;
    };

    // The number a cell's text of the given syntax sorts by, or none when it
    // sorts by its text (options shown as labels, a text that is not a
    // number of the syntax).
    static std::optional<Number> NumberOf(uint32_t syntax, const KxOptionList *options, const QString &text);
    // Whether text of the syntax compares its runs of digits as numbers.
    static bool ComparesDigitRuns(uint32_t syntax, const KxOptionList *options);
    // Compares runs of ASCII digits by value (leading zeros aside), all else
    // character by character.
    static int CompareDigitRuns(QStringView a, QStringView b);
};

// A row of a bound list view that keeps each cell's sort key beside its
// text, so that sorting tens of thousands of rows compares plain values.
class ListRowItem : public QTreeWidgetItem {
public:
    explicit ListRowItem(int columns);

    // Sets a cell's text and its key.
    void SetCell(int column, const QString &text, uint32_t syntax, const KxOptionList *options);
    bool operator<(const QTreeWidgetItem &other) const override;

private:
    struct Key {
        std::optional<ListRowOrder::Number> number;
        bool digitRuns = false;
        QString folded; // the text ignoring case
        QString text;   // shares the cell's text
    };

    std::vector<Key> m_keys;
};

} // namespace qsr
