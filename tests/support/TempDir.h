#pragma once

#include <QString>
#include <QTemporaryDir>

namespace qsr::test {

// A fresh directory for one test, removed afterwards.
class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Writes text to a file in the directory and returns its path.
    QString write(const QString &name, const QByteArray &content) const;

private:
    QTemporaryDir m_dir;
};

} // namespace qsr::test
