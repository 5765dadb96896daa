/*
 * Keeps the kept state file whole across saves. load copies the kept file, or a seed, into
 * net-snmp's working file and saves the found state as previous(). attach registers a
 * lowest-priority store callback that copies the working file over the kept one after each save.
 * saveBeforeAnswers makes every answer wait for a pending save. The C callbacks reach the object
 * through the static s_instance, and both hooks do nothing without a kept path.
 */
#include "sim/StateFile.h"

#include "snmp/BoundedRead.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QFile>
#include <QSaveFile>

namespace qsr::sim {

StateFile *StateFile::s_instance = nullptr;

namespace {

// The same 64 MiB limit applies when loading and when copying back after a save.
constexpr qint64 MaxStateBytes = 64 << 20;

// The file holds localized USM keys and communities: for its owner only,
// also when an older one was readable by others.
bool writeWhole(const QString &path, const QByteArray &content)
{
    // QSaveFile writes a temporary file and only commit renames it over path, so a failure at any
    // step leaves the existing file untouched. Permissions are set before any content is written.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size() && file.commit();
}

} // namespace

StateFile::StateFile(QString kept, QString working) : m_kept(std::move(kept)), m_working(std::move(working))
{
}

StateFile::~StateFile()
{
    if (s_instance == this) {
        snmp_unregister_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_STORE_DATA, &StateFile::afterSave, nullptr, 1);
        s_instance = nullptr;
    }
}

bool StateFile::load(const QByteArray &seed, QString *error)
{
    const BoundedRead found = m_kept.isEmpty() ? BoundedRead{} : ReadBounded(m_kept, MaxStateBytes);
    if (found.status == BoundedRead::Unreadable || found.status == BoundedRead::TooLarge ||
        found.status == BoundedRead::NotRegular) {
        *error = QStringLiteral("cannot read the state file %1%2; it is left as it is")
                     .arg(m_kept, found.status == BoundedRead::TooLarge ? QStringLiteral(" (above 64 MiB)") : QString());
        return false;
    }
    // Only Ok counts as state. Any status not refused above starts from seed instead.
    const bool hasState = found.status == BoundedRead::Ok;
    // The found state is copied aside before anything else, so it survives even if a later save
    // overwrites the kept file.
    if (hasState && !writeWhole(previous(), found.bytes)) {
        *error = QStringLiteral("cannot write %1").arg(previous());
        return false;
    }
    if (!writeWhole(m_working, hasState ? found.bytes : seed)) {
        *error = QStringLiteral("cannot write %1").arg(m_working);
        return false;
    }
    return true;
}

void StateFile::attach()
{
    if (m_kept.isEmpty())
        return;
    s_instance = this;
    // no client argument: net-snmp frees those at shutdown
    netsnmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_STORE_DATA, &StateFile::afterSave, nullptr,
                              NETSNMP_CALLBACK_LOWEST_PRIORITY);
}

void StateFile::saveBeforeAnswers(netsnmp_transport *transport)
{
    if (m_kept.isEmpty())
        return;
    // The transport's own send is kept and called after the store, in send below.
    m_send = transport->f_send;
    transport->f_send = &StateFile::send;
}

int StateFile::send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength)
{
    // This stores only when a save was requested, and the store runs afterSave last. The kept file
    // is therefore current before the answer's bytes leave.
    snmp_store_if_needed();
    return s_instance->m_send(t, buffer, size, opaque, olength);
}

int StateFile::afterSave(int, int, void *, void *)
{
    StateFile &self = *s_instance;
    const BoundedRead saved = ReadBounded(self.m_working, MaxStateBytes);
    // A failed copy is only logged. The kept file keeps its last whole content, and the save still
    // reports success.
    if (saved.status != BoundedRead::Ok || !writeWhole(self.m_kept, saved.bytes))
        snmp_log(LOG_ERR, "cannot keep the state in %s\n", self.m_kept.toLocal8Bit().constData());
    return SNMPERR_SUCCESS;
}

} // namespace qsr::sim
