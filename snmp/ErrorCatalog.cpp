/*
 * Holds the program's user-visible messages in seven tables, each with built-in English texts that
 * a catalog file can replace line by line, and turns status codes into program codes and messages.
 * TranslateStatus maps an engine status to a code and its text by range. LayerError, CommonError
 * and FileReadError build exceptions whose text is looked up when they are made, so a catalog
 * loaded earlier with LoadCatalog changes their wording. The tables are globals: LoadCatalog
 * writes them and At reads them, so a text fetched before a load keeps the built-in wording.
 */
#include "snmp/ErrorCatalog.h"

#include "snmp/BoundedRead.h"
#include "snmp/SnmpEngine.h"

#include <QBuffer>

namespace qsr {

MessageTable::MessageTable(QString fileName, std::vector<QString> builtIn)
    : m_fileName(std::move(fileName)), m_builtIn(std::move(builtIn))
{
}

QString MessageTable::At(int i) const
{
    if (i < 0 || i >= Size())
        return QString();
    if (size_t(i) < m_loaded.size())
        return m_loaded[size_t(i)];
    return m_builtIn[size_t(i)];
}

// clang-format off
MessageTable CommonMessages{QStringLiteral("errmsg\\common.err"), {
    QStringLiteral("Ok!"),
    QStringLiteral("Bad logic operand!"),
    QStringLiteral("Bad format specifier of edit's constraint!"),
    QStringLiteral("Empty value is not allowed!"),
    QStringLiteral("Please enter a string whose length is less than [MAXLEN]!"),
    QStringLiteral("Please enter a string whose length is [LEN]!"),
    QStringLiteral("Please enter a hex string whose length is less than [MAXLEN]!"),
    QStringLiteral("Please enter a hex string whose length is [LEN]!"),
    QStringLiteral("Please enter a number between [MIN] and [MAX]!"),
    QStringLiteral("Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!"),
    QStringLiteral("Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!"),
    QStringLiteral("Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!"),
    QStringLiteral("Out of range at index of array or list!"),
    QStringLiteral("Destination buffer is undersize!"),
    QStringLiteral("The source to dncrypt is not encrypted!"),
    QStringLiteral("Fail to read data from file([FILENAME])!"),
    QStringLiteral("Fail to write data to file([FILENAME])!"),
    QStringLiteral("Fail to write value in ini file([FILENAME])!"),
    QStringLiteral("Fail to read option data from file([FILENAME])!"),
}};

// The index is the PDU error status minus one, so status 2 reads entry 1, "Variable does not
// exist". The 18 entries cover statuses 1..18, as TranslateStatus expects.
MessageTable PduErrorMessages{QStringLiteral("errmsg\\snmp.err"), {
    QStringLiteral("(SNMP) Response PDU Too Big!"),
    QStringLiteral("(SNMP) Variable does not exist!"),
    QStringLiteral("(SNMP) Cannot modify variable: Bad Value!"),
    QStringLiteral("(SNMP) Cannot modify object, Read Only!"),
    QStringLiteral("(SNMP) Cannot perform operation, General Error!"),
    QStringLiteral("(SNMP) Cannot access variable, No Access!"),
    QStringLiteral("(SNMP) Cannot create/modify variable, Wrong Type!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Wrong Length!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Wrong Encoding!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Wrong Value!"),
    QStringLiteral("(SNMP) Cannot create variable, Creation Not Allowed!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Inconsistent Value!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Resource Unavailable!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Commit Failed!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Undo Failed!"),
    QStringLiteral("(SNMP) Cannot perform operation, Authorization Error!"),
    QStringLiteral("(SNMP) Cannot create/set variable, Not Writable!"),
    QStringLiteral("(SNMP) Cannot create variable, Inconsistent Name!"),
}};

// Indexed by -1402 - status: status -1402 reads entry 0 and -1418 reads entry 16, the 17th and
// last.
MessageTable ProcessingErrorMessages{QStringLiteral("errmsg\\snmpv3.err"), {
    QStringLiteral("(SNMPv3) Unsupported Security Model!"),
    QStringLiteral("(SNMPv3) Message not in Time Window!"),
    QStringLiteral("(SNMPv3) Received same Message twice!"),
    QStringLiteral("(SNMPv3) Invalid Message!"),
    QStringLiteral("(SNMPv3) Invalid EngineID!"),
    QStringLiteral("(SNMPv3) v3MP not initialized!"),
    QStringLiteral("(SNMPv3) Parse Error!"),
    QStringLiteral("(SNMPv3) Received Message with unknown MsgID!"),
    QStringLiteral("(SNMPv3) Message does not match known message!"),
    QStringLiteral("(SNMPv3) Community format error!"),
    QStringLiteral("(SNMPv3) Unknown UserName!"),
    QStringLiteral("(SNMPv3) Build error!"),
    QStringLiteral("(SNMPv3) USM: error!"),
    QStringLiteral("(SNMPv3) Unknown pdu handlers!"),
    QStringLiteral("(SNMPv3) Unavailable Context!"),
    QStringLiteral("(SNMPv3) Unknown Context!"),
    QStringLiteral("(SNMPv3) Report sent!"),
}};

// Status 1401 reads entry 0 and status 1414 reads entry 13, the last of 14.
MessageTable UsmErrorMessages{QStringLiteral("errmsg\\snmpusm.err"), {
    QStringLiteral("(SNMPv3USM) error!"),
    QStringLiteral("(SNMPv3USM) Configfile write error!"),
    QStringLiteral("(SNMPv3USM) Unsupported SecurityLevel!"),
    QStringLiteral("(SNMPv3USM) Unknown SecurityName!"),
    QStringLiteral("(SNMPv3USM) Encryption error!"),
    QStringLiteral("(SNMPv3USM) Decryption error!"),
    QStringLiteral("(SNMPv3USM) Authentication error!"),
    QStringLiteral("(SNMPv3USM) Authentication failure!"),
    QStringLiteral("(SNMPv3USM) Parse error!"),
    QStringLiteral("(SNMPv3USM) Unknown EngineID!"),
    QStringLiteral("(SNMPv3USM) Message not in TimeWindow!"),
    QStringLiteral("(SNMPv3USM) Unsupported AuthProtocol!"),
    QStringLiteral("(SNMPv3USM) Unsupported PrivProtocol!"),
    QStringLiteral("(SNMPv3USM) Address error!"),
}};

// Status -1 reads entry 0 and -23 reads entry 22. The time-out text is entry 4, status -5, which
// TranslateStatus turns into code -405 (CodeTimeout).
MessageTable EngineErrorMessages{QStringLiteral("errmsg\\snmpclass.err"), {
    QStringLiteral("(SNMPClass) Operation failed!"),
    QStringLiteral("(SNMPClass) Resource unavailable!"),
    QStringLiteral("(SNMPClass) Internal error!"),
    QStringLiteral("(SNMPClass) Unsupported function!"),
    QStringLiteral("(SNMPClass) SNMP request timed out!"),
    QStringLiteral("(SNMPClass) Received SNMP Response!"),
    QStringLiteral("(SNMPClass) Received SNMP Notification (trap or inform)!"),
    QStringLiteral("(SNMPClass) Closing session with outstanding requests!"),
    QStringLiteral("(SNMPClass)Unknown error code!"),
    QStringLiteral("(SNMPClass) Class not valid!"),
    QStringLiteral("(SNMPClass) Invalid Pdu!"),
    QStringLiteral("(SNMPClass) Invalid Target!"),
    QStringLiteral("(SNMPClass) Invalid (null) Callback Function!"),
    QStringLiteral("(SNMPClass) Invalid Request Id!"),
    QStringLiteral("(SNMPClass) Invalid Notification Id!"),
    QStringLiteral("(SNMPClass) SNMP Operation not supported on specified Target!"),
    QStringLiteral("(SNMPClass) Invalid Object Identifier!"),
    QStringLiteral("(SNMPClass) Invalid Address!"),
    QStringLiteral("(SNMPClass) Agent indicates error in SNMP request!"),
    QStringLiteral("(SNMP Class) Transport is not supported!"),
    QStringLiteral("(SNMPClass) Transport is in use!"),
    QStringLiteral("(SNMPClass) Transport operation failed!"),
    QStringLiteral("(SNMPClass) Blocked Mode Shutdown!"),
}};

// Entry n belongs to code -(500 + n), so LayerError(-506) reads entry 6. Entry 28 is the fallback
// TranslateStatus uses for an unknown status. The LayerCode values in the header rely on this
// order.
MessageTable LayerMessages{QStringLiteral("errmsg\\didaru.err"), {
    QStringLiteral("Ok"),
    QStringLiteral("(DiDARU++) Fail to read SNMP variables from file([FILENAME])!"),
    QStringLiteral("(DiDARU++) Bad format at line([LINENO])in SNMP variables file([FILENAME])!"),
    QStringLiteral("(DiDARU++) Bad item type at line([LINENO])in SNMP variables file([FILENAME])!"),
    QStringLiteral("(DiDARU++) Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!"),
    QStringLiteral("(DiDARU++) Bad access type at line([LINENO])in SNMP variables file([FILENAME])!"),
    QStringLiteral("(DiDARU++) Cannot create the global DiDARU++ session!"),
    QStringLiteral("(DiDARU++) Error when loading SNMP engine boots counter!"),
    QStringLiteral("(DiDARU++) Error when saving SNMP engine boots counter!"),
    QStringLiteral("(DiDARU++) Invalid IP Address or DNS name!"),
    QStringLiteral("(DiDARU++) Can't send get-next command for a SNMP variable list with single value!"),
    QStringLiteral("(DiDARU++) Bad SNMP syntax!"),
    QStringLiteral("(DiDARU++) Null value in the expression!"),
    QStringLiteral("(DiDARU++) Bad SNMP syntax in the expression!"),
    QStringLiteral("(DiDARU++) Bad key count of SNMP variable list!"),
    QStringLiteral("(DiDARU++) Bad item type of SNMP variable list!"),
    QStringLiteral("(DiDARU++) Bad item type of associated SNMP variable list!"),
    QStringLiteral("(DiDARU++) Bad syntax of the associated SNMP variable's (partial) data!"),
    QStringLiteral("(DiDARU++) Bad value of the associated SNMP variable's (partial) data!"),
    QStringLiteral("(DiDARU++) Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!"),
    QStringLiteral("(DiDARU++) No reference option list for a SNMP variable's (partial) data associating with a optional visual control!"),
    QStringLiteral("(DiDARU++) Bad type of the associated visual control!"),
    QStringLiteral("(DiDARU++) Count of the associated visual controls is not enough!"),
    QStringLiteral("(DiDARU++) No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!"),
    QStringLiteral("(DiDARU++) Count of the value items for the chart's history data is not enough!"),
    QStringLiteral("(DiDARU++) Log database is not connected!"),
    QStringLiteral("(DiDARU++) Log database field not found!"),
    QStringLiteral("(DiDARU++) Bad syntax for the history chart of log!"),
    QStringLiteral("(DiDARU++) Unknown error code!"),
    QStringLiteral("(DiDARU++) The switch has no object [LABEL] to write!"),
    QStringLiteral("(DiDARU++) The switch answered the write of [LABEL] with another value!"),
}};

// At returns these templates with their bracketed placeholders still unfilled.
MessageTable StatusTemplates{QStringLiteral("errmsg\\snmp.msg"), {
    QStringLiteral("Get: [ERROR] Request:[VARLIST]. Receive at [TIME]."),
    QStringLiteral("Set: [ERROR] Request:[VARLIST]. Receive at [TIME]."),
}};
// clang-format on

std::vector<MessageTable *> AllMessageTables()
{
    // Returns pointers to the globals themselves, so loading through them changes the texts every
    // other caller reads.
    return {&CommonMessages, &PduErrorMessages, &ProcessingErrorMessages, &UsmErrorMessages,
            &EngineErrorMessages, &LayerMessages, &StatusTemplates};
}

// A line counts as blank when no byte is above space, so empty pieces and pieces of only spaces,
// tabs, CR or LF are skipped. Bytes of 0x80 and above count as text because of the unsigned cast.
static bool isBlank(const QByteArray &line)
{
    for (char c : line)
        if (uchar(c) > ' ')
            return false;
    return true;
}

void LoadCatalog(MessageTable &table, const QString &path)
{
    constexpr qint64 MaxCatalogBytes = 1 << 20;
    // Any status other than Ok, an oversized file included, returns with the table untouched.
    BoundedRead file = ReadBounded(path, MaxCatalogBytes);
    if (file.status != BoundedRead::Ok)
        return;
    // Wrapping the bytes in a QBuffer lets readLine split them the same way it would split a file.
    QBuffer content(&file.bytes);
    content.open(QIODevice::ReadOnly);
    constexpr qint64 MaxPiece = 1023; // a longer line is read in pieces, each one a line
    std::vector<QString> lines;
    while (!content.atEnd()) {
        // readLine with a limit of 1024 returns at most 1023 bytes. A 1500-byte line therefore
        // becomes two entries, of 1023 and 477 bytes, each taking its own index.
        QByteArray piece = content.readLine(MaxPiece + 1);
        // Blank lines are dropped before numbering, so the n-th non-blank line becomes entry n and
        // a blank line never yields an empty entry.
        if (isBlank(piece))
            continue;
        // Only the line ending is cut; any other trailing spaces stay in the text.
        if (piece.endsWith("\r\n"))
            piece.chop(2);
        else if (piece.endsWith('\n'))
            piece.chop(1);
        // Latin-1 maps each byte to one character, so no byte is rejected. The two characters
        // backslash and n become a real line break.
        lines.push_back(QString::fromLatin1(piece).replace(QLatin1String("\\n"), QLatin1String("\n")));
    }
    // A file without a non-blank line leaves the table as it was. Otherwise Load replaces any
    // earlier catalog as a whole.
    if (!lines.empty())
        table.Load(lines);
}

std::pair<int, QString> TranslateStatus(int status)
{
    // Statuses 0, 1400 and -1401 all count as success and give code 0 with the "Ok" text.
    if (status == 0 || status == 1400 || status == -1401)
        return {0, LayerMessages.At(0)};
    // PDU errors map to -(100 + status), so status 2 gives -102, CodeNoSuchName.
    if (status >= 1 && status <= 18)
        return {-(100 + status), PduErrorMessages.At(status - 1)};
    // Code 1100 - status: status 1401 gives -301 and 1414 gives -314.
    if (status >= 1401 && status <= 1414)
        return {1100 - status, UsmErrorMessages.At(status - 1401)};
    // Code status + 1201: status -1402 gives -201 and -1418 gives -217.
    if (status >= -1418 && status <= -1402)
        return {status + 1201, ProcessingErrorMessages.At(-1402 - status)};
    // Code status - 400: status -1 gives -401, and -5, the time-out, gives -405.
    if (status >= -23 && status <= -1)
        return {status - 400, EngineErrorMessages.At(-1 - status)};
    // Any other status, for example 7000, gets UnknownError and entry 28's text.
    return {LayerCode::UnknownError, LayerMessages.At(28)};
}

QString WithPrivacyHint(const QString &message, int status, bool privacy)
{
    // The test uses the raw engine status, not the translated code. Only a time-out with privacy
    // on gets the extra line.
    if (!privacy || status != EngineStatus::Timeout)
        return message;
    return message + QLatin1Char('\n') + QLatin1String(PrivacyTimeoutHint);
}

// m_utf8 is built from m_message, which works because m_message is declared first. what() hands
// out m_utf8's data, so that pointer stays valid for as long as the exception lives.
DiDARUException::DiDARUException(int code, QString message)
    : m_code(code), m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

DiDARUException LayerError(int code)
{
    // Code -506 reads entry 6. The text is fetched now, so a later catalog load leaves an
    // exception that already exists unchanged.
    return DiDARUException(code, LayerMessages.At(-code - 500));
}

DiDARUException CommonError(int code)
{
    // Code -2 reads entry 2, the bad-format text that EditConstraintRule::Parse throws.
    return DiDARUException(code, CommonMessages.At(-code));
}

DiDARUException FileReadError(const QString &path)
{
    constexpr int code = -15;
    // At returns a copy, so filling in [FILENAME] leaves the table's text intact for the next
    // call.
    return DiDARUException(code, CommonMessages.At(-code).replace(QLatin1String("[FILENAME]"), path));
}

} // namespace qsr
