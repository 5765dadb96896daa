/*
 * Shows a row's traffic history as line series against three axes: seconds back from now at the
 * bottom, octets per second at the left and packets per second at the right. The constructor turns
 * each Line into a series on the octet axis or, dashed, on the packet axis. m_series and m_packets
 * are parallel, and their index is also the line index Draw asks the history for. Draw first finds
 * the largest value per axis. scaleAxis then picks a unit and a rounded top for each axis, and
 * every series is refilled with times relative to nowMs and values divided by its axis's divisor.
 */
#include "configwin/TTrafficChart.h"

#include <memory>

#include "configwin/CounterRates.h"

#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace qsr {

namespace {

// An axis from 0 to a round value above max, in units of 1, 1000, ...
void scaleAxis(QValueAxis *axis, const QString &quantity, double max, double &divisor)
{
    static const char *const prefixes[] = {"", "k", "M", "G"};
    int unit = 0;
    divisor = 1;
    // A max of 2,500,000 gives divisor 1000, unit "k", a top of 2500, step 1000 and a range of
    // ceil(2.75) * 1000 = 3000, titled "kOctets/s". Units stop at G, so larger values stay in G.
    while (max / divisor >= 10000 && unit < 3) {
        divisor *= 1000;
        ++unit;
    }
    // The floor of 1 keeps log10 defined and gives an empty history a range of 0 to 2.
    const double top = std::max(1.0, max / divisor);
    const double step = std::pow(10.0, std::floor(std::log10(top)));
    // Adds 10% headroom, rounded up to the power of ten of the top value's leading digit.
    axis->setRange(0, std::ceil(top * 1.1 / step) * step);
    axis->setTitleText(QLatin1String(prefixes[unit]) + quantity);
}

} // namespace

TTrafficChart::TTrafficChart(const std::vector<Line> &lines, int64_t spanMs, QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("TrafficChart"));
    auto *chart = new QChart;
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_time = new QValueAxis;
    // The time axis is negative, so its right edge is now.
    m_time->setRange(-double(spanMs) / 1000.0, 0);
    m_time->setLabelFormat(QStringLiteral("%d"));
    m_time->setTitleText(QStringLiteral("Seconds"));
    m_octets = new QValueAxis;
    m_packetAxis = new QValueAxis;
    for (QValueAxis *axis : {m_octets, m_packetAxis})
        axis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(m_octets, Qt::AlignLeft);
    chart->addAxis(m_packetAxis, Qt::AlignRight);
    for (const Line &line : lines) {
        auto *series = new QLineSeries;
        series->setName(line.caption);
        chart->addSeries(series);
        // attachAxis needs the series and the axis already in the chart, hence addSeries and
        // addAxis come first.
        series->attachAxis(m_time);
        series->attachAxis(line.packets ? m_packetAxis : m_octets);
        if (line.packets) {
            QPen pen = series->pen();
            pen.setStyle(Qt::DashLine);
            series->setPen(pen);
        }
        m_series.push_back(series);
        m_packets.push_back(line.packets);
    }
    // setChart releases the chart the view made for itself without deleting it.
    std::unique_ptr<QChart> first(this->chart());
    // The view's previous chart is deleted by first when the constructor returns.
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(180);
}

void TTrafficChart::Draw(const QString &title, const TrafficHistory &history, const QString &row, int64_t nowMs)
{
    chart()->setTitle(title);
    double maxOctets = 0, maxPackets = 0;
    for (size_t line = 0; line < m_series.size(); ++line) {
        // The reference chooses which of the two maxima this line can raise.
        double &max = m_packets[line] ? maxPackets : maxOctets;
        for (const TrafficHistory::Point &p : history.Points(row, int(line)))
            max = std::max(max, p.value);
    }
    double octetDivisor = 1, packetDivisor = 1;
    scaleAxis(m_octets, QStringLiteral("Octets/s"), maxOctets, octetDivisor);
    scaleAxis(m_packetAxis, QStringLiteral("Packets/s"), maxPackets, packetDivisor);
    for (size_t line = 0; line < m_series.size(); ++line) {
        const double divisor = m_packets[line] ? packetDivisor : octetDivisor;
        QList<QPointF> points;
        for (const TrafficHistory::Point &p : history.Points(row, int(line)))
            points << QPointF(double(p.ms - nowMs) / 1000.0, p.value / divisor);
        m_series[line]->replace(points);
    }
}

} // namespace qsr
