#pragma once

#include "testbed/AgentProcess.h"

#include <vector>

namespace qsr::test {

// The hostile agent of tests/support/HostileAgentMain.cpp with one behaviour
// ("duplicate", "error-status=-8", "report=decryption-error", ...). Its one
// table has the rows 1 to 3 in every column under TableColumn.
class HostileAgent : public AgentProcess {
public:
    explicit HostileAgent(const QString &behaviour)
        : AgentProcess(QStringLiteral(QSR_HOSTILE_AGENT_BINARY), {QStringLiteral("--behaviour"), behaviour})
    {
    }

    static constexpr const char *TableColumn = "1.3.6.1.4.1.32473.999.1.1";

    // The request IDs it has received so far.
    std::vector<long> requestIds() const
    {
        std::vector<long> ids;
        for (const QString &line : output().split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("request ")))
                ids.push_back(line.mid(8).toLong());
        return ids;
    }
};

} // namespace qsr::test
