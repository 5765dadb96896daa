/*
 * CounterRates turns two successive polls of a table (row key to values in column order) into
 * per-second rates for the counter columns. TrafficHistory sums chosen rates per row into lines of
 * points, kept for a set time span. For each poll, CounterRates::Take must run before
 * TrafficHistory::Take, which reads Rate. The first poll gives no rates, since there is no earlier
 * poll to compare with.
 */
#include "configwin/CounterRates.h"

#include "snmp/SnmpCodes.h"

#include <algorithm>

namespace qsr {

CounterRates::CounterRates(std::vector<uint32_t> syntaxes, std::vector<Twin> twins)
    : m_syntaxes(std::move(syntaxes)), m_twins(std::move(twins))
{
}

bool CounterRates::IsCounter(uint32_t syntax)
{
    return syntax == counter || syntax == counter64;
}

std::optional<uint64_t> CounterRates::Increase(const QString &previous, const QString &current, uint32_t syntax)
{
    if (!IsCounter(syntax))
        return std::nullopt;
    bool okBefore = false, okNow = false;
    const uint64_t before = previous.toULongLong(&okBefore);
    const uint64_t now = current.toULongLong(&okNow);
    if (!okBefore || !okNow)
        return std::nullopt;
    if (syntax == counter) {
        if (before > UINT32_MAX || now > UINT32_MAX)
            return std::nullopt;
        // A 32-bit counter that wrapped is masked back: before 4294967290 and now 5 give (5 -
        // 4294967290) & 0xFFFFFFFF = 11.
        return (now - before) & UINT32_MAX;
    }
    return now - before; // unsigned arithmetic wraps at 2^64
}

QString CounterRates::Text(double perSecond)
{
    // One decimal is shown below 100: 12.34 gives "12.3/s", while 250.6 gives "251/s".
    return QString::number(perSecond, 'f', perSecond < 100 ? 1 : 0) + QStringLiteral("/s");
}

void CounterRates::Take(int64_t ms, const QHash<QString, QStringList> &rows)
{
    m_rates.clear();
    // With no earlier poll, or the same time again, seconds stays 0 and no rates are made. Rows
    // that are new in this poll are skipped.
    const double seconds = m_lastMs ? double(ms - *m_lastMs) / 1000.0 : 0.0;
    if (seconds > 0) {
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            const auto before = m_last.constFind(row.key());
            if (before == m_last.constEnd())
                continue;
            std::vector<std::optional<double>> &rates = m_rates[row.key()];
            rates.resize(m_syntaxes.size());
            for (size_t var = 0; var < m_syntaxes.size(); ++var) {
                if (qsizetype(var) >= row->size() || qsizetype(var) >= before->size())
                    continue;
                if (const std::optional<uint64_t> increase =
                        Increase(before->at(qsizetype(var)), row->at(qsizetype(var)), m_syntaxes[var]))
                    rates[var] = double(*increase) / seconds;
            }
            // A twin's narrow column takes the wide column's rate whenever the wide one has a
            // value.
            for (const Twin &twin : m_twins)
                if (size_t(twin.wide) < rates.size() && size_t(twin.narrow) < rates.size() && rates[size_t(twin.wide)])
                    rates[size_t(twin.narrow)] = rates[size_t(twin.wide)];
        }
    }
    m_last = rows;
    m_lastMs = ms;
}

std::optional<double> CounterRates::Rate(const QString &row, int var) const
{
    const auto rates = m_rates.constFind(row);
    if (rates == m_rates.constEnd() || var < 0 || size_t(var) >= rates->size())
        return std::nullopt;
    return rates->at(size_t(var));
}

TrafficHistory::TrafficHistory(std::vector<Line> lines, int64_t spanMs) : m_lines(std::move(lines)), m_spanMs(spanMs)
{
}

std::optional<double> TrafficHistory::SumOf(const Line &line, const CounterRates &rates, const QString &row) const
{
    for (const Sum &vars : line) {
        std::optional<double> sum = 0.0;
        for (int var : vars) {
            const std::optional<double> rate = rates.Rate(row, var);
            // One missing rate empties the whole sum. The first non-empty sum of a Line wins, so
            // later Sums act as fallbacks.
            sum = sum && rate ? std::optional(*sum + *rate) : std::nullopt;
        }
        if (sum && !vars.empty())
            return sum;
    }
    return std::nullopt;
}

void TrafficHistory::Take(int64_t ms, const CounterRates &rates, const QStringList &rows)
{
    for (const QString &row : rows) {
        std::vector<std::optional<double>> sums;
        for (const Line &line : m_lines)
            sums.push_back(SumOf(line, rates, row));
        // Rows with no value on any line get no points at all.
        if (std::none_of(sums.begin(), sums.end(), [](const auto &s) { return s.has_value(); }))
            continue;
        std::vector<std::vector<Point>> &lines = m_points[row];
        lines.resize(m_lines.size());
        for (size_t line = 0; line < sums.size(); ++line)
            if (sums[line])
                lines[line].push_back({ms, *sums[line]});
    }
    // Old points are dropped for every row, including rows absent from this poll; only points no
    // older than ms minus the span are kept.
    for (std::vector<std::vector<Point>> &lines : m_points)
        for (std::vector<Point> &points : lines)
            std::erase_if(points, [&](const Point &p) { return p.ms < ms - m_spanMs; });
}

const std::vector<TrafficHistory::Point> &TrafficHistory::Points(const QString &row, int line) const
{
    static const std::vector<Point> none;
    const auto lines = m_points.constFind(row);
    if (lines == m_points.constEnd() || line < 0 || size_t(line) >= lines->size())
        return none;
    return lines->at(size_t(line));
}

} // namespace qsr
