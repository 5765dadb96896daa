#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <vector>

namespace qsr::test {

// Things that may stand where a program expects a file to read and that are
// not regular files: each must be refused at once, without a hang, and left
// as it is.
struct NotAFile {
    const char *name;
    bool (*make)(const QString &path);

    static const std::vector<NotAFile> &All()
    {
        static const std::vector<NotAFile> kinds = {
            {"FIFO", [](const QString &p) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
            {"directory", [](const QString &p) { return QDir().mkdir(p); }},
            {"device", [](const QString &p) { return QFile::link(QStringLiteral("/dev/null"), p); }},
            {"symbolic link to /dev/zero", [](const QString &p) { return QFile::link(QStringLiteral("/dev/zero"), p); }},
        };
        return kinds;
    }

    // True when something other than a regular file is still at path.
    static bool stillThere(const QString &path)
    {
        struct stat found {};
        return stat(QFile::encodeName(path).constData(), &found) == 0 && !S_ISREG(found.st_mode);
    }

    static void Remove(const QString &path)
    {
        if (!QFile::remove(path))
            QDir().rmdir(path);
    }
};

} // namespace qsr::test
