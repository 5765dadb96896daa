/*
 * Checks the snapshot text format. Write and Parse must round-trip a snapshot of awkward values
 * together with its header. The written body must be sorted and printable whatever the order
 * objects were set in. Load must name why a path is no snapshot. Parse must refuse each kind of
 * damage with the line and a reason. The damaged texts are built by replacing or cutting lines of
 * a good file, so each expected line number comes from where Write put that field.
 */
#include "snapshot/SnapshotFile.h"
#include "tests/snapshot/SnapshotFixtures.h"
#include "tests/support/TempDir.h"

#include <QRegularExpression>

using namespace qsr;
using namespace qsr::test;

namespace {

// A snapshot with texts that need quoting, string row keys, octets, object
// identifiers and a value-less object.
Snapshot awkwardSnapshot()
{
    Snapshot s;
    s.Header.model = QStringLiteral("QSR-7110F");
    s.Header.address = QStringLiteral("10.90.90.90:16161");
    // A quote, a backslash, a newline and a non-ASCII letter, which the file must escape and read
    // back unchanged.
    s.Header.sysName = QStringLiteral("core \"A\"\\1\n\u00e9");
    s.Header.sysObjectID = QStringLiteral("1.3.6.1.4.1.32473.11.63.1.1");
    s.Header.sysUpTime = QStringLiteral("1 day 2:03:04.05");
    s.Header.taken = QDateTime(QDate(2026, 5, 1), QTime(12, 30, 15), Qt::UTC);
    s.Header.seconds = 1.25;
    s.Header.program = QStringLiteral("qsr7110f-config 1.0.0");
    // A tab, a control character and a byte above ASCII, each of which must be escaped on its
    // line.
    Put(s, "Information3Vars", "0", "System Location", QStringLiteral("rack \"7\"\t\\ \u00ff\x01"));
    // An empty value, distinct from the value-less object below.
    Put(s, "Information3Vars", "0", "System Contact", QString());
    Put(s, "SecurityGroupTableVars", "3.5.97.100.109.105.110", "Group Name", QStringLiteral("admins"));
    Put(s, "SecurityGroupTableVars", "3.5.97.100.109.105.110", "Security Group Status", QStringLiteral("active"));
    Put(s, "TrustHostVars", "10", "Trust Host IP Address", QStringLiteral("192.0.2.10"));
    // Index 10 is set before index 2, so the written order cannot come from the order of setting.
    Put(s, "TrustHostVars", "2", "Trust Host IP Address", QStringLiteral("192.0.2.2"));
    Put(s, "SummerTimeVars", "0", "Repeat Summer Time Start", QStringLiteral("020001030200"));
    Put(s, "HistoryControlVars", "1", "Data Source", QStringLiteral("1.3.6.1.2.1.2.2.1.1.1"));
    // The object without a value.
    Put(s, "SNTP1Vars", "0", "SNTP Poll Interval", QLatin1String(NullMarker));
    return s;
}

TEST(SnapshotFile, ReadsBackWhatItWrote)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    const Snapshot original = awkwardSnapshot();
    const QByteArray text = SnapshotFile::Write(original, scope);
    const SnapshotFile::ReadResult read = SnapshotFile::Parse(text, scope);
    ASSERT_TRUE(read.snapshot) << read.ErrorText().toStdString();
    EXPECT_TRUE(read.snapshot->SameObjects(original));
    const SnapshotHeader &h = read.snapshot->Header;
    EXPECT_EQ(h.address, original.Header.address);
    EXPECT_EQ(h.sysName, original.Header.sysName);
    EXPECT_EQ(h.sysObjectID, original.Header.sysObjectID);
    EXPECT_EQ(h.sysUpTime, original.Header.sysUpTime);
    EXPECT_EQ(h.taken, original.Header.taken);
    EXPECT_DOUBLE_EQ(h.seconds, original.Header.seconds);
    EXPECT_EQ(h.program, original.Header.program);
    // Writing the parsed snapshot gives the same bytes, so a round trip changes neither a value
    // nor the order.
    EXPECT_EQ(SnapshotFile::Write(*read.snapshot, scope), text);
}

TEST(SnapshotFile, WritesPrintableSortedLinesWhateverTheOrderOfReading)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    Snapshot a;
    Put(a, "TrustHostVars", "10", "Trust Host IP Address", QStringLiteral("192.0.2.10"));
    Put(a, "TrustHostVars", "2", "Trust Host IP Address", QStringLiteral("192.0.2.2"));
    Put(a, "Information3Vars", "0", "System Location", QStringLiteral("x\ny"));
    Snapshot b;
    Put(b, "Information3Vars", "0", "System Location", QStringLiteral("x\ny"));
    Put(b, "TrustHostVars", "2", "Trust Host IP Address", QStringLiteral("192.0.2.2"));
    Put(b, "TrustHostVars", "10", "Trust Host IP Address", QStringLiteral("192.0.2.10"));
    const QByteArray text = SnapshotFile::Write(a, scope);
    // Objects set in opposite orders must give byte-identical files.
    EXPECT_EQ(SnapshotFile::Write(b, scope), text);
    const QList<QByteArray> lines = text.split('\n');
    // The first empty line ends the header. If no empty line exists, indexOf returns -1 and body
    // becomes 0, which the assertion catches.
    const qsizetype body = lines.indexOf(QByteArray()) + 1;
    ASSERT_GT(body, 0);
    // MIB-II's system group first, then the trust hosts by their index as a number.
    EXPECT_EQ(lines.mid(body, 3),
              (QList<QByteArray>{"\"System Location\" 1.3.6.1.2.1.1.6 0 displaystr \"x\\x0Ay\"",
                                 "\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 2 ipaddress \"192.0.2.2\"",
                                 "\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 10 ipaddress \"192.0.2.10\""}));
    // Every byte of every line, header included, must lie from 0x20 to 0x7e, so the newline above
    // appears as \x0A.
    for (const QByteArray &line : lines)
        for (const char c : line)
            ASSERT_TRUE(c >= 0x20 && c < 0x7f) << line.toStdString();
}

// A file that cannot be a snapshot is refused with a reason, never read as an empty one.
TEST(SnapshotFile, LoadNamesWhyAFileIsNoSnapshot)
{
    TempDir dir;
    const struct {
        QString path;
        const char *reason;
    } cases[] = {
        {dir.file("missing.snapshot"), "no such file"},
        {dir.path(), "not a regular file"},
        {QStringLiteral("/dev/zero"), "not a regular file"},
    };
    // ErrorText starts with other text, so only its end is matched against the reason.
    for (const auto &c : cases) {
        const SnapshotFile::ReadResult result = SnapshotFile::Load(c.path, SnapshotScope::Catalog());
        EXPECT_FALSE(result.snapshot) << c.path.toStdString();
        EXPECT_TRUE(result.ErrorText().endsWith(QLatin1String(c.reason))) << result.ErrorText().toStdString();
    }
}

TEST(SnapshotFile, RefusesDamagedFilesWithTheLineAndTheReason)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    // Write ends the file with a newline, so split leaves an empty last element and lines.size()
    // is one more than the number of lines.
    const QByteArray good = SnapshotFile::Write(awkwardSnapshot(), scope);
    const QList<QByteArray> lines = good.split('\n');
    // Gives the 1-based line of the first line starting with the prefix. If none matches, it gives
    // 0 and records a failure.
    const auto lineOf = [&](const char *start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(start))
                return i + 1;
        ADD_FAILURE() << start;
        return 0;
    };
    const auto replaced = [&](const char *start, const QByteArray &by) {
        QList<QByteArray> copy = lines;
        copy[lineOf(start) - 1] = by;
        return copy.join('\n');
    };
    const QByteArray trustHost = "\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 2 ipaddress ";
    struct Case {
        const char *what;
        QByteArray text;
        int line;
        const char *reason; // a part of it
    };
    // Each case uses the good file's own numbers. A duplicate appended after the good text lands
    // on line lines.size(). Dropping the last three elements leaves the file two objects short,
    // with its error on line lines.size() - 2, the first line that is missing. Replacing the trust
    // host line with its bare prefix leaves a line that ends after its syntax with no value.
    const Case cases[] = {
        {"an empty file", "", 1, "not a configuration snapshot"},
        {"another file", "[Program Information]\nVersion=1\n", 1, "not a configuration snapshot"},
        {"another model", replaced("model:", "model: QSR-7124"), lineOf("model:"), "a snapshot of a QSR-7124"},
        {"an unknown header field", replaced("rows:", "colour: blue"), lineOf("rows:"), "unknown header field"},
        {"no object count", replaced("objects:", "program: \"x\""), lineOf("objects:"), "names \"program\" twice"},
        {"a header without its count", replaced("rows:", "# rows"), lineOf("rows:"), "not \"field: value\""},
        {"a bad time", replaced("taken:", "taken: yesterday"), lineOf("taken:"), "time taken"},
        {"an unquoted name", replaced("sysName:", "sysName: core"), lineOf("sysName:"), "not quoted"},
        {"an unknown object", replaced("\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 2",
                                       "\"x\" 1.3.6.1.4.1.99.1 2 integer \"1\""),
         lineOf("\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 2"), "no object a snapshot keeps"},
        {"an action", replaced("\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 2",
                               "\"agentSystemReset\" " QSR_VENDOR_ROOT ".12.1.2.3 0 integer \"cold-start\""),
         lineOf("\"Trust Host IP Address\" " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2 2"), "no object a snapshot keeps"},
        {"a wrong syntax", replaced(trustHost, QByteArray(trustHost).replace("ipaddress", "octetstr") + "\"C0000202\""),
         lineOf(trustHost), "is ipaddress, not octetstr"},
        {"a bad address", replaced(trustHost, trustHost + "\"192.0.2\""), lineOf(trustHost), "cannot hold the value"},
        {"a scalar's instance", replaced("\"System Location\"", "\"System Location\" 1.3.6.1.2.1.1.6 1 displaystr \"\""),
         lineOf("\"System Location\""), "has no instance 1"},
        {"a row index too short", replaced("\"Group Name\"",
                                            "\"Group Name\" 1.3.6.1.6.3.16.1.2.1.3 3.5.97 displaystr \"a\""),
         lineOf("\"Group Name\""), "has no instance 3.5.97"},
        {"an object twice", good + lines[lineOf(trustHost.constData()) - 1] + "\n", int(lines.size()), "twice"},
        {"an open quote", replaced(trustHost, trustHost + "\"192.0.2.2"), lineOf(trustHost), "closing quote"},
        {"an unknown escape", replaced("\"System Contact\"", "\"System Contact\" 1.3.6.1.2.1.1.4 0 displaystr \"\\q\""),
         lineOf("\"System Contact\""), "unknown escape"},
        {"two blanks", replaced(trustHost, trustHost + " \"192.0.2.2\""), lineOf(trustHost), "one blank apart"},
        {"a line cut off", replaced(trustHost, trustHost), lineOf(trustHost), "a field is missing"},
        {"objects missing at the end", lines.mid(0, lines.size() - 3).join('\n') + '\n', int(lines.size()) - 2,
         "ends after"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SnapshotFile::ReadResult read = SnapshotFile::Parse(c.text, scope);
        EXPECT_FALSE(read.snapshot);
        // The line is kept apart from the reason, and ErrorText joins them as "line N: reason".
        EXPECT_EQ(read.line, c.line);
        EXPECT_TRUE(read.reason.contains(QLatin1String(c.reason))) << read.ErrorText().toStdString();
        EXPECT_TRUE(read.ErrorText().startsWith(QStringLiteral("line %1: ").arg(c.line)));
    }
}

} // namespace
