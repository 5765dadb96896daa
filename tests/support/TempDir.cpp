/*
 * Wraps QTemporaryDir for tests and reports failures to create it, or to open a file in it,
 * through gtest.
 */
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qsr::test {

TempDir::TempDir()
{
    EXPECT_TRUE(m_dir.isValid());
}

QString TempDir::write(const QString &name, const QByteArray &content) const
{
    const QString path = file(name);
    QFile f(path);
    // A failed open only fails the test; the path is still returned.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
}

} // namespace qsr::test
