// Table walks of the access layer against the simulator's forwarding table:
// rows per second of blocking walks (ReadNow) and of asynchronous walks driven
// by the event pump, beside net-snmp's `snmptable -CB` (get-next, one row per
// request) on the same table in the same run. Prints figures only.
#include "bench/SnmpTableReference.h"
#include "snmp/DiDARURequest.h"
#include "snmp/SessionParameters.h"
#include "tests/support/SimulatorFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace qsr;

namespace {

const VariableDefinition FdbTable[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "Address", macaddress, readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", integer, readonly},
    {},
};

using Walk = bench::SnmpTableReference::Walk;

std::unique_ptr<DiDARURequest> fdbRequest(const test::SimulatorFixture &sim)
{
    auto r = std::make_unique<DiDARURequest>();
    r->Address = sim.address();
    r->Port = sim.port();
    r->Version = 1;
    r->ReadCommunity = sim.readCommunity();
    r->Timeout = 300;
    r->Variables = DiDARUVarList(FdbTable, MVT_FMV, 1);
    return r;
}

Walk blockingWalk(const test::SimulatorFixture &sim)
{
    auto r = fdbRequest(sim);
    Walk w;
    QElapsedTimer clock;
    clock.start();
    for (bool first = true; r->ReadNow(first); first = false)
        ++w.rows;
    w.seconds = double(clock.nsecsElapsed()) / 1e9;
    return w;
}

Walk asyncWalk(const test::SimulatorFixture &sim)
{
    auto r = fdbRequest(sim);
    Walk w;
    bool finished = false;
    DiDARURequest::Callback step = [&](void *, const DiDARUError &e, DiDARUVarList &) {
        if (e.Code != 0 || e.Finished) {
            finished = true;
            return;
        }
        ++w.rows;
        r->ReadAsync(step, nullptr, false);
    };
    QElapsedTimer clock;
    clock.start();
    r->ReadAsync(step, nullptr, true);
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    w.seconds = double(clock.nsecsElapsed()) / 1e9;
    return w;
}

void print(const char *what, const Walk &w, const Walk &reference)
{
    std::printf("%-28s %7d rows %8.3f s %9.0f rows/s   time ratio to snmptable -CB %.2f\n", what, w.rows,
                w.seconds, w.rate(), reference.seconds > 0 ? w.seconds / reference.seconds : 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // walk_bench [entries] [walks: any of "table", "now", "async"]
    const int size = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    const QString walks = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("table,now,async");
    QTemporaryDir boots;
    OpenSnmpSession(boots.path());
    test::SimulatorFixture sim({"--fdb-size", QString::number(size)});
    if (!sim.isRunning()) {
        std::fprintf(stderr, "simulator: %s\n", qPrintable(sim.error()));
        return 1;
    }
    std::printf("Walk of the forwarding table (%d entries, 3 columns), one row per get-next:\n", size);
    const Walk reference = walks.contains("table") ? bench::SnmpTableReference::Run(sim) : Walk{};
    print("snmptable -CB", reference, reference);
    const Walk blocking = walks.contains("now") ? blockingWalk(sim) : Walk{};
    print("ReadNow walk", blocking, reference);
    const Walk async = walks.contains("async") ? asyncWalk(sim) : Walk{};
    print("ReadAsync walk (event pump)", async, reference);
    std::printf("asynchronous / blocking time: %.2f\n", blocking.seconds > 0 ? async.seconds / blocking.seconds : 0);
    return 0;
}
