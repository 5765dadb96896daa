/*
 * Walks a DiDARURequest either synchronously or through the Qt event loop, collecting each step's
 * variable values as a row of text. WalkAsync issues the next ReadAsync from its own callback
 * until an outcome is marked finished, while RunUntil pumps events.
 */
#include "tests/support/TableWalks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace qsr::test {

QStringList ValuesOf(const DiDARUVarList &list)
{
    QStringList values;
    for (int i = 0; i < list.Count(); ++i)
        values << list.EntryAt(i).value;
    return values;
}

std::vector<QStringList> WalkNow(DiDARURequest &request)
{
    std::vector<QStringList> rows;
    // first is true only on the first ReadNow call. The loop ends when ReadNow returns false, so
    // an empty walk yields no rows.
    for (bool first = true; request.ReadNow(first); first = false)
        rows.push_back(ValuesOf(request.Variables));
    return rows;
}

std::vector<QStringList> WalkAsync(DiDARURequest &request, DiDARUError *last)
{
    std::vector<QStringList> rows;
    bool finished = false;
    DiDARURequest::Callback step;
    // step refers to itself to request the next read, which is why it is declared before it is
    // assigned.
    step = [&](void *, const DiDARUError &error, DiDARUVarList &variables) {
        // Errors and a table walk's finishing outcome add no row, but every outcome updates *last.
        if (error.Code == 0 && !(error.Finished && variables.IsTable()))
            rows.push_back(ValuesOf(variables));
        if (last)
            *last = error;
        if (error.Finished)
            finished = true;
        else
            request.ReadAsync(step, nullptr, false);
    };
    request.ReadAsync(step, nullptr, true);
    EXPECT_TRUE(RunUntil([&] { return finished; }, 20000));
    return rows;
}

bool RunUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The 10 ms limit keeps checks of done and the clock frequent. done is checked again after the
    // loop, so a success at the deadline still counts.
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace qsr::test
