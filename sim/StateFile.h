#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QByteArray>
#include <QString>

namespace qsr::sim {

// The state directory's one file. net-snmp writes its persistent file piece
// by piece, so a crash in the middle of a save would leave half of it; here
// net-snmp works on a private copy, and after each of its saves the whole
// copy replaces the kept file at once (a new file, flushed, then renamed).
// A restart therefore sees the state before or after a request, never half.
class StateFile {
public:
    // kept: the file in the state directory (empty: nothing is kept);
    // working: net-snmp's persistent file.
    StateFile(QString kept, QString working);
    ~StateFile();
    StateFile(const StateFile &) = delete;
    StateFile &operator=(const StateFile &) = delete;

    // Gives net-snmp the kept state, or seed when there is none yet. The
    // state as found stays beside the kept file as previous(). False with an
    // error when the kept file cannot be read; it is left as it is.
    bool load(const QByteArray &seed, QString *error);
    // Copies after every save, after all other savers; call before init_snmp.
    void attach();
    // Wraps the transport's send function: an answer leaves only once the
    // change it acknowledges is in the kept file, so that a crash right
    // after an answer cannot lose what it reported as done.
    void saveBeforeAnswers(netsnmp_transport *transport);

    QString previous() const { return m_kept + QLatin1String(".previous"); }

private:
    static int afterSave(int major, int minor, void *serverArg, void *clientArg);
    static int send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength);

    static StateFile *s_instance;

    QString m_kept;
    QString m_working;
    decltype(netsnmp_transport::f_send) m_send = nullptr;
};

} // namespace qsr::sim
