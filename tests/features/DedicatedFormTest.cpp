// The frame of dedicated windows: reads that never make the window wait,
// with a busy bar whose Cancel ends them; Enter pressing the window's Set;
// closing at once, with no late answer reaching the window.
#include "binding/DiDARURequest2Edits.h"
#include "catalog/tables/VariableTables.h"
#include "features/FormBuilder.h"
#include "features/TDedicatedForm.h"
#include "features/TPortUitForm.h"
#include "snmp/SessionParameters.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// The guest VLAN's name and ports, read once the window shows.
class TGridReadForm : public TDedicatedForm {
public:
    TGridReadForm() : TDedicatedForm(nullptr, "GridReadForm", {400, 200})
    {
        new QVBoxLayout(this);
        Name = new QLineEdit(this);
        layout()->addWidget(Name);
        Grid = AddGrid(this);
        Memo = FormBuilder(this).Memo();
        layout()->addWidget(Memo);
        Binding = AddBinding(tables::GuestVlanVars, SVT_SV, Memo);
        Binding->BindFormatted(0, "%s", {Name});
        Binding->BindBits(1, TPortUitForm::PositionText(), Grid->CheckBoxes());
        for (const char *name : {"First", "Second"}) {
            auto *button = new QPushButton(QLatin1String(name), this);
            button->setObjectName(QLatin1String(name));
            layout()->addWidget(button);
            QObject::connect(button, &QPushButton::clicked, this, [this, name] { Pressed << QLatin1String(name); });
        }
        ApplyOnEnter({findChild<QPushButton *>("First"), findChild<QPushButton *>("Second")});
    }
    using TDedicatedForm::CancelReads;
    QLineEdit *Name;
    TPortUitForm *Grid;
    QPlainTextEdit *Memo;
    DiDARURequest2Edits *Binding;
    QStringList Pressed;

protected:
    void FirstRead() override { Read(*Binding); }
};

class DedicatedFormTest : public test::SimulatorSuite {};

TEST_F(DedicatedFormTest, ASlowReadShowsCancelWhichEndsIt)
{
    test::SimulatorFixture slow({QStringLiteral("--delay"), QStringLiteral("1500")});
    ASSERT_TRUE(slow.isRunning()) << slow.error().toStdString();
    SessionDevice.Port = slow.port();
    TGridReadForm form;
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return form.Binding->Reading(); }));
    EXPECT_EQ(form.cursor().shape(), Qt::BusyCursor);
    ASSERT_TRUE(test::WaitFor([&] { return form.BusyBar()->isVisible(); }));
    EXPECT_EQ(form.Name->placeholderText(), "not read");

    form.BusyBar()->findChild<QPushButton *>("CancelReadButton")->click();
    EXPECT_FALSE(form.Binding->Reading());
    EXPECT_FALSE(form.BusyBar()->isVisible());
    EXPECT_NE(form.cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(form.Memo->toPlainText().startsWith("Get: Cancelled.")) << form.Memo->toPlainText().toStdString();
    // The answer that comes after all changes nothing.
    ASSERT_TRUE(test::WaitIdle(form));
    EXPECT_TRUE(form.Name->text().isEmpty());
    EXPECT_FALSE(form.Binding->ValuesRead());
}

TEST_F(DedicatedFormTest, EnterInAFieldPressesTheFirstEnabledButton)
{
    TGridReadForm form;
    ASSERT_TRUE(test::ShowAndRead(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Name->setFocus();
    QTest::keyClick(form.Name, Qt::Key_Return);
    form.findChild<QPushButton *>("First")->setEnabled(false);
    form.Grid->CheckBoxes()[0]->setFocus();
    QTest::keyClick(form.Grid->CheckBoxes()[0], Qt::Key_Enter);
    form.findChild<QPushButton *>("Second")->setEnabled(false);
    QTest::keyClick(form.Name, Qt::Key_Return);
    EXPECT_EQ(form.Pressed, (QStringList{"First", "Second"}));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(DedicatedFormTest, ClosingDoesNotWaitAndNoLateAnswerReachesTheWindow)
{
    test::SimulatorFixture slow({QStringLiteral("--delay"), QStringLiteral("400")});
    ASSERT_TRUE(slow.isRunning()) << slow.error().toStdString();
    SessionDevice.Port = slow.port();
    TGridReadForm form;
    form.show();
    ASSERT_TRUE(test::WaitFor([&] { return form.Binding->Busy(); }));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Binding->Busy()) << "closing waited for the answer";
    EXPECT_TRUE(form.Grids().front().isNull());
    ASSERT_TRUE(test::WaitIdle(form));
    EXPECT_TRUE(form.Memo->toPlainText().isEmpty()) << form.Memo->toPlainText().toStdString();
    EXPECT_TRUE(form.Name->text().isEmpty());
}

} // namespace
