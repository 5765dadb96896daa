#include "snmp/BoundedRead.h"
#include "tests/support/NotAFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qsr;

// Only a regular file is read, up to its limit; anything else in its place
// is refused at once (a FIFO without a writer would block an open).
TEST(BoundedReadTest, ReadsRegularFilesOnly)
{
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("input"));
    EXPECT_EQ(ReadBounded(path, 100).status, BoundedRead::Missing);
    EXPECT_EQ(ReadBounded(QString(), 100).status, BoundedRead::Missing);
    dir.write(QStringLiteral("input"), "12345");
    const BoundedRead whole = ReadBounded(path, 5);
    EXPECT_EQ(whole.status, BoundedRead::Ok);
    EXPECT_EQ(whole.bytes, "12345");
    EXPECT_EQ(ReadBounded(path, 4).status, BoundedRead::TooLarge);
    QFile::remove(path);
    for (const test::NotAFile &kind : test::NotAFile::All()) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(kind.make(path));
        EXPECT_EQ(ReadBounded(path, 100).status, BoundedRead::NotRegular);
        EXPECT_TRUE(test::NotAFile::stillThere(path));
        test::NotAFile::Remove(path);
    }
}
