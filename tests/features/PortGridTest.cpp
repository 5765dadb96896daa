// The port check-box grid: its layout, the units it shows, and the PortList
// encoding its check boxes give a variable through BindBits.
#include "binding/DiDARURequest2Edits.h"
#include "features/TPortUitForm.h"
#include "snmp/ErrorCatalog.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QDir>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// A host window in the design font with one scroll box for the grid.
class PortGridTest : public ::testing::Test {
protected:
    // The 8-point font on the host matters to the geometry expectations: columns are 40 pixels
    // apart at this size.
    PortGridTest()
    {
        QFont font = host.font();
        font.setPointSize(8);
        host.setFont(font);
    }
    // Each call places a new scroll box on the host. The returned pointer owns the grid, and the
    // host owns the scroll box until the test ends.
    std::unique_ptr<TPortUitForm> grid()
    {
        auto *box = new QScrollArea(&host);
        return std::unique_ptr<TPortUitForm>(new TPortUitForm(box));
    }
    // Returns the 1-based port numbers of the checked boxes in box order. For example, boxes 0 and
    // 9 checked give {1, 10}.
    static QList<int> checkedPorts(const TPortUitForm &grid)
    {
        QList<int> ports;
        for (int i = 0; i < grid.CheckBoxes().size(); ++i)
            if (grid.CheckBoxes()[i]->isChecked())
                ports << i + 1;
        return ports;
    }

    QWidget host;
};

TEST_F(PortGridTest, OneUnitShowsTheModelsPortsWithoutTab)
{
    auto g = grid();
    // Before any unit is shown, all 32 boxes exist, are numbered 1 to 32 and are hidden.
    ASSERT_EQ(g->UnitPages().size(), 1);
    ASSERT_EQ(g->CheckBoxes().size(), 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(g->CheckBoxes()[i]->text(), QString::number(i + 1));
        EXPECT_TRUE(g->CheckBoxes()[i]->isHidden());
    }
    g->ShowUnit(2, QStringLiteral("QSR7110F")); // no such unit: nothing changes
    EXPECT_EQ(g->UnitPageControl->tabText(0), "Unit1");

    g->ShowUnit(1, QStringLiteral("QSR7110F"));
    EXPECT_EQ(g->UnitPageControl->tabText(0), "Unit1 QSR7110F");
    EXPECT_TRUE(g->UnitPageControl->tabBar()->isHidden());
    // For this model only the first ten boxes become visible.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(g->CheckBoxes()[i]->isHidden(), i >= 10) << i;
    EXPECT_EQ(TPortUitForm::PositionText(), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"
                                            "26,27,28,29,30,31");
}

// Columns 40 pixels apart at 8 points; 12 to a row, 10 with DeviceInfo.ini.
TEST_F(PortGridTest, BoxesWrapAfterTwelveOrTenWithDeviceInfo)
{
    struct Case {
        int box; // from 0
        int column;
        int row;
    };
    // The DeviceInfo file is written into a temporary directory made current, so the working
    // directory is saved here and restored at the end.
    const QString home = QDir::currentPath();
    test::TempDir dir;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const bool deviceInfo : {false, true}) {
        SCOPED_TRACE(deviceInfo);
        // Only the second pass writes the file, and its contents are "ignored": the test expects
        // the file's presence alone to change the wrap.
        if (deviceInfo)
            dir.write(QLatin1String(TPortUitForm::DeviceInfoFile), "ignored");
        auto g = grid();
        const int h = g->CheckBoxes()[0]->height();
        // Box 31 works out as 31 = 2 x 12 + 7, giving column 7 and row 2, without the file, and as
        // 31 = 3 x 10 + 1, giving column 1 and row 3, with it.
        const std::vector<Case> cases = deviceInfo ? std::vector<Case>{{0, 0, 0}, {9, 9, 0}, {10, 0, 1}, {31, 1, 3}}
                                                   : std::vector<Case>{{0, 0, 0}, {11, 11, 0}, {12, 0, 1}, {31, 7, 2}};
        for (const Case &c : cases) {
            const QRect r = g->CheckBoxes()[c.box]->geometry();
            // The width is 8 pixels per caption character plus 24. Box 9, captioned "10", is 40
            // wide, and box 0 is 32.
            const int captionLength = c.box + 1 < 10 ? 1 : 2;
            EXPECT_EQ(r.topLeft(), QPoint(20 + 40 * c.column, 4 + c.row * h)) << c.box;
            EXPECT_EQ(r.width(), 8 * captionLength + 24) << c.box;
        }
    }
    QDir::setCurrent(home);
}

// Port n is bit n - 1 from the most significant bit of the first octet.
TEST_F(PortGridTest, CheckBoxesCarryThePortList)
{
    // One read-write octet-string variable, with the list ended by an empty definition.
    static const VariableDefinition Ports[] = {{"1.3.6.1.4.1.32473.1.1", "Ports", octetstr, readwrite}, {}};
    auto g = grid();
    DiDARURequest2Edits binding(&host);
    binding.Request.Variables = DiDARUVarList(Ports, SVT_SV, 0);
    binding.BindBits(0, TPortUitForm::PositionText(), g->CheckBoxes());
    VarEntry &value = binding.Request.Variables.EntryAt(0);
    struct Case {
        const char *octets;
        QList<int> ports;
    };
    const Case cases[] = {
        {"00800000", {9}},
        {"80400000", {1, 10}},
        {"81000000", {1, 8}},
        {"FFC00000", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"00000001", {32}},
        {"00000000", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.octets);
        value.value = QLatin1String(c.octets);
        binding.ShowValues(0);
        EXPECT_EQ(checkedPorts(*g), c.ports);

        // Round trip: clearing the grid, checking the listed ports and collecting must give back
        // the same hex octets.
        g->ClearChecks();
        for (int port : c.ports)
            g->CheckBoxes()[port - 1]->setChecked(true);
        binding.CollectValues();
        EXPECT_EQ(value.value, c.octets);
    }
    // Three octets hold only 24 bits, so ShowValues fails with error -519 when it reaches a
    // position up to 31.
    value.value = QStringLiteral("800000"); // cannot fill position 31
    EXPECT_EQ(test::ErrorCodeOf([&] { binding.ShowValues(0); }), -519);
}

} // namespace
