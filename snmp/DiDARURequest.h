#pragma once

#include "snmp/BulkSteps.h"
#include "snmp/DiDARUVarList.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qsr {

// Outcome of an asynchronous exchange, valid during the callback.
struct DiDARUError {
    int Code = 0; // program code, 0 = success
    int ErrorIndex = 0;
    QString Message;
    QString AgentAddress;
    uint16_t AgentPort = 0;
    bool Finished = false; // no further row follows from this exchange
};

// A status message with what the exchange found out beyond it, if anything.
QString WithNote(const QString &message, const QString &note);

// Supplies the text written for the k-th index of a write selection.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual QString ValueAt(int position) const = 0;
};

// The exchange object: owns a variable list and a copy of the session
// parameters, and reads or writes the list blocking or asynchronously.
// Failures of blocking operations and of sends are raised as DiDARUException;
// a write's failure names the entry whose value was refused, when known.
class DiDARURequest {
public:
    using Callback = std::function<void(void *userData, const DiDARUError &error, DiDARUVarList &variables)>;

    int32_t Timeout = 0; // hundredths of a second per try
    int32_t Retries = 1;
    QString Address;
    uint16_t Port = 0;
    QString ContextEngineID;
    QString ContextName;
    uint8_t Version = 0;
    QString ReadCommunity;
    QString WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0;
    QString SecurityName;
    QString AuthPassword;
    QString PrivPassword;
    int32_t AuthProtocol = 0;
    int32_t PrivProtocol = 0;
    DiDARUVarList Variables;
    QString RowFilter;
    bool Active = true;
    int32_t Outstanding = 0;
    // Table walks take their steps from GETBULK answers on SNMPv2c and
    // SNMPv3: the same rows, in the same order, with fewer exchanges; from
    // SessionBulkWalk with the other session parameters. A GETBULK asks for
    // as many rows as fill the agent's answer size (AnswerSizes); a tooBig
    // answer has it asked again for fewer. An agent that answers a GETBULK
    // of one frame's rows with tooBig, with another error status or with
    // varbinds that cannot be its answer is walked with get-next from that
    // step on, for as long as the request lives.
    bool BulkWalk = false;
    // What the last blocking exchange found out beyond its outcome: a write
    // whose answer was lost, and what a read then showed the switch holds;
    // an agent found again. Empty otherwise. An asynchronous outcome carries
    // it in its Message.
    QString Notice;

    // A write goes out once: a resent set could meet its own effect (a row
    // it made) and fail, or repeat an action. When its answer is lost, the
    // objects written are read (with the read's retries) to learn whether
    // the switch holds them. A table walk's step that times out is asked
    // again, up to WalkResumes times in a row, before the walk ends.
    static constexpr int WalkResumes = 3;

    DiDARURequest();
    // Stops the request and waits up to StopWaitMs for outstanding answers
    // (not at all inside a pump step); answers that come later never reach it.
    virtual ~DiDARURequest();
    DiDARURequest(const DiDARURequest &) = delete;
    DiDARURequest &operator=(const DiDARURequest &) = delete;

    // Copies the session parameters and the default time-out again.
    void ReloadSessionParameters();
    // Talks to this device with these credentials instead of the session's.
    void UseParameters(const DiDARUDevice &device, const DiDARUScope &scope, const DiDARUSecurity &security);
    // The communities, user name, pass phrases and context name go to the
    // agent as Latin-1 octets: true when every character of text has one.
    static bool IsSendableText(const QString &text);

    // Blocking read; true when a table row was stored and a next step may follow.
    bool ReadNow(bool first);
    void ReadAsync(Callback callback, void *userData, bool first);
    bool WriteNow(bool readBack, const QString &selection = QString(), const ValueSource *valueSource = nullptr);
    void WriteAsync(Callback callback, void *userData, bool takeValues, const QString &selection = QString(),
                    const ValueSource *valueSource = nullptr);

    // The next read of a table asks with GETBULK.
    bool UsesBulk() const;
    // SNMPv3 with authentication and privacy: a time-out's message then says
    // that a wrong privacy pass phrase or protocol looks the same.
    bool UsesPrivacy() const;
    // The max-repetitions a GETBULK of this list asks for: the rows that fill the agent's answer size.
    int BulkRepetitions() const;

    bool ConditionHolds(const QString &text) { return MatchesFilter(text); }
    bool RowAccepted() { return MatchesFilter(RowFilter); }

    // Key values of the current row as instance sub-identifiers.
    QString EncodeRowIndex();
    // Stores the key values read from instance sub-identifiers; throws -514.
    void DecodeRowIndex(const QString &indexText);

    // Entry i goes into a set: writable, not absent and, in a table, not a key.
    bool SentInSet(int i) const;
    // The entry a set's 1-based error index names; -1 for none.
    int SetEntryAt(int errorIndex) const;

    // Name used to address column i (OID, or OID "." IndexSuffix).
    QString ColumnName(int i) const { return Variables.ColumnName(i); }

    virtual QString SubstituteValues(const QString &expression, bool quoteTexts, QChar marker);
    virtual QString DecodeIndexValue(int entry, const QString &indexText);
    virtual QString EncodeIndexValue(int entry);
    virtual void StoreValue(int entry, const Varbind &vb);
    virtual void LoadValue(int entry, Varbind &vb);
    virtual void ApplyConversion(int entry, bool received);
    virtual bool MatchesFilter(const QString &text);
    virtual bool IsColumnDone(const QString &columnName, const QString &previousName, const QString &returnedName);

    // Stores one answer of a read: true when a table row was stored. The
    // asynchronous variant fills error instead of raising for the end of an
    // SNMPv1 walk. At the end of a walk that found rows, the columns that
    // gave no value in any of them are marked absent. Public for the engine's
    // answer path and for tests.
    bool TakeRow(const SnmpAnswer &answer, int code, DiDARUError *asyncError);

private:
    struct AnswerContext;
    struct Written;
    struct Deferred {
        Callback callback;
        void *userData;
        SnmpAnswer step;
    };
    // The target of the next request. A walk's later steps (walkStep) go to
    // the address its first request was sent to: a switch given by name is
    // looked up once per read, not once per row.
    SnmpTarget BuildTarget(bool walkStep = false);
    std::vector<Varbind> BuildPdu(PduKind mode);
    void PrepareWrite(const QString &selection, const ValueSource *valueSource);
    void SendAsync(PduKind kind, const SnmpTarget &target, std::vector<Varbind> pdu, bool takeValues,
                   Callback callback, void *userData, int repetitions = 0, int resumes = 0,
                   std::shared_ptr<Written> written = {});
    // A blocking exchange of a read; a table walk's step resumes after time-outs.
    int ReadExchange(PduKind kind, const SnmpTarget &target, const std::vector<Varbind> &pdu, SnmpAnswer &answer,
                     int repetitions = 0);
    // The values a write sends, kept to learn after a lost answer whether the switch took them.
    std::shared_ptr<Written> KeepWritten(const SnmpTarget &target, const std::vector<Varbind> &pdu) const;
    // The outcome of a write whose answer was lost, from the read of what it wrote.
    static SnmpAnswer WriteOutcome(const Written &written, const SnmpAnswer &read);
    // Resends a walk's step or reads what a write wrote; false when the answer stands.
    bool FollowUp(AnswerContext &context, const SnmpAnswer &answer);
    bool TakeStep(const SnmpAnswer &answer, int code, DiDARUError *asyncError);
    void MarkAbsentColumns();
    // Entry i is asked for in a get: readable, and not known to be absent.
    bool AskedInGet(int i) const;
    // Marks the entry a get's 1-based error index names absent; true when
    // others remain to be asked again, false when it names none (or the list
    // is a table) or was the last one asked.
    bool MarkAbsent(int errorIndex);
    // The get once more, without the entries known to be absent.
    void AskAgain(AnswerContext &context);
    // The entries a set sends, in the order of its varbinds.
    std::vector<int> SetEntries() const;
    // The failure of a set whose answer does not echo what was written
    // (noSuchObject, noSuchInstance or another value), naming the entry.
    std::optional<DiDARUException> CheckWritten(const std::vector<Varbind> &written, const std::vector<int> &entries,
                                                const SnmpAnswer &answer) const;
    void OnAnswer(AnswerContext &context, const SnmpAnswer &answer);
    // The max-repetitions to ask again with after a tooBig answer to a
    // GETBULK of that many; 0 when no smaller request is to be tried.
    int SmallerRepetitions(int repetitions) const;
    // Keeps what a GETBULK answer tells of the agent's answer size.
    void LearnAnswerSize(const SnmpTarget &target, const SnmpAnswer &answer, size_t asked, int repetitions) const;
    // Handles the answer to a GETBULK; false when it is a failure of the
    // exchange itself, which goes to the caller as any other.
    bool TakeBulkAnswer(AnswerContext &context, const SnmpAnswer &answer);
    // Hands the caller one step per callback, the first and then, for as
    // long as it asks for the next one from inside its callback and the kept
    // GETBULK answer holds it, the next.
    void DeliverBulkSteps(Callback callback, void *userData, SnmpAnswer step);
    // TakeRow of a step from the kept GETBULK answer; a walk that ends or
    // fails drops what is kept.
    bool TakeBulkStep(const SnmpAnswer &step, DiDARUError *asyncError);

    std::vector<std::weak_ptr<AnswerContext>> m_contexts;
    std::vector<QString> m_highestNames; // per entry: the last name stored in this walk
    bool m_destroying = false;
    BulkSteps m_bulk;              // the last GETBULK answer of the walk
    QString m_resolvedFor;         // the Address text m_resolvedIpv4 was looked up for
    uint32_t m_resolvedIpv4 = 0;
    bool m_bulkRefused = false;    // the agent answered a GETBULK badly
    bool m_deliveringBulk = false; // inside DeliverBulkSteps
    std::optional<Deferred> m_deferred; // the next step asked for while delivering
};

} // namespace qsr
