// The switch list's find over a loopback range in which two simulated
// switches answer: the wall time from the start to the end of the find and
// the most requests it had out at once, beside the goal of one request's time
// (retries + 1) x time-out + 10 %, whatever the number of addresses.
// Prints figures only.
#include "program/CommandLine.h"
#include "snmp/DiDARURequest.h"
#include "snmp/SessionParameters.h"
#include "switches/SwitchScan.h"
#include "testbed/SimulatorFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace qsr;

namespace {

// One find: the range text, the most requests SwitchScan may have out at once, and whether to use
// SNMPv3 user credentials instead of a community.
struct Run {
    const char *range;
    int inFlight;
    bool snmpV3;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CommandLine commandLine(QStringLiteral(
        "Times the switch list's find over 127.0.2.0-127.0.2.255 and 127.0.4.0/22 with two simulated switches\n"
        "answering in each, over SNMPv2c and SNMPv3; prints the wall time and the most requests out at once."));
    if (const std::optional<int> status = commandLine.Parse(QCoreApplication::arguments()))
        return *status;
    commandLine.LimitArguments(0);
    if (commandLine.Failed())
        return CommandLine::UsageErrorStatus;
    QTemporaryDir bootDir;
    // The SNMP session is opened once, before any scan, with its files in a temporary directory.
    OpenSnmpSession(bootDir.path());
    test::SimulatorFixture first({}, QStringLiteral("127.0.2.10"));
    test::SimulatorFixture second({}, QStringLiteral("127.0.2.200"), first.port());
    test::SimulatorFixture third({}, QStringLiteral("127.0.5.10"), first.port());
    test::SimulatorFixture fourth({}, QStringLiteral("127.0.6.200"), first.port());
    // If any simulator failed to start, the program ends with status 1 before anything is timed.
    for (const test::SimulatorFixture *sim : {&first, &second, &third, &fourth}) {
        if (!sim->isRunning()) {
            std::fprintf(stderr, "%s\n", qPrintable(sim->error()));
            return 1;
        }
    }
    const DiDARURequest defaults;
    // Timeout is in hundredths of a second, so with 2 retries and 100 the goal is 3 × 1.0 s × 1.1
    // = 3.3 s.
    const double goal = (defaults.Retries + 1) * defaults.Timeout / 100.0 * 1.1;
    std::printf("one request's time: (%d retries + 1) x %.1f s time-out; goal %.2f s\n", defaults.Retries,
                defaults.Timeout / 100.0, goal);

    // The /22 range runs twice, once with all of its addresses allowed in flight and once with the
    // default limit, so the two can be compared.
    const Run runs[] = {
        {"127.0.2.0-127.0.2.255", SwitchScan::DefaultInFlight, false},
        {"127.0.2.0-127.0.2.255", SwitchScan::DefaultInFlight, true},
        {"127.0.4.0/22", AddressRange::MaxAddresses, false},
        {"127.0.4.0/22", SwitchScan::DefaultInFlight, false},
    };
    for (const Run &run : runs) {
        SwitchCredentials credentials;
        credentials.port = first.port();
        if (run.snmpV3) {
            const sim::UsmUser &user = test::SimulatorFixture::user(sim::AuthProtocol::SHA, sim::PrivProtocol::AES);
            credentials.securityName = QLatin1String(user.name);
            credentials.authPassword = QLatin1String(user.authPassphrase);
            credentials.privPassword = QLatin1String(user.privPassphrase);
        } else {
            // Version 1 is printed as SNMPv2c below; the SNMPv3 branch leaves version at its
            // default.
            credentials.version = 1;
            credentials.readCommunity = test::SimulatorFixture::readCommunity();
        }
        QString error;
        const AddressRange range = *AddressRange::Parse(QLatin1String(run.range), &error);
        SwitchScan scan(range, credentials, run.inFlight);
        int found = 0;
        // Answered() is added as 0 or 1, which counts the addresses that answered.
        QObject::connect(&scan, &SwitchScan::Answered, [&](const QString &, const ProbeOutcome &o) { found += o.Answered(); });
        // Finished ends app.exec, which returns control for timing; each run reuses the same
        // application.
        QObject::connect(&scan, &SwitchScan::Finished, &app, &QCoreApplication::quit);
        QElapsedTimer clock;
        clock.start();
        scan.Start();
        app.exec();
        // The wall time is compared against the goal, whatever the number of addresses.
        const double seconds = clock.elapsed() / 1000.0;
        std::printf("%-22s %4d addresses, %s, at most %4d at once: %5.2f s wall (%s the goal), peak %4d in flight, "
                    "%d found\n",
                    run.range, range.Count(), run.snmpV3 ? "SNMPv3 " : "SNMPv2c", run.inFlight, seconds,
                    seconds <= goal ? "within" : "above", scan.PeakInFlight(), found);
    }
    return 0;
}
