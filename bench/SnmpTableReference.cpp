/*
 * Times one run of net-snmp's snmptable over the simulator's forwarding table, using a MIB
 * directory fixed when the program is built and a private configuration directory. -CH leaves out
 * the header, so each line of output counts as one row, and the rate divides those rows by the
 * wall time.
 */
#include "bench/SnmpTableReference.h"

#include "tests/support/SimulatorFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace qsr::bench {

SnmpTableReference::Walk SnmpTableReference::Run(const test::SimulatorFixture &sim)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MIBS", "QSR-BENCH-FDB-MIB");
    env.insert("MIBDIRS", QStringLiteral(QSR_BENCH_MIBS));
    QTemporaryDir conf;
    env.insert("SNMPCONFPATH", conf.path());
    env.insert("SNMP_PERSISTENT_DIR", conf.path());
    tool.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    tool.start("snmptable", {"-v2c", "-c", sim.readCommunity(), "-CB", "-Cf", ",", "-CH", sim.target(),
                             "QSR-BENCH-FDB-MIB::dot1dTpFdbTable"});
    tool.waitForFinished(600000);
    Walk w;
    w.seconds = double(clock.nsecsElapsed()) / 1e9;
    w.rows = int(tool.readAllStandardOutput().count('\n'));
    return w;
}

} // namespace qsr::bench
