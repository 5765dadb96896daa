/*
 * Runs the simulated switch as a net-snmp master agent inside this process. start follows a fixed
 * order: write a private configuration and seed the persistent file, initialise the agent and
 * net-snmp's bundled modules, build and register the simulator's store, and hook in state saving.
 * Then init_snmp reads the configuration and persistent data, after which the VLAN tables,
 * triggers, transport and traffic are attached. run loops over agent_check_and_process, while
 * ticks from the LED model advance the traffic and publish counters and RMON history. The
 * destructor shuts the agent down only if start got as far as init_agent.
 */
#include "sim/SwitchAgent.h"

#include "catalog/tables/VariableTables.h"
#include "sim/ForwardingDatabase.h"
#include "sim/NodeHandler.h"
#include "sim/StoreBuilder.h"
#include "snmp/VendorRoot.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <QDir>
#include <QFile>
#include <vector>

// net-snmp's own agent modules (libnetsnmpmibs)
extern "C" {
// These initialisers of net-snmp's bundled modules are called in start after init_agent and before
// init_snmp, so their configuration tokens exist when the files are read.
void init_system_mib(void);
void init_sysORTable(void);
void init_snmp_mib(void);
void init_vacm_vars(void);
void init_vacm_context(void);
void init_setSerialNo(void);
void init_snmpEngine(void);
void init_snmpMPDStats(void);
void init_usmStats(void);
void init_usmUser(void);
void init_snmpTargetAddrEntry(void);
void init_snmpTargetParamsEntry(void);
void init_target_counters(void);
void init_snmpNotifyTable(void);
void init_snmpNotifyFilterProfileTable(void);
void init_snmpNotifyFilterTable(void);
}

namespace qsr::sim {

namespace {

// Both group names are used in the group lines and in the access lines of the generated
// configuration.
constexpr const char *ReadGroup = "qsrRead";
constexpr const char *WriteGroup = "qsrWrite";

// Views and groups: the read community reads everything, the write community
// and every user read and write everything.
QByteArray configuration()
{
    QByteArray text = "# written by the switch simulator at every start\n"
                      "sysDescr QSR-7110F Fast Ethernet Switch (simulated)\n"
                      "sysObjectID " QSR_VENDOR_ROOT ".11.63.1.1\n"
                      "sysServices 2\n" // a bridge
                      "view all included .1\n";
    // Each community becomes both a v1 and a v2c security name in its group, so both protocol
    // versions get the same rights.
    for (const Community &c : Communities)
        for (const char *model : {"v1", "v2c"})
            text += QByteArray("group ") + (c.write ? WriteGroup : ReadGroup) + ' ' + model + ' ' + c.name + '\n';
    for (const UsmUser &u : Users)
        text += QByteArray("group ") + WriteGroup + " usm " + u.name + '\n';
    // The read group reads the all view and writes nothing, and the write group also writes it.
    // Both use the empty context matched exactly, with noauth as the lowest required level, so any
    // security level qualifies.
    text += QByteArray("access ") + ReadGroup + " \"\" any noauth exact all none none\n";
    text += QByteArray("access ") + WriteGroup + " \"\" any noauth exact all all none\n";
    return text;
}

// First contents of the persistent file: the users and the writable system
// objects. net-snmp rewrites the file from then on.
QByteArray persistentSeed()
{
    QByteArray text;
    // A user gets an auth or priv protocol and a quoted passphrase only where one is set; a user
    // with neither is noAuthNoPriv.
    for (const UsmUser &u : Users) {
        text += QByteArray("createUser ") + u.name;
        if (u.auth != AuthProtocol::None)
            text += QByteArray(" ") + protocolName(u.auth) + " \"" + u.authPassphrase + '"';
        if (u.priv != PrivProtocol::None)
            text += QByteArray(" ") + protocolName(u.priv) + " \"" + u.privPassphrase + '"';
        text += '\n';
    }
    // The psys lines are the persistent forms of sysName, sysContact and sysLocation, which
    // net-snmp's system module reads back.
    text += "psysName QSR-7110F\npsysContact admin@example.com\npsysLocation Lab rack 1\n";
    return text;
}

} // namespace

// m_state is bound to m_store here, which depends on m_store being declared before m_state; the
// datagram limit and the fault injector take their settings from the options.
SwitchAgent::SwitchAgent(SimOptions options)
    : m_options(std::move(options)), m_state(m_store, AppType), m_datagramLimit(m_options.maxMessage),
      m_faults({m_options.delayMs, m_options.dropShare, m_options.dupShare, m_options.reorderShare, m_options.seed})
{
}

SwitchAgent::~SwitchAgent()
{
    // Before init_agent has run there is nothing to shut down.
    if (!m_running)
        return;
    // These three are released before snmp_shutdown; all other members are destroyed after it.
    m_leds.reset();
    m_mailTest.reset();
    m_communities.reset();
    snmp_shutdown(AppType); // saves the persistent file
}

bool SwitchAgent::prepareDirectories(QString *error)
{
    if (!m_scratch.isValid()) {
        *error = QStringLiteral("cannot create a scratch directory: %1").arg(m_scratch.errorString());
        return false;
    }
    // net-snmp reads only from the scratch directory: conf holds the generated configuration and
    // state the persistent file it works on.
    m_configDir = m_scratch.filePath(QStringLiteral("conf"));
    const QString persistentDir = m_scratch.filePath(QStringLiteral("state"));
    const QString stateDir = m_options.stateDir.isEmpty() ? QString() : QDir(m_options.stateDir).absolutePath();
    if (!QDir().mkpath(m_configDir) || !QDir().mkpath(persistentDir) || (!stateDir.isEmpty() && !QDir().mkpath(stateDir))) {
        *error = QStringLiteral("cannot create the directory %1").arg(stateDir.isEmpty() ? persistentDir : stateDir);
        return false;
    }
    const QString fileName = QLatin1String(AppType) + QLatin1String(".conf");
    // StateFile is given both paths, with an empty state-directory path when no state directory
    // was requested.
    m_stateFile = std::make_unique<StateFile>(stateDir.isEmpty() ? QString() : stateDir + QLatin1Char('/') + fileName,
                                              persistentDir + QLatin1Char('/') + fileName);
    // The file is named after AppType, the name init_snmp(AppType) reads.
    QFile configFile(m_configDir + QLatin1Char('/') + fileName);
    const QByteArray config = configuration();
    if (!configFile.open(QIODevice::WriteOnly) || configFile.write(config) != config.size()) {
        *error = QStringLiteral("cannot write the agent's configuration under %1").arg(m_configDir);
        return false;
    }
    if (!m_stateFile->load(persistentSeed(), error))
        return false;
    // Nothing of the machine's or the user's net-snmp set-up may reach the agent.
    for (const char *name : {"SNMPCONFPATH", "SNMP_PERSISTENT_FILE", "SNMP_PERSISTENT_DIR", "MIBFILES", "MIBDIRS"})
        qunsetenv(name);
    // An empty MIBS list loads no MIB modules, and the MIB directory points at the configuration
    // directory, so no MIB files from the machine are parsed.
    qputenv("MIBS", "");
    // These settings must exist before init_agent and init_snmp, which start calls only after this
    // returns.
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, m_configDir.toLocal8Bit().constData());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, persistentDir.toLocal8Bit().constData());
    netsnmp_set_mib_directory(m_configDir.toLocal8Bit().constData());
    return true;
}

void SwitchAgent::buildStore()
{
    StoreBuilder builder(m_store, ValueRules());
    // The console's tables go in before the simulator's, so an object listed by both is served as
    // the console defines it; data are applied only after all tables exist.
    builder.addTables(AllVariableTables());
    builder.addTables(SimulatorTables());
    builder.applyData(InitialValues(), Rows(), Holes());
    m_warnings += builder.warnings();
    // The port choice and the forwarding entries work on the finished store.
    FrontPanelLeds::choosePort(m_store, FrontPanel(), m_options.port9);
    fillForwardingDatabase(m_store, Forwarding(), FrontPanel(), m_options.fdbSize);
}

bool SwitchAgent::applyFaults(QString *error)
{
    using Fault = void (*)(TableNode &);
    // Each option names the tables to fault. An empty option is skipped, a name matching no table
    // makes start fail, and every matching node gets the fault.
    const std::pair<QString, Fault> faults[] = {
        {m_options.stuckTable, [](TableNode &t) { t.setNextFault(TableNode::NextFault::Repeat); }},
        {m_options.backwardsTable, [](TableNode &t) { t.setNextFault(TableNode::NextFault::Backwards); }},
        {m_options.noBulkTable, [](TableNode &t) { t.refuseBulk(); }},
    };
    for (const auto &[table, fault] : faults) {
        if (table.isEmpty())
            continue;
        const std::vector<TableNode *> nodes = m_store.findTables(table);
        if (nodes.empty()) {
            *error = QStringLiteral("no table \"%1\" to make faulty").arg(table);
            return false;
        }
        for (TableNode *node : nodes)
            fault(*node);
    }
    return true;
}

bool SwitchAgent::listen(QString *error)
{
    const QByteArray address = "udp:" + m_options.address.toLatin1() + ':' + QByteArray::number(m_options.port);
    netsnmp_transport *transport = netsnmp_transport_open_server(AppType, address.constData());
    if (!transport) {
        *error = QStringLiteral("cannot listen on %1 (port in use?)").arg(QLatin1String(address));
        return false;
    }
    // The size limit, fault injector and pre-answer save are hooked onto the transport before it
    // is registered with the agent, so the first request already passes through them.
    m_datagramLimit.attach(transport);
    m_faults.attach(transport);
    m_stateFile->saveBeforeAnswers(transport);
    if (netsnmp_register_agent_nsap(transport) < 0) {
        *error = QStringLiteral("cannot serve on %1").arg(QLatin1String(address));
        return false;
    }
    return true;
}

bool SwitchAgent::start(QString *error)
{
    if (!prepareDirectories(error))
        return false;
    // Only net-snmp messages at warning level or worse reach stderr.
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_STDERR, LOG_WARNING);
    // A role of 0 makes this the master agent rather than an AgentX subagent.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0); // master agent
    init_agent(AppType);
    for (void (*init)() : {init_system_mib, init_sysORTable, init_snmp_mib, init_vacm_vars, init_vacm_context,
                           init_setSerialNo, init_snmpEngine, init_snmpMPDStats, init_usmStats, init_usmUser,
                           init_snmpTargetAddrEntry, init_snmpTargetParamsEntry, init_target_counters,
                           init_snmpNotifyTable, init_snmpNotifyFilterProfileTable, init_snmpNotifyFilterTable})
        init();
    // Set as soon as the agent exists, so the destructor shuts it down even if a later step of
    // start fails.
    m_running = true;

    buildStore();
    if (!applyFaults(error))
        return false;
    // Roots returned by registerAll leave the store before change listeners are added, so they
    // never request saves.
    for (const Oid &root : NodeHandler::registerAll(m_store))
        m_store.remove(root); // served by net-snmp's own modules
    // From here on, any change to a remaining node requests a save.
    for (const auto &[root, node] : m_store.nodes())
        node->addChangeListener(&StateStore::saveSoon);
    m_communities = std::make_unique<CommunityTable>(m_store);
    m_communities->seed(Communities);
    // Both attach calls must come before init_snmp, which is when the persistent file's tokens are
    // read.
    m_state.attach();
    m_stateFile->attach();

    init_snmp(AppType); // reads the configuration and the persistent file
    // sync runs after init_snmp, once the persistent data are in.
    m_communities->sync();
    // The VLAN tables attach only after init_snmp, and deferred values are taken after that,
    // because rows that follow other tables appear only once those are attached.
    m_vlans = std::make_unique<VlanTables>(m_store);
    if (m_vlans->valid())
        m_vlans->attach();
    else
        m_warnings << QStringLiteral("the VLAN tables are incomplete; they do not follow each other");
    m_state.takeDeferred();
    m_warnings += m_state.problems();
    if (!m_state.problems().isEmpty())
        m_warnings << QStringLiteral("the state file as found is kept in %1").arg(m_stateFile->previous());
    m_triggers = std::make_unique<TriggerActions>(m_store, Triggers());
    m_warnings += m_triggers->warnings();
    netsnmp_set_lookup_cache_size(-1); // as a master agent; no AgentX or SMUX listeners
    if (!listen(error))
        return false;
    startTraffic();
    m_mailTest = std::make_unique<MailTest>(m_store, TestMail());
    if (!m_mailTest->start())
        m_warnings << QStringLiteral("the test mail's objects are not served");
    return true;
}

void SwitchAgent::startTraffic()
{
    m_leds = std::make_unique<FrontPanelLeds>(m_store, FrontPanel());
    m_counters = std::make_unique<PortCounters>(m_store, PortObjects(), DataSourceColumns());
    m_history = std::make_unique<RmonHistory>(m_store, History());
    // Traffic before the start: a day per port number at the mean load of the busy pattern.
    const TrafficModel &model = Traffic();
    // The mean weights the busy load two parts to one idle part. Example: busy 0.6 and idle 0.3
    // give (1.2 + 0.3) / 3 = 0.5.
    const double meanLoad = (2 * model.busyLoad + model.idleLoad) / 3;
    // The CPU port is numbered one past the front-panel ports and always uses the CPU load.
    const int cpu = FrontPanel().portCount + 1;
    for (int port = 1; port <= cpu; ++port)
        m_traffic.advance(port, m_leds->state(port), port == cpu ? model.cpuLoad : meanLoad,
                          double(model.startSeconds) * port);
    // From here on the LEDs call onTick with each tick number.
    m_leds->start([this](unsigned tick) { onTick(tick); });
}

void SwitchAgent::onTick(unsigned tick)
{
    const TrafficModel &model = Traffic();
    const int cpu = FrontPanel().portCount + 1;
    // Each port's link read once a tick; the counters written below leave it as it is.
    std::vector<PortLink> links(size_t(cpu) + 1);
    for (int port = 1; port <= cpu; ++port) {
        // The CPU port takes the CPU load; front-panel ports take the busy or idle load according
        // to the LED pattern for this tick.
        const double load = port == cpu                          ? model.cpuLoad
                            : FrontPanelLeds::busy(port, tick) ? model.busyLoad
                                                               : model.idleLoad;
        links[size_t(port)] = m_leds->state(port);
        m_traffic.advance(port, links[size_t(port)], load);
    }
    const auto link = [this, &links](int port) {
        // Ports outside 1..cpu are not in the snapshot, so their state is read live from the LEDs.
        return port > 0 && size_t(port) < links.size() ? links[size_t(port)] : m_leds->state(port);
    };
    m_counters->publish(m_traffic, link);
    // History samples are stamped with the agent's uptime, cut to 32 bits.
    m_history->sample(m_traffic, link, uint32_t(netsnmp_get_agent_uptime()));
}

void SwitchAgent::run(const volatile std::sig_atomic_t &stop)
{
    // stop is checked only between passes. Each pass blocks in agent_check_and_process until
    // something is processed, then snmp_store_if_needed writes the persistent file if a save was
    // requested, as saveSoon does.
    while (!stop) {
        agent_check_and_process(1);
        snmp_store_if_needed();
    }
}

QString SwitchAgent::startLine() const
{
    // Each user is listed with its protocols and passphrases, and a user without auth is shown as
    // noAuthNoPriv.
    QStringList users;
    for (const UsmUser &u : Users) {
        if (u.auth == AuthProtocol::None)
            users << QStringLiteral("%1 (noAuthNoPriv)").arg(QLatin1String(u.name));
        else
            users << QStringLiteral("%1 (%2 \"%3\", %4 \"%5\")")
                         .arg(QLatin1String(u.name), QLatin1String(protocolName(u.auth)), QLatin1String(u.authPassphrase),
                              QLatin1String(protocolName(u.priv)), QLatin1String(u.privPassphrase));
    }
    // The seed is appended only when a drop, duplicate or reorder share is set.
    return QStringLiteral("%1: QSR-7110F simulator listening on udp %2:%3; read community \"%4\", "
                          "write community \"%5\"; SNMPv3 users %6; state in %7")
        .arg(QLatin1String(AppType), m_options.address)
        .arg(m_options.port)
        .arg(QLatin1String(ReadCommunity.name), QLatin1String(WriteCommunity.name), users.join(QStringLiteral(", ")),
             m_options.stateDir.isEmpty() ? QStringLiteral("memory only") : QDir(m_options.stateDir).absolutePath())
        + (m_options.dropShare > 0 || m_options.dupShare > 0 || m_options.reorderShare > 0
               ? QStringLiteral("; faults with --seed %1").arg(m_options.seed)
               : QString());
}

} // namespace qsr::sim
