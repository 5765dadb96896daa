#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qsr {

class DiDARURequest;
class RestorePlan;
struct DiDARUError;

// Carries out a restore plan against the switch the session parameters name,
// one set request after the other through the event pump, and stops at the
// first that fails. Each set request is whole or not at all on the agent;
// one without an answer may or may not have been taken.
class RestoreRun {
public:
    struct Report {
        int total = 0;       // steps of the plan
        int applied = 0;     // steps 1..applied were taken
        bool failed = false; // step applied + 1 was refused, or not answered
        bool unanswered = false;
        bool cancelled = false;
        QString error;

        bool Complete() const { return applied == total; }
        // What was written and what was not:
        //   "Steps 1 to 3 of 5 written. Step 4 refused: ... Steps 5 to 5 not written."
        QString Text() const;
    };
    using Progress = std::function<void(int done, int total)>;
    // Called once, last; the run may be destroyed from inside it.
    using Finished = std::function<void(const Report &report)>;

    explicit RestoreRun(const RestorePlan &plan);
    ~RestoreRun();
    RestoreRun(const RestoreRun &) = delete;
    RestoreRun &operator=(const RestoreRun &) = delete;

    void Start(Progress progress, Finished finished);
    // Writes nothing more once the request on its way is answered.
    void Cancel() { m_cancelled = true; }
    bool Running() const { return m_request != nullptr; }

    // Carries out a plan and waits for it in an event loop of its own.
    static Report RunNow(const RestorePlan &plan);

private:
    void Send();
    void OnAnswer(const DiDARUError &error);
    void Finish();

    const RestorePlan &m_plan;
    Progress m_progress;
    Finished m_finished;
    std::unique_ptr<DiDARURequest> m_request;
    Report m_report;
    bool m_cancelled = false;
    QObject m_context; // of the calls made later
};

} // namespace qsr
