/*
 * Checks the generated help. WriteHelp writes the pages into a directory and returns an error text
 * that is empty on success, while HelpFiles gives the same pages as a map from file name to bytes.
 * One test compares a fresh generation with the shipped resources/help directory file by file.
 * Others look for fixed pieces of HTML in chosen pages, and one walks every dedicated window of
 * FeatureCatalog and checks its page against its WindowGuide.
 */
#include "catalog/tables/FeatureCatalog.h"
#include "catalog/tables/WindowGuides.h"
#include "help-gen/HelpWriter.h"
#include "snmp/VendorRoot.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Lists only regular files, sorted by name, so subdirectories are ignored.
QStringList fileNames(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files, QDir::Name);
}

// An unreadable file reads as empty, which can only match another empty file.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shipped help is the generator's output: after a change of the catalog,
// the menu or the generator, run "build/tools/help-gen resources/help" (and
// remove pages the generator no longer writes).
TEST(HelpFiles, ShippedHelpIsUpToDate)
{
    // Generating into a fresh directory leaves the shipped help untouched, so its stale pages can
    // still be found.
    const test::TempDir fresh;
    ASSERT_EQ(WriteHelp(fresh.path()), QString());
    const QString shipped = QStringLiteral(QSR_SOURCE_DIR "/resources/help");
    const QStringList generated = fileNames(fresh.path());
    // This loop finds shipped pages the generator dropped; the next finds pages it adds and pages
    // whose bytes differ.
    for (const QString &name : fileNames(shipped))
        EXPECT_TRUE(generated.contains(name)) << qPrintable(name) << " is shipped but no longer generated";
    for (const QString &name : generated) {
        const QString path = QDir(shipped).filePath(name);
        if (!QFile::exists(path))
            ADD_FAILURE() << qPrintable(name) << " is not shipped";
        else
            EXPECT_TRUE(contentOf(path) == contentOf(fresh.file(name))) << qPrintable(name) << " is stale";
    }
}

TEST(HelpFiles, LinksEveryWindowPageFromTheContents)
{
    // at throws if index.html is missing, which ends the test.
    const std::map<QString, QByteArray> files = HelpFiles();
    const QByteArray index = files.at(QStringLiteral("index.html"));
    for (const auto &[name, content] : files) {
        // Skips files that are not HTML, such as the style sheet, and the index itself. Every
        // other page must be linked from the index and must link back to it and to style.css.
        if (!name.endsWith(QLatin1String(".html")) || name == QLatin1String("index.html"))
            continue;
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(index.contains("href=\"" + name.toUtf8() + "\""));
        EXPECT_TRUE(content.contains("href=\"index.html\""));
        EXPECT_TRUE(content.contains("href=\"style.css\""));
    }
}

TEST(HelpFiles, DocumentsCaptionsObjectsAndTheirRules)
{
    struct Case {
        const char *file;
        const char *text;
    };
    // Each case is a fragment that must appear literally in a page, curly quotes and HTML entities
    // included; QSR_VENDOR_ROOT is joined into the string literal at compile time.
    const Case cases[] = {
        {"SyslogEntry1.html", "Window caption: \u201cSystem Log Entry : <var>switch address</var>\u201d"},
        {"SyslogEntry1.html",
         "<tr><td>System Log Server Row Status</td><td class=\"oid\">" QSR_VENDOR_ROOT ".12.12.2.1.7</td>"
         "<td>integer</td><td>read-write</td><td>1&nbsp;=&nbsp;active, 2&nbsp;=&nbsp;notInService"},
        {"SyslogEntry1.html", "writes \u201ccreateAndGo\u201d to \u201cSystem Log Server Row Status\u201d"},
        {"TrustHostTable1.html", "Window caption: \u201cTrust Host Table : <var>switch address</var>\u201d"},
        {"DeviceControl1.html", "Input: a whole number from 1 to 500, at most 3 digits"},
        {"DHCPRelayOption60Table1.html", "Rows can be added and deleted but not edited."},
        {"IPConfig1.html", "Choosing anything but \u201cManual\u201d in \u201cGet IP From\u201d hides"},
        {"SNMPTargetMIB1.html", "<h2>Target Params Table</h2>"},
        {"Information3.html", "<b>MIB.EXE</b>"},
        {"Information3.html", "Window caption: \u201cMIB II System Information : <var>switch address</var>\u201d"},
        {"IFCounter1.html", "<b>Auto Refresh</b> reads the view again every 2, 5 or 10 seconds"},
        {"IFCounter1.html", "<tr><td>In Octets</td><td class=\"oid\">1.3.6.1.2.1.2.2.1.10</td><td>counter</td>"},
        {"AlarmEvent1.html", "<b>Add</b> creates a row: it writes \u201ccreateRequest\u201d to \u201cStatus\u201d"},
        {"index.html", "<h3>SNMP V3</h3>\n<p>Available only when the console speaks SNMPv3.</p>"},
        {"index.html", "<tr><td><code>/l</code></td>"},
        {"index.html", "<a href=\"FrontPanel.html\">the front panel</a>"},
        {"IFCounter1.html", "\u201cIn Octets\u201d from \u201cHC In Octets\u201d"},
        {"IFCounter1.html", "<li>\u201cIn packets/s\u201d: \u201cIn Unicast Packets\u201d + \u201cIn Multicast "
                            "Packets\u201d + \u201cIn Broadcast Packets\u201d; where the switch lacks one of them, "
                            "\u201cIn Unicast Packets\u201d + \u201cIn Non-Unicast Packets\u201d</li>"},
        {"IFCounter1.html", "<td>HC In Octets</td><td class=\"oid\">1.3.6.1.2.1.31.1.1.1.6</td><td>counter64</td>"
                            "<td>read-only, not shown</td>"},
        {"StauticTable1.html", "<tr><td>Add</td><td>Creates a VLAN"},
        {"StauticTable1.html", "<tr><td>Please fill the empty.</td>"},
        {"StauticTable1.html", "<td>VLAN Name</td><td class=\"oid\">1.3.6.1.2.1.17.7.1.4.3.1.1</td>"},
        {"About2.html", "<tr><td>Ok</td><td>Closes the window."},
        {"FrontPanel.html", "<td>MDIX State</td>"},
        {"StatusMessages.html", "<tr><td>(SNMPClass) SNMP request timed out!</td>"},
        {"StatusMessages.html", "A wrong privacy pass phrase or privacy protocol also looks like a time-out."},
        {"SyslogEntry1.html", "<a href=\"StatusMessages.html\">Status lines</a>"},
        // The marks snapshots go by, on the switch's windows and the dedicated ones.
        {"Reset2.html", "<td>agentSystemReset</td><td class=\"oid\">" QSR_VENDOR_ROOT ".12.1.2.3</td>"
                        "<td>integer</td><td>read-write, action</td>"},
        {"SMTPControlTable1.html", "<td>SMTP Send Test Message</td><td class=\"oid\">" QSR_VENDOR_ROOT
                                   ".12.29.1.7</td><td>integer</td><td>read-write, action</td>"},
        {"IPRouting1.html", "<td>Age</td><td class=\"oid\">1.3.6.1.2.1.4.21.1.10</td><td>integer</td>"
                            "<td>read-write, changes by itself</td>"},
        {"UserbasedSecurityModel1.html", "<td>Authentication Key Change</td><td class=\"oid\">1.3.6.1.6.3.15.1.2.2.1.6"
                                         "</td><td>octetstr</td><td>read-write, not read back</td>"},
        {"index.html", "<h3>Snapshot</h3>"},
    };
    const std::map<QString, QByteArray> files = HelpFiles();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(files.count(QString::fromLatin1(c.file)));
        EXPECT_TRUE(files.at(QString::fromLatin1(c.file)).contains(QString::fromUtf8(c.text).toUtf8())) << c.text;
    }
    // No page of this name may be generated.
    EXPECT_FALSE(files.count(QStringLiteral("RMON1.html")));
}

// Every window of its own has a page saying what it shows, what each control
// does and what its messages mean.
TEST(HelpFiles, DescribeEveryDedicatedWindow)
{
    const std::map<QString, QByteArray> files = HelpFiles();
    // Only Dedicated entries have a window of their own with a guide; all other kinds are skipped.
    for (const CatalogEntry &entry : FeatureCatalog()) {
        if (entry.kind != EntryKind::Dedicated)
            continue;
        SCOPED_TRACE(entry.component);
        const WindowGuide *guide = FindWindowGuide(entry.windowClass);
        // A dedicated entry without a guide fails here instead of dereferencing null below.
        ASSERT_NE(guide, nullptr);
        const QString page = QString::fromUtf8(files.at(QLatin1String(entry.component) + QStringLiteral(".html")));
        // Guide texts are HTML-escaped before the search, because the page holds them escaped.
        EXPECT_TRUE(page.contains(QString::fromUtf8(guide->shows).toHtmlEscaped()));
        // Controls and messages are both written as two-cell table rows of name and text.
        for (const auto *items : {&guide->controls, &guide->messages})
            for (const WindowGuide::Item &item : *items)
                EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                                              .arg(QString::fromUtf8(item.name).toHtmlEscaped(),
                                                   QString::fromUtf8(item.text).toHtmlEscaped())))
                    << item.name;
        // Null tables are skipped; for each other table, the page must show the OID of its first
        // definition.
        for (const VariableTable *table : entry.windowTables)
            if (table)
                EXPECT_TRUE(page.contains(QLatin1String(table->definitions[0].oid)));
    }
}

TEST(HelpFiles, ReportsADirectoryItCannotWrite)
{
    const test::TempDir dir;
    // A regular file stands where the output's parent directory should be, so writing into
    // file/help must fail and WriteHelp must return a non-empty error.
    const QString blocker = dir.write(QStringLiteral("file"), "x");
    EXPECT_FALSE(WriteHelp(blocker + QStringLiteral("/help")).isEmpty());
}

} // namespace
