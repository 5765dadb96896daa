/*
 * Makes directories and writes files that only their owner may use. MakeDirectory walks up from
 * the path to the first existing ancestor and then creates each missing level, outermost first,
 * with mode 0700. Write goes through QSaveFile, so content reaches the target only on commit and a
 * failure leaves the old file.
 */
#include "startup/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace qsr {

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

bool PrivateFiles::MakeDirectory(const QString &path, QString *error)
{
    // The directories made here, from the outermost missing one in.
    QStringList missing;
    // Example: for /a/b/c where only /a exists, the loop prepends /a/b/c, then /a/b, and stops at
    // /a.
    for (QString at = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(at);
         at = QFileInfo(at).path())
        missing.prepend(at);
    // When the path already exists, it alone is visited, so its mode is narrowed to 0700 as well.
    if (missing.isEmpty())
        missing << path;
    for (const QString &directory : std::as_const(missing)) {
        if ((!QFileInfo(directory).isDir() && !QDir().mkdir(directory))
            || !QFile::setPermissions(directory, OwnerOnly | QFileDevice::ExeOwner)) {
            *error = QStringLiteral("cannot make the private directory %1").arg(QDir::toNativeSeparators(directory));
            return false;
        }
    }
    return true;
}

bool PrivateFiles::Write(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // The new file is the owner's alone before anything is written into it.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(OwnerOnly)
                         && file.write(content) == content.size() && file.commit();
    if (!written) {
        *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        // Discards the unfinished temporary file, so the target keeps its old content.
        file.cancelWriting();
    }
    return written;
}

} // namespace qsr
