#pragma once

#include <QString>
#include <exception>
#include <utility>
#include <vector>

namespace qsr {

// One replaceable message table: built-in English texts, optionally replaced
// line by line from a catalog file at start-up.
class MessageTable {
public:
    MessageTable(QString fileName, std::vector<QString> builtIn);

    // Catalog file name relative to the module directory, e.g. "errmsg\common.err".
    const QString &FileName() const { return m_fileName; }
    int Size() const { return int(m_builtIn.size()); }
    // Entry i; entries beyond a loaded catalog's lines keep their built-in text.
    QString At(int i) const;

    void Load(const std::vector<QString> &lines) { m_loaded = lines; }
    void Reset() { m_loaded.clear(); }

private:
    QString m_fileName;
    std::vector<QString> m_builtIn;
    std::vector<QString> m_loaded;
};

extern MessageTable CommonMessages;          // input constraints; entry n has code -n
extern MessageTable PduErrorMessages;        // PDU error status 1..18
extern MessageTable ProcessingErrorMessages; // SNMPv3 message processing
extern MessageTable UsmErrorMessages;        // user-based security model
extern MessageTable EngineErrorMessages;     // protocol engine
extern MessageTable LayerMessages;           // access layer; entry n has code -(500 + n)
extern MessageTable StatusTemplates;         // status line of a read (0) and a write (1)

// The seven tables in their loading order.
std::vector<MessageTable *> AllMessageTables();

// Replaces the table's texts by the non-blank lines of the file at path
// (a "\n" inside a line stands for a line break). A missing, unreadable,
// blank or oversized (above 1 MiB) file leaves the table as it is. Never throws.
void LoadCatalog(MessageTable &table, const QString &path);

// Engine status -> (program code, message).
std::pair<int, QString> TranslateStatus(int status);
// The message of an exchange's outcome; under SNMPv3 privacy a time-out's
// gets a second line, PrivacyTimeoutHint: the agent drops a request it cannot
// decrypt without an answer.
QString WithPrivacyHint(const QString &message, int status, bool privacy);
inline constexpr const char *PrivacyTimeoutHint =
    "A wrong privacy pass phrase or privacy protocol also looks like a time-out.";

// Failure raised by the SNMP layer and the bindings: message text and program
// code. Programming errors of window construction carry code 0.
class DiDARUException : public std::exception {
public:
    DiDARUException(int code, QString message);
    explicit DiDARUException(QString message) : DiDARUException(0, std::move(message)) {}

    int Code() const { return m_code; }
    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }
    // The entry of the variable list whose value failed; -1 when the failure
    // is about no one entry.
    int VarIndex() const { return m_varIndex; }
    void SetVarIndex(int varIndex) { m_varIndex = varIndex; }

private:
    int m_code;
    int m_varIndex = -1;
    QString m_message;
    QByteArray m_utf8;
};

// Error of the access layer with code -501..-530, its text looked up now.
DiDARUException LayerError(int code);
// Error of the input constraints with code -1..-18.
DiDARUException CommonError(int code);
// Error -15, "Fail to read data from file(<path>)!".
DiDARUException FileReadError(const QString &path);

// Access-layer codes the program raises.
namespace LayerCode {
enum : int {
    CannotCreateSession = -506,
    BootCounterLoad = -507,
    BootCounterSave = -508,
    InvalidAddress = -509,
    GetNextOnSingleValue = -510,
    BadSyntax = -511,
    NullInExpression = -512,
    BadSyntaxInExpression = -513,
    BadKeyCount = -514,
    BadListKind = -515,
    BadPartialSyntax = -517,
    BadPartialValue = -518,
    PartialIndexOutOfRange = -519,
    NoOptionList = -520,
    BadControlType = -521,
    TooFewControls = -522,
    UnknownError = -528,
    ObjectNotWritten = -529,
    OtherValueWritten = -530,
};
}

// Program codes tested by the layers above.
inline constexpr int CodeNoSuchName = -102;
inline constexpr int CodeTimeout = -405;

} // namespace qsr
