#pragma once

#include <QByteArray>
#include <QString>

namespace qsr {

// Files that hold secrets (pass phrases, communities): a directory only its
// owner may enter (0700) and files only its owner may read (0600), each
// replaced as a whole, so that a crash leaves the old content or the new one.
class PrivateFiles {
public:
    // Makes the directory and its missing parents, each with mode 0700, and
    // gives the directory itself mode 0700 also when it was there with a
    // wider one. False with a reason in error.
    static bool MakeDirectory(const QString &path, QString *error);
    // Writes content as the file's whole new content, mode 0600. The
    // directory must exist. False with a reason in error; the old file is
    // then unchanged.
    static bool Write(const QString &path, const QByteArray &content, QString *error);
};

} // namespace qsr
