#pragma once

#include <QChartView>
#include <QString>
#include <cstdint>
#include <vector>

class QLineSeries;
class QValueAxis;

namespace qsr {

class TrafficHistory;

// A live chart of one table row's traffic over the last minutes: octets per
// second against the left axis, packets per second against the right one.
class TTrafficChart : public QChartView {
    Q_OBJECT
public:
    struct Line {
        QString caption;
        bool packets = false;
    };

    TTrafficChart(const std::vector<Line> &lines, int64_t spanMs, QWidget *parent = nullptr);

    // Draws a row's lines of the history as they stand at nowMs.
    void Draw(const QString &title, const TrafficHistory &history, const QString &row, int64_t nowMs);
    QLineSeries *Series(int line) const { return m_series.at(size_t(line)); }

    QSize sizeHint() const override { return {400, 230}; }

private:
    std::vector<QLineSeries *> m_series;
    std::vector<bool> m_packets;
    QValueAxis *m_time;
    QValueAxis *m_octets;
    QValueAxis *m_packetAxis;
};

} // namespace qsr
