#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qsr {

// One {value, label} pair of an integer option list.
struct OptionPair {
    int32_t value;
    const char *label;
};

// One {value text, label} pair of a text option list.
struct TextOptionPair {
    const char *value;
    const char *label;
};

// Enumeration of a MIB object's values with their labels. Received values are
// shown as labels; labels are turned back into values before a write.
class KxOptionList {
public:
    enum ValueKind : uint32_t { IntegerValues = 1, TextValues = 2, TextPrefixValues = 3 };

    struct Item {
        int32_t number = 0; // IntegerValues
        QString text;       // TextValues, TextPrefixValues
        QString label;
    };

    explicit KxOptionList(std::initializer_list<OptionPair> table, bool caseSensitive = false);
    KxOptionList(std::initializer_list<TextOptionPair> table, ValueKind kind, bool caseSensitive = false);

    void AddItems(std::initializer_list<OptionPair> table);
    void AddItems(std::initializer_list<TextOptionPair> table);

    ValueKind Kind() const { return m_valueKind; }
    bool CaseSensitive() const { return m_caseSensitive; }
    int Count() const { return int(m_items.size()); }
    const Item &ItemAt(int i) const { return m_items[size_t(i)]; }
    QStringList Labels() const;
    // The value of item i as text (a decimal number for integer lists).
    QString ValueTextAt(int i) const;

    int IndexOfLabel(const QString &text) const;
    int IndexOfValue(const QString &text) const;
    QString ValueToLabel(const QString &text) const;
    QString LabelToValue(const QString &text) const;

private:
    bool Equal(const QString &a, const QString &b) const;
    bool StartsWith(const QString &text, const QString &prefix) const;

    ValueKind m_valueKind;
    bool m_caseSensitive;
    std::vector<Item> m_items;
};

} // namespace qsr
