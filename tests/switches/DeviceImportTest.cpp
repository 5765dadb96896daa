/*
 * Tests importing a directory of device files into switch entries, and ConsoleRecord's recognition
 * of a running console. The import test writes one SNMPv3 file produced by DeviceFile::Text, one
 * minimal file completed from console defaults, several invalid files, a FIFO and a file with
 * another extension. It then checks the entries, the skip reasons and their order. The record test
 * remembers the test's own process, then alters the stored start time.
 */
#include "startup/DeviceFile.h"
#include "switches/ConsoleRecord.h"
#include "switches/DeviceImport.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qsr;

namespace {

// The defaults the import falls back on. The second file has no communities, so it ends up with
// "rdcomm" as its read community.
SessionRecords consoleDefaults()
{
    return {{QStringLiteral("127.0.0.1"), 161},
            {},
            {0, QStringLiteral("rdcomm"), QStringLiteral("wrcommx"), 1, 1, {}, {}, {}, 1, 1}};
}

} // namespace

// Each device file becomes the switch the console would reach with it; what
// the console could not start with, or the list could not keep, is skipped
// with its reason.
TEST(DeviceImportTest, TakesEachFileAsTheConsoleReadsIt)
{
    test::TempDir dir;
    // Every field is set to a non-default value, so the equality check below covers the round trip
    // through DeviceFile::Text and the import field by field. The auth password contains
    // characters that are special in key=value text, and the privacy password contains non-ASCII
    // letters.
    SwitchCredentials v3;
    v3.port = 16161;
    v3.securityName = QStringLiteral("alice");
    v3.authProtocol = 5;
    v3.privProtocol = 7;
    v3.authPassword = QStringLiteral("a=b;\"cd\"");
    v3.privPassword = QStringLiteral("pässwörd1");
    v3.contextName = QStringLiteral("ctx");
    v3.timeout = 250;
    v3.retries = 3;
    QString problem;
    dir.write(QStringLiteral("192.0.2.1.cfg"), DeviceFile::Text(v3.Session(QStringLiteral("192.0.2.1")), &problem));
    // Only the listed keys are present: the port and version come from the file, and the rest from
    // the defaults.
    dir.write(QStringLiteral("switch-2.cfg"), "[Program Information]\nAgentPort=1161\nVersion=1\nSecurityModel=2\n"
                                              "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    // Skipped because the port is not an integer.
    dir.write(QStringLiteral("192.0.2.3.cfg"), "[Program Information]\nAgentPort=x\n");
    // Skipped because the five-character password is too short; the check expects "at least 8" in
    // the reason.
    dir.write(QStringLiteral("192.0.2.4.cfg"), "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\n"
                                               "SecurityLevel=1\nSecurityName=bob\nAuthProtocol=1\nAuthPassword=short\n"
                                               "PrivProtocol=0\n");
    // A valid file whose name is not an acceptable address.
    dir.write(QStringLiteral("bad name!.cfg"), "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=2\n"
                                               "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    // A FIFO named like a device file. It must be reported as not a regular file, because opening
    // a FIFO for reading blocks while there is no writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.file(QStringLiteral("fifo.cfg"))).constData(), 0600), 0);
    // Not a .cfg file, so the counts below show it appears neither among the entries nor among the
    // skipped files.
    dir.write(QStringLiteral("notes.txt"), "not a device file");

    const DeviceImport import = DeviceImport::FromDirectory(dir.path(), consoleDefaults());

    ASSERT_EQ(import.entries.size(), 2u) << import.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(import.entries[0].address, QStringLiteral("192.0.2.1"));
    EXPECT_EQ(import.entries[0].credentials, v3);
    // The address is the file name without its .cfg extension.
    EXPECT_EQ(import.entries[1].address, QStringLiteral("switch-2"));
    EXPECT_EQ(import.entries[1].credentials.version, 1);
    EXPECT_EQ(import.entries[1].credentials.port, 1161);
    EXPECT_EQ(import.entries[1].credentials.readCommunity, QStringLiteral("rdcomm"));
    EXPECT_FALSE(import.entries[1].credentials.bulkWalk) << "without the key the console walks with get-next";
    const QStringList skipped = import.skipped;
    ASSERT_EQ(skipped.size(), 4) << skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(skipped[0].startsWith(QStringLiteral("192.0.2.3.cfg: \"x\" is not a valid integer"))) << skipped[0].toStdString();
    EXPECT_TRUE(skipped[1].startsWith(QStringLiteral("192.0.2.4.cfg: ")) && skipped[1].contains(QLatin1String("at least 8")))
        << skipped[1].toStdString();
    EXPECT_TRUE(skipped[2].startsWith(QStringLiteral("bad name!.cfg: "))) << skipped[2].toStdString();
    EXPECT_EQ(skipped[3], QStringLiteral("fifo.cfg: not a regular file"));
}

// A console counts as running while the process remembered for it runs with
// the start time it had: a process ID given to another process since does not.
TEST(ConsoleRecordTest, KnowsItsConsoleByItsStartTime)
{
    test::TempDir dir;
    // Works on a file in the temporary directory, so "nothing remembered" holds until Remember
    // writes it.
    const ConsoleRecord record(dir.file(QStringLiteral("console.pid")));
    EXPECT_FALSE(record.RunningPid()) << "nothing remembered";
    const qint64 self = QCoreApplication::applicationPid();
    QString error;
    ASSERT_TRUE(record.Remember(self, &error)) << error.toStdString();
    EXPECT_EQ(record.RunningPid(), self);

    // Rewrites the record in the same "pid starttime" line form, with a start time one higher than
    // the real one. This imitates a process ID that has been reused by another process.
    dir.write(QStringLiteral("console.pid"), QByteArray::number(self) + ' '
                                                 + QByteArray::number(*ConsoleRecord::StartTime(self) + 1) + '\n');
    EXPECT_FALSE(record.RunningPid()) << "another process under the same ID";
    // PID 0 has no start time.
    EXPECT_FALSE(ConsoleRecord::StartTime(0));
}
