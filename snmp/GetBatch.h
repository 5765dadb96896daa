#pragma once

#include "snmp/Varbind.h"

#include <functional>
#include <vector>

namespace qsr {

// GET requests to one agent read together: their names go out in one GET,
// and each request gets its own part of the answer, its error index counted
// within its own names. An agent that answers tooBig is asked again in
// halves (a request of many names as well), down to single names; an error
// status that names a varbind ends the request it belongs to, and the others
// are asked again without it. Any other outcome (a time-out, a USM report)
// is every request's outcome.
class GetBatch {
public:
    using Completion = std::function<void(const SnmpAnswer &)>;
    // Sends one GET of the names; done then runs once with its answer.
    // Returns 0, or a failure status, and then done never runs.
    using Send = std::function<int(const std::vector<Varbind> &names, Completion done)>;

    struct Request {
        std::vector<Varbind> names;
        Completion done;
    };

    // Sends the requests; each one's done runs exactly once with its answer.
    static void Run(std::vector<Request> requests, const Send &send);

    // The answer to a GET of the names of two answers, the first of
    // firstCount names: its failure, else the second's (its error index
    // moved behind the first's names), else both answers' varbinds.
    static SnmpAnswer Joined(const SnmpAnswer &first, const SnmpAnswer &second, size_t firstCount);
};

} // namespace qsr
