/*
 * Hooks a counter page's binding so each successful read feeds CounterRates with the page's values
 * and a clock time. ReadDone then writes the rates into added list columns or editor notes and,
 * with a chart, adds points to a TrafficHistory and redraws it. Tick starts the reads, and
 * SelectionChanged picks the row the chart follows. Rows are matched between reads by RowKey.
 */
#include "configwin/TCounterWatch.h"

#include "binding/DiDARURequest2Edits.h"
#include "configwin/TCtrlBtnPanel.h"
#include "configwin/TEditsPanel.h"
#include "configwin/TSNMPListViewPanel.h"
#include "configwin/TTrafficChart.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>

namespace qsr {

namespace {

std::vector<uint32_t> syntaxesOf(const DiDARUVarList &list)
{
    // One syntax per variable in list order, so CounterRates indexes variables the same way as the
    // binding.
    std::vector<uint32_t> syntaxes;
    for (int i = 0; i < list.Count(); ++i)
        syntaxes.push_back(list.EntryAt(i).syntax);
    return syntaxes;
}

} // namespace

TCounterWatch::TCounterWatch(TSNMPEditorPanel *page, std::optional<Chart> chart, std::vector<CounterRates::Twin> twins)
    : QObject(page), m_page(page), m_binding(page->Binding),
      m_rates(syntaxesOf(page->Binding->Request.Variables), std::move(twins)), m_chart(std::move(chart))
{
    m_clock.start();
    auto *caption = new QLabel(QStringLiteral("Auto Refresh"));
    caption->setAlignment(Qt::AlignCenter);
    m_autoRefresh = new QComboBox;
    m_autoRefresh->setObjectName(QStringLiteral("AutoRefreshCombo"));
    for (int seconds : Periods)
        m_autoRefresh->addItem(seconds ? QStringLiteral("Every %1 s").arg(seconds) : QStringLiteral("Off"));
    page->ButtonPanel->AddControl(caption);
    page->ButtonPanel->AddControl(m_autoRefresh);
    connect(m_autoRefresh, &QComboBox::currentIndexChanged, this, &TCounterWatch::PeriodChosen);
    connect(&m_timer, &QTimer::timeout, this, &TCounterWatch::Tick);
    // Only reads that end with code 0 update the rates; failed reads leave the previous read as
    // the base.
    m_binding->OnGetDone = [this](DiDARURequest2Controls &, const DiDARUError &outcome) {
        if (outcome.Code == 0)
            ReadDone();
    };

    const DiDARUVarList &list = m_binding->Request.Variables;
    m_rateColumns.assign(size_t(list.Count()), -1);
    if (auto *table = qobject_cast<TSNMPListViewPanel *>(page)) {
        m_list = table->ListPanel->ListView;
        QHeaderView *header = m_list->header();
        for (int i = 0; i < list.Count(); ++i) {
            const int counterColumn = m_binding->ColumnOf(i);
            if (!CounterRates::IsCounter(list.EntryAt(i).syntax) || counterColumn < 0 || !list.IsShownColumn(i))
                continue;
            // Each shown counter with a list column gets a new last column "label/s", moved on
            // screen right after its counter: a counter at visual position 3 puts its rate at 4.
            const int column = m_list->columnCount();
            m_list->setColumnCount(column + 1);
            m_list->headerItem()->setText(column, list.EntryAt(i).label + QStringLiteral("/s"));
            header->moveSection(header->visualIndex(column), header->visualIndex(counterColumn) + 1);
            m_rateColumns[size_t(i)] = column;
        }
        connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TCounterWatch::SelectionChanged);
        if (m_chart) {
            std::vector<TrafficHistory::Line> sums;
            std::vector<TTrafficChart::Line> lines;
            for (const ChartLine &line : m_chart->lines) {
                sums.push_back(line.sums);
                lines.push_back({line.caption, line.packets});
            }
            m_history.emplace(std::move(sums), ChartSpanMs);
            m_chartView = new TTrafficChart(lines, ChartSpanMs);
            page->AddBelowContent(m_chartView);
        }
    } else {
        for (int i = 0; i < list.Count(); ++i)
            if (CounterRates::IsCounter(list.EntryAt(i).syntax))
                page->EditsPanel->SetRowNote(i, QString());
        page->SetContent(page->EditsPanel);
    }
    page->AttachToForm(page->OwnerForm);
}

int TCounterWatch::RateColumn(int var) const
{
    return var >= 0 && size_t(var) < m_rateColumns.size() ? m_rateColumns[size_t(var)] : -1;
}

void TCounterWatch::PeriodChosen(int index)
{
    // An index outside Periods counts as off; index 2 runs the timer every 5000 ms.
    const int seconds = index >= 0 && index < int(std::size(Periods)) ? Periods[index] : 0;
    if (seconds)
        m_timer.start(seconds * 1000);
    else
        m_timer.stop();
}

void TCounterWatch::Tick()
{
    // Not behind a dialog of the page, and never over a read still running.
    const QWidget *modal = QApplication::activeModalWidget();
    // Returning skips this tick only; the timer keeps running and tries again at the next period.
    if (!m_page->isVisible() || m_binding->Busy() || (modal && modal != m_page->window()))
        return;
    if (m_list)
        m_scroll = m_list->verticalScrollBar()->value();
    m_page->RefreshClick();
}

QString TCounterWatch::RowKey(const QTreeWidgetItem *item) const
{
    QStringList keys;
    // The key is the texts of the first KeyCount variables joined by '.', so "1" and "3" give
    // "1.3".
    for (int k = 0; k < m_binding->Request.Variables.KeyCount; ++k)
        keys << item->text(m_binding->ColumnOf(k));
    return keys.join(QLatin1Char('.'));
}

QHash<QString, QStringList> TCounterWatch::Values(QStringList &rows) const
{
    const DiDARUVarList &list = m_binding->Request.Variables;
    QHash<QString, QStringList> values;
    // An editor page is one row with an empty key, holding the values the variables hold now.
    if (!m_list) {
        QStringList row;
        for (int i = 0; i < list.Count(); ++i)
            row << list.EntryAt(i).value;
        rows << QString();
        values.insert(QString(), row);
        return values;
    }
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *item = m_list->topLevelItem(r);
        QStringList row;
        for (int i = 0; i < list.Count(); ++i) {
            const int column = m_binding->ColumnOf(i);
            row << (column >= 0 ? item->text(column) : QString());
        }
        rows << RowKey(item);
        // rows keeps the keys in list order so ShowRates can address items by position; with two
        // rows of one key, the later row's values win in the hash.
        values.insert(rows.back(), row);
    }
    return values;
}

void TCounterWatch::ShowRates(const QStringList &rows)
{
    const auto text = [this](const QString &row, int var) {
        const std::optional<double> rate = m_rates.Rate(row, var);
        return rate ? CounterRates::Text(*rate) : QString();
    };
    for (int var = 0; var < int(m_rateColumns.size()); ++var) {
        if (!CounterRates::IsCounter(m_rates.Syntaxes()[size_t(var)]))
            continue;
        if (!m_list) {
            m_page->EditsPanel->SetRowNote(var, text(QString(), var));
            continue;
        }
        const int column = m_rateColumns[size_t(var)];
        if (column < 0)
            continue;
        for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
            QTreeWidgetItem *item = m_list->topLevelItem(r);
            // rows.value gives an empty key past its end, and a missing rate shows an empty cell.
            item->setText(column, text(rows.value(r), var));
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void TCounterWatch::ReadDone()
{
    QStringList rows;
    const QHash<QString, QStringList> values = Values(rows);
    // One time for both rates and history keeps chart points on the same clock as the rates they
    // sum.
    const int64_t ms = m_clock.elapsed();
    m_rates.Take(ms, values);
    ShowRates(rows);
    if (!m_list)
        return;
    // The rate columns were filled after the read's own fitting; they show whole numbers.
    m_binding->FitColumns(QWIDGETSIZE_MAX);
    if (m_history)
        m_history->Take(ms, m_rates, rows);
    // When the charted row is gone, the chart falls back to the first row, or to an empty key on
    // an empty list, and the user's choice is dropped.
    if (!rows.contains(m_chartRow)) {
        m_chartRow = rows.value(0);
        m_rowChosen = false;
    }
    // The row the user chose stays selected across reads.
    QTreeWidgetItem *chartItem = m_list->topLevelItem(int(rows.indexOf(m_chartRow)));
    // A chosen row that the read left unselected is selected again, and that selection change
    // draws the chart. Otherwise the chart is drawn here, with null when indexOf gave -1 and
    // topLevelItem found no item.
    if (m_rowChosen && chartItem && !chartItem->isSelected())
        static_cast<TSNMPListViewPanel *>(m_page)->SelectRow(chartItem); // draws the chart
    else
        DrawChart(chartItem);
    if (m_scroll) {
        m_list->verticalScrollBar()->setValue(*m_scroll);
        m_scroll.reset();
    }
}

void TCounterWatch::SelectionChanged()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return; // a read empties the list; the chart keeps its row
    // The first selected item becomes the charted row and counts as the user's choice until a read
    // no longer has it.
    m_chartRow = RowKey(selected.front());
    m_rowChosen = true;
    DrawChart(selected.front());
}

void TCounterWatch::DrawChart(const QTreeWidgetItem *row)
{
    if (!m_chartView || !m_history)
        return;
    // A null row draws with an empty label in the title.
    const QString label = row ? row->text(m_binding->ColumnOf(m_chart->labelVar)) : QString();
    m_chartView->Draw(m_chart->title.arg(label), *m_history, m_chartRow, m_clock.elapsed());
}

} // namespace qsr
