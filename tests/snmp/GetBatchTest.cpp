/*
 * Checks GetBatch::Run, which packs the names of several GET requests into one message and gives
 * each request its own part of the answer, asking again after tooBig, noSuchName or a genErr that
 * names no varbind. FakeAgent queues each message with its completion and answers them first in,
 * first out. Messages that completions send are answered in the same AnswerAll call.
 */
#include "snmp/GetBatch.h"
#include "snmp/SnmpEngine.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

using namespace qsr;

namespace {

// An agent that answers each GET by a rule, one message at a time, and
// counts the messages; a name's value is its last sub-identifier.
class FakeAgent {
public:
    using Rule = std::function<SnmpAnswer(const std::vector<Varbind> &names)>;
    explicit FakeAgent(Rule rule) : m_rule(std::move(rule)) {}

    GetBatch::Send Sender()
    {
        // The send only queues the names and completion and returns 0, so Run returns before any
        // answer arrives.
        return [this](const std::vector<Varbind> &names, GetBatch::Completion done) {
            m_queue.push_back({names, std::move(done)});
            ++messages;
            return 0;
        };
    }
    // Answers until nothing is asked any more.
    void AnswerAll()
    {
        // The queue is read afresh on each pass, so messages queued by completions are answered
        // too. The entry is popped before its completion runs, so a throwing completion leaves
        // only the rest queued.
        while (!m_queue.empty()) {
            auto [names, done] = std::move(m_queue.front());
            m_queue.pop_front();
            done(m_rule(names));
        }
    }

    int messages = 0;

private:
    Rule m_rule;
    std::deque<std::pair<std::vector<Varbind>, GetBatch::Completion>> m_queue;
};

SnmpAnswer values(const std::vector<Varbind> &names)
{
    SnmpAnswer a;
    for (const Varbind &n : names) {
        Varbind v = n;
        v.type = VbType::Integer;
        // For example, 1.3.6.1.9.7 answers 7, so each request's values show which names came back
        // to it.
        v.integer = n.name.section('.', -1).toInt();
        a.varbinds.push_back(v);
    }
    return a;
}

SnmpAnswer failure(int status, int errorIndex, const std::vector<Varbind> &names)
{
    SnmpAnswer a;
    a.status = status;
    a.errorIndex = errorIndex;
    a.varbinds = names;
    return a;
}

// Names 1.3.6.1.9.<n> for each n.
std::vector<Varbind> names(std::initializer_list<int> numbers)
{
    std::vector<Varbind> list;
    for (int n : numbers)
        {
        Varbind name;
        name.name = QStringLiteral("1.3.6.1.9.%1").arg(n);
        list.push_back(name);
    }
    return list;
}

// What a request got: its status, error index and values.
struct Got {
    // -99 marks a handler that never ran, and calls counts deliveries, so a missing or repeated
    // answer shows.
    int status = -99;
    int errorIndex = 0;
    std::vector<int> values;
    int calls = 0;
    bool operator==(const Got &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Got &g)
{
    out << "status " << g.status << " index " << g.errorIndex << " calls " << g.calls << " values";
    for (int v : g.values)
        out << ' ' << v;
    return out;
}

GetBatch::Request request(std::initializer_list<int> numbers, Got &got)
{
    return {names(numbers), [&got](const SnmpAnswer &a) {
                ++got.calls;
                got.status = a.status;
                got.errorIndex = a.errorIndex;
                got.values.clear();
                for (const Varbind &v : a.varbinds)
                    got.values.push_back(int(v.integer));
            }};
}

Got ok(std::vector<int> values) { return {0, 0, std::move(values), 1}; }

TEST(GetBatchTest, RequestsShareOneMessageAndEachGetsItsOwnPart)
{
    struct Case {
        const char *what;
        FakeAgent::Rule rule;
        int messages;
        Got a, b, c;
    };
    // Requests a, b and c ask for names 1-2, 3 and 4-8, so the first message holds 8 names. With
    // tooBig for every name there are 15 messages: the 8 names, a with b, a, b, c, then halves
    // down to single names (a into 1 and 1; c into 2 and 3, the 2 into 1 and 1, the 3 into 1 and
    // 2, that 2 into 1 and 1). Each single name that is still too big ends its request with
    // tooBig. A genErr with no index sends a, b and c alone, 1 + 3 messages.
    const Case cases[] = {
        {"answered", values, 1, ok({1, 2}), ok({3}), ok({4, 5, 6, 7, 8})},
        {"tooBig above two names: halves, a long request split and joined in order",
         [](const std::vector<Varbind> &n) { return n.size() > 2 ? failure(EngineStatus::TooBig, 0, {}) : values(n); },
         // 8 names; {a, b} 3 names; a; b; c 5 names; its halves of 2 and 3; the 3 in 1 and 2
         9, ok({1, 2}), ok({3}), ok({4, 5, 6, 7, 8})},
        {"tooBig for every name",
         [](const std::vector<Varbind> &) { return failure(EngineStatus::TooBig, 0, {}); }, 15,
         {1, 0, {}, 1}, {1, 0, {}, 1}, {1, 0, {}, 1}},
        {"noSuchName at name 6: its request ends, the others are asked again together",
         [](const std::vector<Varbind> &n) {
             // Name 6 is c's third name, so c ends with status 2, error index 3 and its names
             // echoed; a and b go again in a second message.
             for (size_t i = 0; i < n.size(); ++i)
                 if (n[i].name.endsWith(".6"))
                     return failure(2, int(i) + 1, n);
             return values(n);
         },
         2, ok({1, 2}), ok({3}), {2, 3, {0, 0, 0, 0, 0}, 1}}, // the names echoed, without values
        {"genErr naming no varbind: each request asked alone",
         [](const std::vector<Varbind> &n) { return n.size() > 5 ? failure(5, 0, n) : values(n); }, 4, ok({1, 2}),
         ok({3}), ok({4, 5, 6, 7, 8})},
        {"time-out: every request's outcome", [](const std::vector<Varbind> &) { return failure(-5, 0, {}); }, 1,
         {-5, 0, {}, 1}, {-5, 0, {}, 1}, {-5, 0, {}, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeAgent agent(c.rule);
        Got a, b, cc;
        // Run only sends; the answers arrive in AnswerAll.
        GetBatch::Run({request({1, 2}, a), request({3}, b), request({4, 5, 6, 7, 8}, cc)}, agent.Sender());
        agent.AnswerAll();
        EXPECT_EQ(agent.messages, c.messages);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(cc, c.c);
    }
}

TEST(GetBatchTest, AHandlerThatThrowsDoesNotKeepTheOthersFromTheirAnswers)
{
    FakeAgent agent(values);
    Got b;
    // The first handler throws; b's answer must still arrive, and the exception reaches the caller
    // of AnswerAll.
    GetBatch::Run({{names({1}), [](const SnmpAnswer &) { throw std::runtime_error("handler"); }}, request({2}, b)},
                  agent.Sender());
    EXPECT_THROW(agent.AnswerAll(), std::runtime_error);
    EXPECT_EQ(b, ok({2}));
}

TEST(GetBatchTest, JoinedAnswersKeepTheFirstFailureAndMoveTheSecondsErrorIndex)
{
    const SnmpAnswer first = values(names({1, 2}));
    const SnmpAnswer second = values(names({3}));
    // Joined appends the second part's varbinds after the first's; the last argument is the first
    // part's name count, 2 here.
    EXPECT_EQ(GetBatch::Joined(first, second, 2).varbinds.size(), 3u);
    // The second part's error index 1 moves by 2 to 3, its name's place in the joined list.
    EXPECT_EQ(GetBatch::Joined(first, failure(2, 1, names({3})), 2).errorIndex, 3);
    // A failing first part keeps its status even though the second part succeeded.
    EXPECT_EQ(GetBatch::Joined(failure(-5, 0, {}), second, 2).status, -5);
}

} // namespace
