/*
 * Parses, compares and tests dotted object identifiers kept as text; only parseSubIds checks the
 * syntax, and the other two expect well-formed dotted digits.
 */
#include "snmp/Varbind.h"

namespace qsr {

namespace {

// Reads the sub-identifier at pos and moves pos past it and its dot.
uint64_t nextSubId(const QString &text, qsizetype &pos)
{
    uint64_t n = 0;
    while (pos < text.size() && text[pos] != QLatin1Char('.'))
        n = n * 10 + uint64_t(text[pos++].digitValue());
    ++pos;
    return n;
}

} // namespace

// Returns false at a non-digit, an empty field (a leading, doubled or trailing dot) or a value
// above 0xffffffff, and ids may then hold the fields read before it.
bool parseSubIds(const QString &text, std::vector<uint32_t> &ids)
{
    ids.clear();
    uint64_t n = 0;
    bool digits = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            n = n * 10 + (u - '0');
            if (n > 0xffffffffu)
                return false;
            digits = true;
        } else if (u == '.' && digits) {
            ids.push_back(uint32_t(n));
            n = 0;
            digits = false;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    ids.push_back(uint32_t(n));
    return true;
}

int compareOids(const QString &a, const QString &b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const uint64_t x = nextSubId(a, i);
        const uint64_t y = nextSubId(b, j);
        if (x != y)
            return x < y ? -1 : 1;
    }
    const bool aLeft = i < a.size(), bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

bool oidInSubtree(const QString &name, const QString &prefix)
{
    // The dot after the prefix makes "1.3.61" fall outside "1.3.6", and a name equal to the prefix
    // is not inside it.
    return name.size() > prefix.size() && name.startsWith(prefix) && name[prefix.size()] == QLatin1Char('.');
}

} // namespace qsr
