// The frame of dedicated windows: closing stops the bindings and waits for
// them before the port grids go.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/FormBuilder.h"
#include "features/TDedicatedForm.h"
#include "features/TPortUitForm.h"
#include "snmp/SessionParameters.h"
#include "tests/support/AgentSuites.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Reads the guest VLAN's ports into a grid as soon as it is made.
class TGridReadForm : public TDedicatedForm {
public:
    TGridReadForm() : TDedicatedForm(nullptr, "GridReadForm", {400, 200})
    {
        new QVBoxLayout(this);
        Grid = AddGrid(this);
        Memo = FormBuilder(this).Memo();
        Binding = AddBinding(tables::GuestVlanVars, SVT_SV, Memo);
        Binding->BindBits(1, TPortUitForm::PositionText(), Grid->CheckBoxes());
        Binding->Read();
    }
    TPortUitForm *Grid;
    QPlainTextEdit *Memo;
    DiDARURequest2Edits *Binding;
};

class DedicatedFormTest : public test::SimulatorSuite {};

TEST_F(DedicatedFormTest, ClosingWaitsForTheAnswerBeforeFreeingTheGrids)
{
    test::SimulatorFixture slow({QStringLiteral("--delay"), QStringLiteral("400")});
    ASSERT_TRUE(slow.isRunning()) << slow.error().toStdString();
    SessionDevice.Port = slow.port();
    TGridReadForm form;
    form.show();
    ASSERT_TRUE(form.Binding->Busy());
    bool busyWhenFreed = true;
    bool port7WhenFreed = false;
    // The grid is only a QWidget when it reports its end; its check boxes still live.
    const QCheckBox *port7 = form.Grid->CheckBoxes()[6];
    QObject::connect(form.Grid, &QObject::destroyed, [&] {
        busyWhenFreed = form.Binding->Busy();
        port7WhenFreed = port7->isChecked();
    });
    form.close();
    EXPECT_FALSE(busyWhenFreed);
    EXPECT_TRUE(port7WhenFreed); // the answer reached the grid while it lived
    EXPECT_TRUE(form.Grids().front().isNull());
    EXPECT_TRUE(form.Memo->toPlainText().startsWith("Get: Ok.")) << form.Memo->toPlainText().toStdString();
}

} // namespace
