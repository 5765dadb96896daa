/*
 * Packs the names of several get requests into one exchange through a send callback, then hands
 * each request its own slice of the answer. A TooBig answer splits the batch between its requests
 * in halves. A lone request's names are halved instead, and GetBatch::Joined merges the two
 * answers; this recurses until the pieces fit. A PDU error goes to the request its error index
 * names, and the other requests are asked again. Every completion runs through runAll, so one
 * throwing callback still lets the rest finish.
 */
#include "snmp/GetBatch.h"

#include "snmp/SnmpEngine.h"

#include <exception>
#include <memory>

namespace qsr {

namespace {

bool isPduError(int status)
{
    // This is the same 1..18 range that TranslateStatus treats as PDU error statuses.
    return status >= 1 && status <= 18;
}

// The answer of the names [from, from + count) of a batch's answer.
SnmpAnswer partOf(const SnmpAnswer &answer, size_t from, size_t count)
{
    SnmpAnswer part;
    part.status = answer.status;
    part.agentAddress = answer.agentAddress;
    part.agentPort = answer.agentPort;
    // errorIndex is 1-based across the whole batch, and a negative value wraps to a huge one that
    // misses the range. Example: from 3, count 2 and errorIndex 5 give a local index of 2.
    const size_t index = size_t(answer.errorIndex);
    if (index > from && index <= from + count)
        part.errorIndex = int(index - from);
    // An answer with too few varbinds, such as a failure, leaves the part's list empty instead of
    // reading past the end.
    if (answer.varbinds.size() >= from + count)
        part.varbinds.assign(answer.varbinds.begin() + long(from), answer.varbinds.begin() + long(from + count));
    return part;
}

// Two halves of one request's names, asked apart; their answers joined.
void runHalves(GetBatch::Request request, const GetBatch::Send &send)
{
    struct Join {
        GetBatch::Completion done;
        size_t firstCount;
        SnmpAnswer first, second;
        int pending = 2;
    };
    // The first half gets the smaller share, so 5 names split into 2 and 3.
    const size_t half = request.names.size() / 2;
    // The shared Join keeps both slots alive whichever answer comes first. pending counts down
    // from 2, and only the last arrival calls done.
    auto join = std::make_shared<Join>(Join{std::move(request.done), half, {}, {}});
    auto arrived = [join](SnmpAnswer *slot) {
        return [join, slot](const SnmpAnswer &answer) {
            *slot = answer;
            if (--join->pending == 0)
                join->done(GetBatch::Joined(join->first, join->second, join->firstCount));
        };
    };
    std::vector<Varbind> secondNames(request.names.begin() + long(half), request.names.end());
    request.names.resize(half);
    // Each half is a batch of its own, so a half that is still too big is split again.
    GetBatch::Run({{std::move(request.names), arrived(&join->first)}}, send);
    GetBatch::Run({{std::move(secondNames), arrived(&join->second)}}, send);
}

// Runs every step, also when one throws; the first exception goes on after the last step.
void runAll(const std::vector<std::function<void()>> &steps)
{
    std::exception_ptr first;
    for (const std::function<void()> &step : steps) {
        try {
            step();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

} // namespace

void GetBatch::Run(std::vector<Request> requests, const Send &send)
{
    if (requests.empty())
        return;
    // Names are joined in request order, and the offsets given to partOf rely on that order.
    std::vector<Varbind> names;
    for (const Request &r : requests)
        names.insert(names.end(), r.names.begin(), r.names.end());
    // The callback shares ownership of the requests, so they stay valid until the answer comes.
    auto batch = std::make_shared<std::vector<Request>>(std::move(requests));
    const int status = send(names, [batch, send](const SnmpAnswer &answer) {
        std::vector<Request> &parts = *batch;
        if (answer.status == EngineStatus::TooBig && parts.size() > 1) {
            std::vector<Request> second(std::make_move_iterator(parts.begin() + long(parts.size() / 2)),
                                        std::make_move_iterator(parts.end()));
            // Three requests split into one and two.
            parts.resize(parts.size() / 2);
            Run(std::move(parts), send);
            Run(std::move(second), send);
            return;
        }
        // Only one request is left here. With several names it is halved; with one name, the
        // TooBig answer reaches it through the final loop.
        if (answer.status == EngineStatus::TooBig && parts.front().names.size() > 1) {
            runHalves(std::move(parts.front()), send);
            return;
        }
        // An error status ends the request whose varbind it names; without
        // one to name, each request is asked alone.
        std::vector<std::function<void()>> steps;
        if (isPduError(answer.status) && parts.size() > 1) {
            auto others = std::make_shared<std::vector<Request>>();
            size_t from = 0;
            bool named = false;
            // The error index falls into at most one request's offset range, so at most one
            // request is named.
            for (Request &part : parts) {
                const SnmpAnswer own = partOf(answer, from, part.names.size());
                from += part.names.size();
                if (own.errorIndex > 0 && !named) {
                    named = true;
                    steps.push_back([done = std::move(part.done), own] { done(own); });
                } else {
                    others->push_back(std::move(part));
                }
            }
            if (named) {
                steps.push_back([others, send] { Run(std::move(*others), send); });
            } else {
                // When no request is named, each one is asked alone, so a repeated error falls on
                // a single request.
                for (Request &part : *others)
                    steps.push_back([&part, send] { Run({std::move(part)}, send); });
            }
            runAll(steps);
            return;
        }
        size_t from = 0;
        for (Request &part : parts) {
            // The slice is computed now, before from advances to the next request.
            steps.push_back([&part, own = partOf(answer, from, part.names.size())] { part.done(own); });
            from += part.names.size();
        }
        runAll(steps);
    });
    // A nonzero result from send reaches every request as an answer that carries only that status.
    if (status != 0) {
        SnmpAnswer failed;
        failed.status = status;
        std::vector<std::function<void()>> steps;
        for (Request &part : *batch)
            steps.push_back([&part, failed] { part.done(failed); });
        runAll(steps);
    }
}

SnmpAnswer GetBatch::Joined(const SnmpAnswer &first, const SnmpAnswer &second, size_t firstCount)
{
    if (first.status != 0)
        return first;
    // The joined answer takes its status, address and port from the second half.
    SnmpAnswer joined = second;
    if (second.status != 0) {
        // The second half's 1-based index is shifted past the first half: firstCount 2 and index 1
        // give 3.
        if (second.errorIndex > 0)
            joined.errorIndex = second.errorIndex + int(firstCount);
        return joined;
    }
    joined.varbinds = first.varbinds;
    joined.varbinds.insert(joined.varbinds.end(), second.varbinds.begin(), second.varbinds.end());
    return joined;
}

} // namespace qsr
