#include "sim/SwitchAgent.h"

#include <QCoreApplication>
#include <cstdio>
#include <sys/stat.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The state directory and its file hold communities and localized USM
    // keys: whatever the simulator creates is its user's alone.
    umask(077);
    QCoreApplication app(argc, argv);
    int exitStatus = 0;
    const std::optional<qsr::sim::SimOptions> options = qsr::sim::SimOptions::parse(QCoreApplication::arguments(), &exitStatus);
    if (!options)
        return exitStatus;

    // Stop on SIGINT/SIGTERM: the wait for requests returns and the loop ends.
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    qsr::sim::SwitchAgent agent(*options);
    QString error;
    const bool started = agent.start(&error);
    for (const QString &warning : agent.warnings())
        std::fprintf(stderr, "%s: warning: %s\n", qsr::sim::SwitchAgent::AppType, warning.toLocal8Bit().constData());
    if (!started) {
        std::fprintf(stderr, "%s: %s\n", qsr::sim::SwitchAgent::AppType, error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s\n", agent.startLine().toLocal8Bit().constData());
    std::fflush(stdout);
    agent.run(stopRequested);
    return 0;
}
