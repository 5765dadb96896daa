/*
 * Checks the error catalog. TranslateStatus maps an engine status to a code and a message from the
 * message tables. LoadCatalog replaces a table's texts from a file line by line and keeps the
 * built-in texts where the file is missing, blank, short or too large. TearDown resets every
 * table, so each test starts from the built-in texts.
 */
#include "snmp/ErrorCatalog.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

class ErrorCatalogTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (MessageTable *table : AllMessageTables())
            table->Reset();
    }
    test::TempDir dir;
};

TEST_F(ErrorCatalogTest, TranslatesEngineStatuses)
{
    struct Case {
        int status;
        int code;
        const char *message;
    };
    // The success statuses 0, 1400 and -1401 give code 0 and "Ok". PDU errors map to -100 minus
    // the status (2 gives -102), and negative engine statuses to -400 plus the status (-5 gives
    // -405). Statuses above 1400 give -300 minus the excess (1414 gives -314), and statuses below
    // -1401 give -200 minus their excess beyond 1401 (-1418 gives -217). Statuses past a table's
    // end, such as 19, -24 and 7000, give -528.
    const Case cases[] = {
        {0, 0, "Ok"},
        {1400, 0, "Ok"},
        {-1401, 0, "Ok"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {7000, -528, "(DiDARU++) Unknown error code!"},
        {19, -528, "(DiDARU++) Unknown error code!"},
        {-24, -528, "(DiDARU++) Unknown error code!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const auto [code, message] = TranslateStatus(c.status);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(message, QString::fromLatin1(c.message));
    }
}

TEST_F(ErrorCatalogTest, CatalogLinesReplaceEntriesInOrder)
{
    QByteArray content;
    for (int i = 0; i < 29; ++i)
        content += "\n  \t\r\nline " + QByteArray::number(i) + (i == 9 ? "  " : "") + "\r\n";
    LoadCatalog(LayerMessages, dir.write("didaru.err", content));
    // LayerError(-509) reads entry 9 and keeps the code it was asked for.
    EXPECT_EQ(LayerError(-509).Message(), "line 9  ");
    EXPECT_EQ(LayerError(-509).Code(), -509);
}

TEST_F(ErrorCatalogTest, BadCatalogFilesKeepUsableTexts)
{
    LoadCatalog(LayerMessages, dir.file("missing.err"));
    EXPECT_EQ(LayerMessages.At(9), "(DiDARU++) Invalid IP Address or DNS name!");

    LoadCatalog(LayerMessages, dir.write("blank.err", "\n \n\t\n"));
    EXPECT_EQ(LayerMessages.At(0), "Ok");

    // Fewer lines than entries: the rest keep their built-in texts.
    LoadCatalog(PduErrorMessages, dir.write("short.err", "tooBig\nnoSuchName\n"));
    // Status 2 reads the file's second line; status 3 finds no third line and keeps its built-in
    // text.
    EXPECT_EQ(TranslateStatus(2).second, "noSuchName");
    EXPECT_EQ(TranslateStatus(3).second, "(SNMP) Cannot modify variable: Bad Value!");

    // A line longer than 1023 characters counts as several lines.
    LoadCatalog(CommonMessages, dir.write("long.err", QByteArray(1500, 'x') + "\nafter\n"));
    // 1500 = 1023 + 477, so the long line fills two entries and "after" moves to entry 2.
    EXPECT_EQ(CommonMessages.At(0).size(), 1023);
    EXPECT_EQ(CommonMessages.At(1), QString(477, QLatin1Char('x')));
    EXPECT_EQ(CommonMessages.At(2), "after");

    // "\n" in a catalog line is a line break, like in the built-in text.
    LoadCatalog(CommonMessages, dir.write("break.err", "a\\nb\n"));
    EXPECT_EQ(CommonError(0).Message(), "a\nb");

    // An endless or oversized file is no catalog.
    LoadCatalog(LayerMessages, "/dev/zero");
    // 2 << 20 bytes is 2 MiB; neither file is taken, so entry 9 keeps its built-in text.
    LoadCatalog(LayerMessages, dir.write("huge.err", QByteArray(2 << 20, 'x')));
    EXPECT_EQ(LayerMessages.At(9), "(DiDARU++) Invalid IP Address or DNS name!");
}

TEST_F(ErrorCatalogTest, ShippedCatalogsHoldTheBuiltInTexts)
{
    const QString root = QStringLiteral(QSR_SOURCE_DIR "/resources/");
    for (MessageTable *table : AllMessageTables()) {
        std::vector<QString> builtIn;
        for (int i = 0; i < table->Size(); ++i)
            builtIn.push_back(table->At(i));
        // Backslashes in FileName become slashes, to find the file under resources.
        const QString path = root + QString(table->FileName()).replace('\\', '/');
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // Loading each shipped file must leave every entry equal to its built-in text.
        LoadCatalog(*table, path);
        for (int i = 0; i < table->Size(); ++i)
            EXPECT_EQ(table->At(i), builtIn[size_t(i)]) << table->FileName().toStdString() << " " << i;
    }
}

} // namespace
