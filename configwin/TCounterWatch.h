#pragma once

#include "configwin/CounterRates.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace qsr {

class DiDARURequest2Edits;
class TSNMPEditorPanel;
class TTrafficChart;

// What a page of a counter view adds to the generic page: an automatic
// refresh the user may switch on (every 2, 5 or 10 s), beside each counter
// its rate per second between the last two reads (a column next to it on a
// table page, a note right of its editor on an editor page), and for a table
// page with a chart, the selected row's traffic over the last minutes.
class TCounterWatch : public QObject {
    Q_OBJECT
public:
    struct ChartLine {
        QString caption;
        bool packets = false;
        TrafficHistory::Line sums;
    };
    struct Chart {
        QString title; // "%1": the row's text of labelVar
        int labelVar = 0;
        std::vector<ChartLine> lines;
    };

    // The page's binding reads asynchronously; its completion event becomes
    // the watch's. twins: the page's 32-bit counters that take the rates of
    // their 64-bit twins.
    TCounterWatch(TSNMPEditorPanel *page, std::optional<Chart> chart, std::vector<CounterRates::Twin> twins = {});

    // Refresh periods in seconds offered by the combo box; 0 is off.
    static constexpr int Periods[] = {0, 2, 5, 10};
    static constexpr int64_t ChartSpanMs = 5 * 60 * 1000;

    QComboBox *AutoRefresh() const { return m_autoRefresh; }
    QTimer &Timer() { return m_timer; }
    const CounterRates &Rates() const { return m_rates; }
    TTrafficChart *ChartView() const { return m_chartView; }
    // The row the chart draws.
    const QString &ChartRow() const { return m_chartRow; }
    // The list-view column of a variable's rate, or -1.
    int RateColumn(int var) const;

private:
    void PeriodChosen(int index);
    void Tick();
    void ReadDone();
    QString RowKey(const QTreeWidgetItem *item) const;
    QHash<QString, QStringList> Values(QStringList &rows) const;
    void ShowRates(const QStringList &rows);
    void SelectionChanged();
    // Draws the chart of m_chartRow, labelled from its list row (null: none).
    void DrawChart(const QTreeWidgetItem *row);

    TSNMPEditorPanel *m_page;
    DiDARURequest2Edits *m_binding;
    QPointer<QTreeWidget> m_list; // table pages only
    QComboBox *m_autoRefresh;
    QTimer m_timer;
    QElapsedTimer m_clock;
    CounterRates m_rates;
    std::vector<int> m_rateColumns; // by variable; -1 without
    std::optional<Chart> m_chart;
    std::optional<TrafficHistory> m_history;
    TTrafficChart *m_chartView = nullptr;
    QString m_chartRow;
    bool m_rowChosen = false; // the user selected the chart's row
    std::optional<int> m_scroll;
};

} // namespace qsr
