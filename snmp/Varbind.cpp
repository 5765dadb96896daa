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
    return name.size() > prefix.size() && name.startsWith(prefix) && name[prefix.size()] == QLatin1Char('.');
}

} // namespace qsr
