#pragma once

#include "snapshot/Snapshot.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <memory>

namespace qsr {

struct DiDARUError;
class SnapshotScope;
struct SnapshotTable;

// Reads a snapshot from the switch the session parameters name, through the
// event pump: the system group for the header, then one table after the
// other, scalars with one get and rows with the request engine's walk. An
// object the switch does not have is left out; any failed exchange (a
// time-out in the middle among them) ends the read without a snapshot.
class SnapshotReader {
public:
    struct Outcome {
        std::optional<Snapshot> snapshot; // none when the read failed or was cancelled
        bool cancelled = false;
        QString error; // what failed, and where
    };
    using Progress = std::function<void(int done, int total)>;
    // Called once, last; the reader may be destroyed from inside it.
    using Finished = std::function<void(const Outcome &outcome)>;

    // program names the reading program in the header, with the project's
    // version ("qsr7110f-config 1.0.0").
    SnapshotReader(const SnapshotScope &scope, QString program);
    ~SnapshotReader();
    SnapshotReader(const SnapshotReader &) = delete;
    SnapshotReader &operator=(const SnapshotReader &) = delete;

    // Starts reading; progress counts the reads done of all there are.
    void Start(Progress progress, Finished finished);
    // Ends the read; it finishes as cancelled, and an answer still on its
    // way is dropped.
    void Cancel();
    bool Running() const { return m_request != nullptr; }

    // Reads a snapshot and waits for it in an event loop of its own.
    static Outcome ReadNow(const SnapshotScope &scope, const QString &program);

private:
    class Request;

    void ReadHeader();
    void ReadTable();
    // Sends the first or the next step of the current read.
    void Ask(bool first);
    void OnAnswer(const DiDARUError &error);
    void TakeValues();
    // SNMPv1 says noSuchName for what an agent lacks: the scalar a get
    // names, or, at a walk's first step, the table (past the end of the
    // agent's objects). Leaves out that scalar and returns true for such a
    // failure.
    bool SkipMissing(const DiDARUError &error);
    bool AnythingToRead() const;
    // On to the next table, or to the end.
    void Advance();
    QString Where() const;
    void Fail(const QString &message);
    // Ends the read from the event loop, outside any answer's callback.
    void Finish(Outcome outcome);
    // Runs f from the event loop, unless the reader is gone by then.
    void Later(std::function<void()> f);

    const SnapshotScope &m_scope;
    QString m_program;
    Progress m_progress;
    Finished m_finished;
    std::unique_ptr<Request> m_request;
    int m_table = -1; // -1 while the header is read
    bool m_firstStep = false;
    Snapshot m_snapshot;
    QElapsedTimer m_clock;
    bool m_cancelled = false;
    QObject m_context; // of the calls made later
};

} // namespace qsr
