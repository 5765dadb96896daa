// qsr-hostile-agent: an SNMP agent on 127.0.0.1 that answers in one chosen
// wrong way, for the console's tests. It serves one table: every column under
// Column has the rows 1 to 3, column 1 holding the row number and every other
// column the text "row <n>". SNMPv1/v2c take any community; SNMPv3 has the
// simulator's users. Each request is logged as "request <id>" on stdout.
#include "sim/Credentials.h"
#include "testbed/Ber.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/select.h>

namespace {

// Table names are Column.<column>.<row>; rowOf, setValue and answerVarbind index names by
// ColumnLength.
const oid Column[] = {1, 3, 6, 1, 4, 1, 32473, 999, 1, 1};
constexpr size_t ColumnLength = OID_LENGTH(Column);
constexpr int Rows = 3;
// Beyond follows every name under Column: get-next past the last row lands here, and more-varbinds
// adds it.
const oid Beyond[] = {1, 3, 6, 1, 4, 1, 32473, 999, 2};

struct Behaviour {
    const char *name;
    const char *help;
};

// Printed by usage; choose matches plain names here, while the "=N" and "=KIND" forms are handled
// by their prefixes before this table is searched.
const Behaviour Behaviours[] = {
    {"normal", "answers correctly"},
    {"duplicate", "sends every answer twice"},
    {"wrong-reqid", "answers with another request ID"},
    {"fewer-varbinds", "leaves the last varbind out of the answer"},
    {"more-varbinds", "adds a varbind to the answer"},
    {"wrong-type", "answers text columns with Counter64 values"},
    {"long-string", "answers text columns with 65000-octet strings"},
    {"end-of-view", "ends get-next walks after row 2 with endOfMibView"},
    {"stand-still", "answers a get-next after row 1 with the name asked"},
    {"backwards", "answers a get-next after row 2 with the row before"},
    {"no-such", "answers text columns with noSuchInstance"},
    {"error-status=N", "answers with error status N and error index 1"},
    {"error-index=N", "answers with error status genErr and error index N"},
    {"other-port", "sends a forged answer from another port before the real one"},
    {"other-community", "sends a forged answer with another community before the real one"},
    {"other-version", "sends a forged answer in another version before the real one"},
    {"report=KIND", "answers SNMPv3 requests with a report: unknown-engine-id, not-in-time-window, unknown-user, "
                    "wrong-digest, unsupported-level or decryption-error"},
};

struct ReportKind {
    const char *name;
    int error;
};

// Maps each report KIND to the USM error that snmpv3_make_report turns into a report.
const ReportKind ReportKinds[] = {
    {"unknown-engine-id", SNMPERR_USM_UNKNOWNENGINEID},
    {"not-in-time-window", SNMPERR_USM_NOTINTIMEWINDOW},
    {"unknown-user", SNMPERR_USM_UNKNOWNSECURITYNAME},
    {"wrong-digest", SNMPERR_USM_AUTHENTICATIONFAILURE},
    {"unsupported-level", SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL},
    {"decryption-error", SNMPERR_USM_DECRYPTIONERROR},
};

// Reaches onMessage through callback_magic; it holds both sessions so a forged answer can leave
// from the second one.
struct Agent {
    std::string behaviour;
    long number = 0; // the N of a behaviour "name=N"
    // Nonzero only for a recognised report=KIND; then SNMPv3 requests get a report instead of an
    // answer.
    int reportError = 0;
    void *session = nullptr;
    void *otherPort = nullptr;
};

// Set by the SIGTERM/SIGINT handler and polled by main's loop.
volatile std::sig_atomic_t stopRequested = 0;

bool is(const Agent &agent, const char *name)
{
    // Compares the whole argument, so "error-status=5" matches no plain name.
    return agent.behaviour == name;
}

// Row n of a column name under Column, or 0 for the bare column; -1 elsewhere.
int rowOf(const netsnmp_variable_list &vb)
{
    // E.g. Column.2 gives 0, Column.2.3 gives 3, Column.2.3.4 and anything outside Column give -1.
    if (vb.name_length < ColumnLength + 1 || snmp_oidtree_compare(vb.name, vb.name_length, Column, ColumnLength) != 0)
        return -1;
    if (vb.name_length == ColumnLength + 1)
        return 0;
    // The row arc is not range-checked here; callers compare it with Rows.
    return vb.name_length == ColumnLength + 2 ? int(vb.name[ColumnLength + 1]) : -1;
}

void setValue(const Agent &agent, netsnmp_variable_list &vb, int row)
{
    // Column 1 holds the row number as INTEGER; only the other, text columns are changed by the
    // faulty behaviours.
    const bool textColumn = vb.name_length > ColumnLength && vb.name[ColumnLength] != 1;
    if (!textColumn) {
        const long number = row;
        snmp_set_var_typed_value(&vb, ASN_INTEGER, &number, sizeof number);
    } else if (is(agent, "wrong-type")) {
        const counter64 big{1, 2};
        snmp_set_var_typed_value(&vb, ASN_COUNTER64, &big, sizeof big);
    } else if (is(agent, "no-such")) {
        snmp_set_var_typed_value(&vb, SNMP_NOSUCHINSTANCE, nullptr, 0);
    } else if (is(agent, "long-string")) {
        // Every row of a text column gets the same 65000-octet value.
        const std::string text(65000, 'x');
        snmp_set_var_typed_value(&vb, ASN_OCTET_STR, text.data(), text.size());
    } else {
        const std::string text = "row " + std::to_string(row);
        snmp_set_var_typed_value(&vb, ASN_OCTET_STR, text.data(), text.size());
    }
}

// The correct value (get) or next name and value (get-next) of one varbind.
void answerVarbind(const Agent &agent, int command, netsnmp_variable_list &vb)
{
    const int row = rowOf(vb);
    // Every command but get-next is answered as a get: rows 1 to Rows get their value, every other
    // name noSuchObject.
    if (command != SNMP_MSG_GETNEXT) {
        if (row > 0 && row <= Rows)
            setValue(agent, vb, row);
        else
            snmp_set_var_typed_value(&vb, SNMP_NOSUCHOBJECT, nullptr, 0);
        return;
    }
    // Tested before the row range, so from row 2 on each column ends; e.g. after Column.2.2 comes
    // endOfMibView instead of Column.2.3.
    if (is(agent, "end-of-view") && row >= 2) {
        snmp_set_var_typed_value(&vb, SNMP_ENDOFMIBVIEW, nullptr, 0);
        return;
    }
    // Row 0 is the bare column, so get-next from Column.2 gives Column.2.1; row Rows and names
    // outside Column fall through to Beyond.
    if (row >= 0 && row < Rows) {
        // The row after the one asked; one before it when going backwards,
        // the same one when standing still.
        int next = row + 1;
        // E.g. stand-still answers Column.2.2 with Column.2.2, and backwards answers it with
        // Column.2.1; row 1 under backwards still moves on to row 2.
        if (is(agent, "stand-still") && row >= 1)
            next = row;
        else if (is(agent, "backwards") && row >= 2)
            next = row - 1;
        oid name[MAX_OID_LEN];
        // Copies Column and the column arc from the request (row ≥ 0 guarantees that many arcs),
        // then appends the chosen row.
        memcpy(name, vb.name, (ColumnLength + 1) * sizeof(oid));
        name[ColumnLength + 1] = oid(next);
        snmp_set_var_objid(&vb, name, ColumnLength + 2);
        setValue(agent, vb, next);
        return;
    }
    // Beyond lies outside every column, so a walk of a column ends there.
    snmp_set_var_objid(&vb, Beyond, OID_LENGTH(Beyond));
    const long zero = 0;
    snmp_set_var_typed_value(&vb, ASN_INTEGER, &zero, sizeof zero);
}

// The error status that leaves as -1, encoded in as many octets.
constexpr long MinusOneStandIn = 0x7f;

// net-snmp's build of a message, with an SNMPv1/v2c error status of the
// stand-in turned into -1.
int buildAnswer(netsnmp_session *session, netsnmp_pdu *pdu, u_char **buffer, size_t *size, size_t *offset)
{
    *offset = 0;
    // buildAnswer is registered as the reverse-build hook: on success the message is offset octets
    // long and ends at the end of the buffer.
    if (snmp_build(buffer, size, offset, session, pdu) != SNMPERR_SUCCESS)
        return -1;
    // The hook's message starts at the front of the buffer.
    memmove(*buffer, *buffer + *size - *offset, *offset);
    if (pdu->version == SNMP_VERSION_3 || pdu->errstat != MinusOneStandIn)
        return 0;
    const qsr::test::ber::Message m =
        qsr::test::ber::Parse(std::string(reinterpret_cast<const char *>(*buffer), *offset));
    // The status was encoded as the one content octet 0x7f; overwriting it with 0xff makes the
    // one-octet two's-complement INTEGER -1 without changing any length.
    if (m.valid && m.errorStatus.length == 1 && (*buffer)[m.errorStatus.content] == MinusOneStandIn)
        (*buffer)[m.errorStatus.content] = 0xff;
    return 0;
}

// The force flag is set only around the clone; both the request and the copy end with the
// request's original flags.
netsnmp_pdu *cloneOf(netsnmp_pdu &request)
{
    const u_long flags = request.flags;
    request.flags |= UCD_MSG_FLAG_FORCE_PDU_COPY;
    netsnmp_pdu *copy = snmp_clone_pdu(&request);
    request.flags = flags;
    if (copy)
        copy->flags = flags;
    return copy;
}

// snmp_sess_send returns 0 on failure and then leaves the PDU to the caller, so it is freed here;
// a null PDU is ignored.
void send(void *session, netsnmp_pdu *pdu)
{
    if (pdu && snmp_sess_send(session, pdu) == 0)
        snmp_free_pdu(pdu);
}

// Frees the security model's per-message state of the request and clears the pointer before the
// request is cloned into a report.
void releaseSecurityState(netsnmp_pdu &pdu)
{
    if (!pdu.securityStateRef)
        return;
    if (struct snmp_secmod_def *model = find_sec_mod(pdu.securityModel); model && model->pdu_free_state_ref)
        model->pdu_free_state_ref(pdu.securityStateRef);
    pdu.securityStateRef = nullptr;
}

// If snmpv3_make_report fails, the clone is freed and nothing is sent.
void answerWithReport(Agent &agent, netsnmp_pdu &request)
{
    releaseSecurityState(request);
    netsnmp_pdu *report = cloneOf(request);
    if (report && snmpv3_make_report(report, agent.reportError) == 0)
        send(agent.session, report);
    else if (report)
        snmp_free_pdu(report);
}

netsnmp_pdu *answerOf(Agent &agent, netsnmp_pdu &request)
{
    netsnmp_pdu *answer = cloneOf(request);
    if (!answer)
        return nullptr;
    // An SNMPv3 answer goes out under the security of the request: the copy
    // has its own of the request's security state.
    answer->command = SNMP_MSG_RESPONSE;
    // Reset because the clone keeps whatever status and index the request carried.
    answer->errstat = SNMP_ERR_NOERROR;
    answer->errindex = 0;
    // The request's command is passed, since the answer's command is already RESPONSE.
    for (netsnmp_variable_list *vb = answer->variables; vb; vb = vb->next_variable)
        answerVarbind(agent, request.command, *vb);
    // At most one fault applies; rfind(prefix, 0) == 0 tests for a prefix.
    if (agent.behaviour.rfind("error-status=", 0) == 0) {
        // net-snmp takes -1 for "not set" and sends 0: a stand-in of the
        // same encoded length goes out as -1 (buildAnswer).
        answer->errstat = agent.number == -1 ? MinusOneStandIn : agent.number;
        answer->errindex = 1;
    } else if (agent.behaviour.rfind("error-index=", 0) == 0) {
        answer->errstat = SNMP_ERR_GENERR;
        // The index is used as given, whether 0 or past the last varbind.
        answer->errindex = agent.number;
    } else if (is(agent, "wrong-reqid")) {
        // The answer's ID differs by one from the request's.
        answer->reqid += 1;
    } else if (is(agent, "fewer-varbinds") && answer->variables) {
        // Walks a pointer to the last link so the last varbind can be freed and unlinked; a
        // one-varbind answer ends with none.
        netsnmp_variable_list **last = &answer->variables;
        while ((*last)->next_variable)
            last = &(*last)->next_variable;
        snmp_free_var(*last);
        *last = nullptr;
    } else if (is(agent, "more-varbinds")) {
        // Appends Beyond with a NULL value after the answered varbinds.
        snmp_add_null_var(answer, Beyond, OID_LENGTH(Beyond));
    }
    return answer;
}

// A forged copy of the answer, sent before it.
void forge(Agent &agent, netsnmp_pdu &request)
{
    // Built like a correct answer, but every octet-string value becomes "forged".
    netsnmp_pdu *forged = cloneOf(request);
    if (!forged)
        return;
    forged->command = SNMP_MSG_RESPONSE;
    for (netsnmp_variable_list *vb = forged->variables; vb; vb = vb->next_variable) {
        answerVarbind(agent, request.command, *vb);
        if (vb->type == ASN_OCTET_STR)
            snmp_set_var_typed_value(vb, ASN_OCTET_STR, "forged", 6);
    }
    if (is(agent, "other-community")) {
        // The copied community is freed before a six-octet "forged" copy replaces it.
        free(forged->community);
        forged->community = reinterpret_cast<u_char *>(strdup("forged"));
        forged->community_len = 6;
    } else if (is(agent, "other-version")) {
        // Swaps v1 and v2c; any other version becomes v1.
        forged->version = forged->version == SNMP_VERSION_1 ? SNMP_VERSION_2c : SNMP_VERSION_1;
    }
    // The second session sits on a system-chosen port, so under other-port the forgery comes from
    // a port the client did not address.
    send(is(agent, "other-port") ? agent.otherPort : agent.session, forged);
}

// Returns 1 in every case; events other than a received message are ignored.
int onMessage(int operation, netsnmp_session *, int, netsnmp_pdu *request, void *magic)
{
    Agent &agent = *static_cast<Agent *>(magic);
    if (operation != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || !request)
        return 1;
    // Flushed at once so HostileAgent::requestIds sees each ID while the process runs.
    std::printf("request %ld\n", request->reqid);
    std::fflush(stdout);
    // With a report kind only SNMPv3 requests get a report; v1/v2c requests get a normal answer.
    if (agent.reportError && request->version == SNMP_VERSION_3) {
        answerWithReport(agent, *request);
        return 1;
    }
    // The forgery is sent before the real answer.
    if (is(agent, "other-port") || is(agent, "other-community") || is(agent, "other-version"))
        forge(agent, *request);
    netsnmp_pdu *answer = answerOf(agent, *request);
    // The duplicate is a separate clone because a successful send hands its PDU to the library.
    if (is(agent, "duplicate") && answer)
        send(agent.session, snmp_clone_pdu(answer));
    send(agent.session, answer);
    return 1;
}

void *openServer(const std::string &address, Agent *agent)
{
    netsnmp_transport *transport = netsnmp_transport_open_server("qsrhostile", address.c_str());
    if (!transport)
        return nullptr;
    netsnmp_session config;
    snmp_sess_init(&config);
    config.version = SNMP_DEFAULT_VERSION;
    // Authoritative, so the session acts as the SNMPv3 engine whose engine ID main sets.
    config.isAuthoritative = SNMP_SESS_AUTHORITATIVE;
    config.callback = onMessage;
    config.callback_magic = agent;
    // buildAnswer takes the reverse-build slot, which is why it finds the message at the buffer's
    // end.
    return snmp_sess_add_ex(&config, transport, nullptr, nullptr, nullptr, nullptr, buildAnswer, nullptr, nullptr);
}

void addUsers()
{
    // Each user becomes a line "name [auth protocol and passphrase] [privacy protocol and
    // passphrase]" for the createUser directive.
    for (const qsr::sim::UsmUser &u : qsr::sim::Users) {
        std::string line = u.name;
        if (u.auth != qsr::sim::AuthProtocol::None)
            line += std::string(" ") + qsr::sim::protocolName(u.auth) + " " + u.authPassphrase;
        if (u.priv != qsr::sim::PrivProtocol::None)
            line += std::string(" ") + qsr::sim::protocolName(u.priv) + " " + u.privPassphrase;
        usm_parse_create_usmUser("createUser", line.data());
    }
}

int usage(const char *problem)
{
    // Exits with status 2 after listing every behaviour.
    std::fprintf(stderr, "qsr-hostile-agent: %s\nusage: qsr-hostile-agent --port <n> --behaviour <behaviour>\n", problem);
    for (const Behaviour &b : Behaviours)
        std::fprintf(stderr, "  %-16s %s\n", b.name, b.help);
    return 2;
}

bool choose(Agent &agent, const std::string &text)
{
    // The name keeps its "="; e.g. "error-status=-1" splits into "error-status=" and "-1",
    // "duplicate" into "duplicate" and an empty value.
    const size_t equals = text.find('=');
    const std::string name = text.substr(0, equals == std::string::npos ? text.size() : equals + 1);
    const std::string value = equals == std::string::npos ? std::string() : text.substr(equals + 1);
    // The whole text is kept, so is() compares plain names and answerOf's prefix tests see the
    // number.
    agent.behaviour = text;
    if (name == "report=") {
        for (const ReportKind &k : ReportKinds)
            if (value == k.name)
                agent.reportError = k.error;
        // An unknown KIND leaves reportError at 0 and fails.
        return agent.reportError != 0;
    }
    if (name == "error-status=" || name == "error-index=") {
        char *end = nullptr;
        agent.number = std::strtol(value.c_str(), &end, 10);
        // The whole value must be base 10; e.g. "3x" fails because end stops at "x", and an empty
        // value fails.
        return !value.empty() && *end == 0;
    }
    // Only plain names can match here; the "=N" and "=KIND" forms were handled above.
    for (const Behaviour &b : Behaviours)
        if (name == b.name)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    Agent agent;
    std::string port, behaviour = "normal";
    // Arguments come in pairs; a lone trailing one ends the loop and fails the argc parity test
    // below.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--port"))
            port = argv[i + 1];
        else if (!std::strcmp(argv[i], "--behaviour"))
            behaviour = argv[i + 1];
        else
            return usage("unknown argument");
    }
    if (port.empty() || argc % 2 == 0 || !choose(agent, behaviour))
        return usage("bad arguments");

    // No config files and no persistent state are read or written, so only the users added below
    // exist.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    // An empty MIBS list loads no MIB modules.
    setenv("MIBS", "", 1);
    const char engineId[] = "qsr-hostile-agent";
    // A fixed engine ID for SNMPv3; sizeof - 1 leaves out the terminating NUL.
    set_exact_engineID(reinterpret_cast<const u_char *>(engineId), sizeof engineId - 1);
    init_snmp("qsrhostile");
    // Users are created after init_snmp has set up the USM.
    addUsers();

    agent.session = openServer("udp:127.0.0.1:" + port, &agent);
    // Port 0 lets the system choose; this session only sends, since the loop below reads
    // agent.session alone.
    agent.otherPort = openServer("udp:127.0.0.1:0", &agent);
    if (!agent.session || !agent.otherPort) {
        std::fprintf(stderr, "qsr-hostile-agent: cannot listen on udp 127.0.0.1:%s\n", port.c_str());
        return 1;
    }
    struct sigaction action {};
    // The handler only sets the flag; the loop checks it at least once a second.
    action.sa_handler = [](int) { stopRequested = 1; };
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::printf("qsr-hostile-agent (%s) listening on udp 127.0.0.1:%s\n", behaviour.c_str(), port.c_str());
    std::fflush(stdout);

    while (!stopRequested) {
        fd_set fds;
        FD_ZERO(&fds);
        int nfds = 0, block = 1;
        timeval timeout{1, 0};
        // The session's descriptors are collected, but its timeout is replaced by a fixed second
        // so the stop flag is polled.
        snmp_sess_select_info(agent.session, &nfds, &fds, &timeout, &block);
        timeout = {1, 0};
        if (select(nfds, &fds, nullptr, nullptr, &timeout) > 0)
            snmp_sess_read(agent.session, &fds);
    }
    snmp_sess_close(agent.otherPort);
    snmp_sess_close(agent.session);
    snmp_shutdown("qsrhostile");
    return 0;
}
