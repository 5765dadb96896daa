#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace qsr {

// Per-second rates of the counters of a page between its last two reads. A
// read gives the value texts of every row, by row key, in the order of the
// page's variables; only Counter32 and Counter64 variables have rates. A
// counter found lower than before has wrapped once at its width. A 32-bit
// counter with a 64-bit twin takes the twin's rate where the twin has one.
class CounterRates {
public:
    struct Twin {
        int narrow;
        int wide;
    };

    // The syntax code of each variable of the page, and the twins among them.
    explicit CounterRates(std::vector<uint32_t> syntaxes, std::vector<Twin> twins = {});

    static bool IsCounter(uint32_t syntax);
    // The increase from previous to current of a counter of that syntax;
    // nothing when a text is not a value of the counter.
    static std::optional<uint64_t> Increase(const QString &previous, const QString &current, uint32_t syntax);
    // A rate as it is shown beside its counter: "2.5/s", "48210/s".
    static QString Text(double perSecond);

    const std::vector<uint32_t> &Syntaxes() const { return m_syntaxes; }
    // Takes a read made at ms on a monotonic clock; the rates are then those
    // between this read and the one before.
    void Take(int64_t ms, const QHash<QString, QStringList> &rows);
    // The rate of a variable in a row; nothing before a second read, for a
    // row the previous read did not have, for a variable that is no counter
    // and for texts that are no counter values.
    std::optional<double> Rate(const QString &row, int var) const;

private:
    std::vector<uint32_t> m_syntaxes;
    std::vector<Twin> m_twins;
    std::optional<int64_t> m_lastMs;
    QHash<QString, QStringList> m_last;
    QHash<QString, std::vector<std::optional<double>>> m_rates;
};

// The last minutes of a page's traffic: per row, lines whose points are the
// sums of the rates of some variables after each read. A line may sum
// either of several sets of variables: a point is the first sum whose
// variables all have rates, and a read gives none where no sum has them.
class TrafficHistory {
public:
    struct Point {
        int64_t ms;
        double value;
    };
    using Sum = std::vector<int>;
    using Line = std::vector<Sum>; // the sums in the order they are tried

    // spanMs: how long points are kept.
    TrafficHistory(std::vector<Line> lines, int64_t spanMs);

    int64_t SpanMs() const { return m_spanMs; }
    int LineCount() const { return int(m_lines.size()); }
    // Adds the points of a read at ms for every row whose line variables all
    // have rates, and drops the points older than the span.
    void Take(int64_t ms, const CounterRates &rates, const QStringList &rows);
    // The points of one line of a row, oldest first.
    const std::vector<Point> &Points(const QString &row, int line) const;

private:
    std::optional<double> SumOf(const Line &line, const CounterRates &rates, const QString &row) const;

    std::vector<Line> m_lines;
    int64_t m_spanMs;
    QHash<QString, std::vector<std::vector<Point>>> m_points;
};

} // namespace qsr
