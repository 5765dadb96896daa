#pragma once

#include "sim/MibStore.h"

#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace qsr::sim {

// Keeps the writable values and the rows of tables with dynamic rows in
// net-snmp's persistent file, beside the users, views and targets that
// net-snmp's own modules keep there:
//   simRows <entry OID>               the table's rows are the ones that follow
//   simValue <instance OID> <value>   numbers in decimal, octets in hexadecimal
class StateStore {
public:
    StateStore(MibStore &store, const char *appType);
    ~StateStore();
    StateStore(const StateStore &) = delete;
    StateStore &operator=(const StateStore &) = delete;

    // Registers the file tokens and the save callback; call before init_snmp.
    void attach();
    // Asks for a save at the agent's next chance (after each finished write).
    static void saveSoon();

    // Takes the values whose rows did not exist yet when the file was read:
    // rows that follow other tables (a VLAN's router ports) appear once those
    // are in line. Call after that; what still fails is a problem.
    void takeDeferred();
    // Problems met while reading the file.
    const QStringList &problems() const { return m_problems; }

private:
    static void readRows(const char *token, char *line);
    static void readValue(const char *token, char *line);
    static int save(int major, int minor, void *serverArg, void *clientArg);

    bool take(const std::string &nameText, const std::string &raw);

    static StateStore *s_instance;

    MibStore &m_store;
    const char *m_appType;
    QStringList m_problems;
    std::vector<std::pair<std::string, std::string>> m_deferred; // instance OID and value texts
};

} // namespace qsr::sim
