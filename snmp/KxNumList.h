#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qsr {

// A list of numbers parsed from a text with a separator: an index such as
// "1.3.6" (separator '.') or a selection such as "2,3,4,5" (separator ',').
// Parsing never rejects a character: anything but the separator and '.'
// enters the arithmetic as a digit, and a fractional part is truncated away.
template<typename T>
class KxNumList {
public:
    QChar Separator = QLatin1Char('.');

    int Count() const { return int(m_items.size()); }
    T ItemAt(int i) const { return m_items[size_t(i)]; }
    const std::vector<T> &Items() const { return m_items; }

    int CountItems(const QString &text) const
    {
        return text.isEmpty() ? 0 : 1 + int(text.count(Separator));
    }

    void Parse(const QString &text)
    {
        m_items.assign(size_t(CountItems(text)), T(0));
        if (m_items.empty())
            return;
        size_t k = 0;
        double f = 0;
        for (const QChar c : text) {
            if (c == Separator) {
                ++k;
                f = 0;
            } else if (c == QLatin1Char('.')) {
                f = 1;
            } else {
                const int64_t digit = int64_t(c.unicode()) - '0';
                if (f != 0) {
                    f *= 0.1;
                    m_items[k] = T(int64_t(double(m_items[k]) + f * double(digit)));
                } else {
                    // Wraps like the 32-bit arithmetic it stands for.
                    m_items[k] = T(uint32_t(uint64_t(int64_t(m_items[k])) * 10u + uint64_t(digit)));
                }
            }
        }
    }

    int IndexOf(T value) const
    {
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i] == value)
                return int(i);
        return -1;
    }

private:
    std::vector<T> m_items;
};

using KxIntList = KxNumList<int32_t>;
using KxUIntList = KxNumList<uint32_t>;

} // namespace qsr
