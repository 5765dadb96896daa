/*
 * Drives KxEditConstraint in a real, shown window. Format strings attached to QLineEdits filter
 * keys as they are typed and move the focus on. When the focus leaves, the value is checked; on
 * failure a message box is shown and the last accepted text is restored. Key clicks go through
 * QTest, and the event loop runs after each one so that deferred focus moves and exit checks take
 * place, while MessageBoxCatcher closes and records every box. Markers that skip the checks, saved
 * change and exit handlers, bad formats, and handing back handlers on detach or destruction are
 * covered too.
 */
#include "binding/KxEditConstraint.h"
#include "snmp/ErrorCatalog.h"
#include "tests/binding/MessageBoxCatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

// A window with three edit boxes in focus order, shown and active.
class EditConstraintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        for (QLineEdit *&edit : edits) {
            edit = new QLineEdit(&window);
            layout->addWidget(edit);
        }
        window.show();
        window.activateWindow();
        // Key clicks and focus changes only reach the edits in an active window, so the test stops
        // here if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edits[0]->setFocus();
        QCoreApplication::processEvents();
    }

    // Types like a user into the focused control, one key after the other,
    // letting deferred focus moves and exit checks run in between.
    void type(const QString &keys)
    {
        for (const QChar key : keys) {
            // The keys typed in these tests are all ASCII, and "\b" is a backspace.
            QTest::keyClick(window.focusWidget(), key.toLatin1());
            settle();
        }
    }
    static void settle()
    {
        // Several passes, because a focus move can post further events.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The window gets active again once a message box has closed.
    void reactivate()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void leave(QLineEdit *from)
    {
        reactivate();
        from->setFocus();
        settle();
        // A tab-reason focus move to the third edit leaves the given edit, which runs its exit
        // check.
        edits[2]->setFocus(Qt::TabFocusReason);
        settle();
    }

    QWidget window;
    QLineEdit *edits[3] = {};
    KxEditConstraint constraint{&window, true};
    test::MessageBoxCatcher boxes;
};

TEST_F(EditConstraintTest, IntegerBoxFiltersAdvancesAndRejectsOnExit)
{
    // The format allows 0 to 65535, as the message below shows; the same format on the second edit
    // gives the focus somewhere to go.
    constraint.Attach("%i{n0x65535l5a}", edits[0]);
    constraint.Attach("%i{n0x65535l5a}", edits[1]);

    // The letter is filtered out, and the backspace then empties the box.
    type("7a");
    EXPECT_EQ(edits[0]->text(), "7");
    type("\b");

    type("6553");
    EXPECT_TRUE(boxes.boxes.empty());
    // The fifth digit moves the focus on, and leaving runs the exit check.
    type("6");
    // 65536 is above 65535, so the box appears.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Please enter a number between 0 and 65535!");
    EXPECT_EQ(boxes.boxes[0].caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(edits[0]->text(), ""); // the last accepted text
    reactivate();
    // The focus is handed back to the rejected edit.
    EXPECT_TRUE(edits[0]->hasFocus());

    // Texts of the program are not cut to the typing length.
    edits[1]->setText("(NOTDONE)");
    EXPECT_EQ(edits[1]->text(), "(NOTDONE)");
}

TEST_F(EditConstraintTest, AcceptedValuesAreRestoredAfterALaterRejection)
{
    constraint.Attach("%i{n-779x839}", edits[0]);
    // A minus after a digit is filtered out.
    type("-5-");
    EXPECT_EQ(edits[0]->text(), "-5");
    leave(edits[0]);
    EXPECT_TRUE(boxes.boxes.empty());

    // -780 is one below the range, so the exit check restores -5, the last value accepted on exit.
    edits[0]->setText("-780");
    leave(edits[0]);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Please enter a number between -779 and 839!");
    EXPECT_EQ(edits[0]->text(), "-5");
}

TEST_F(EditConstraintTest, TextBoxTakesAnyCharactersUpToItsLength)
{
    constraint.Attach("%s{l16}", edits[0]);
    // Sixteen characters are kept whatever they are, and the rest of the typing is cut.
    type("a-Z.9 {}%x0123456789");
    EXPECT_EQ(edits[0]->text(), "a-Z.9 {}%x012345");
}

TEST_F(EditConstraintTest, NumberListCannotTakeTwoDelimitersAndChecksItsCount)
{
    constraint.Attach("%n,{n1x4094l4fn}", edits[0]);
    // The second comma of ",," is filtered, so two delimiters never stand side by side.
    type("1,,2,3");
    EXPECT_EQ(edits[0]->text(), "1,2,3");
    // Three numbers where the format asks for four fail the exit check.
    leave(edits[0]);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Please enter a delimited number string with delimiter ','.\nHere,the count of the number is equal to 4!");
    // An empty box is refused with its own message.
    edits[0]->clear();
    leave(edits[0]);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "Empty value is not allowed!");
}

TEST_F(EditConstraintTest, NextKeyMovesTheFocusInsteadOfBeingTyped)
{
    // {e.} makes the dot a next key for each edit of the sequence.
    constraint.AttachSequence("%i{e.}%i{e.}", {edits[0], edits[1]});
    type("10.2");
    EXPECT_EQ(edits[0]->text(), "10");
    EXPECT_EQ(edits[1]->text(), "2");
    EXPECT_TRUE(edits[1]->hasFocus());
}

TEST_F(EditConstraintTest, MarkersAreNeitherFilteredNorChecked)
{
    constraint.Attach("%i{n1x10l2n}", edits[0]);
    // The markers are kept although they are longer than two characters and are not numbers, and
    // no exit check fires.
    for (const char *marker : {"(NULL)", "(NOTDONE)"}) {
        edits[0]->setText(marker);
        leave(edits[0]);
        EXPECT_EQ(edits[0]->text(), marker);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EditConstraintTest, ProgramValuesOfFullLengthDoNotMoveTheFocus)
{
    constraint.Attach("%i{n0x65535l5a}", edits[0]);
    edits[0]->setFocus();
    settle();
    // A program setting five digits, before or after Attach, does not move the focus from edits[0]
    // the way a fifth typed digit would.
    edits[1]->setText("12345");
    constraint.Attach("%i{n0x65535l5a}", edits[1]);
    edits[1]->setText("54321");
    settle();
    EXPECT_TRUE(edits[0]->hasFocus());
}

TEST_F(EditConstraintTest, SavedHandlersRunAfterTheChecksAndCanVetoAValue)
{
    QStringList changes;
    // Handlers set on EditEvents before Attach are saved and called by the constraint after its
    // own checks.
    EditEvents &events = EditEvents::Of(edits[0]);
    events.OnChange = [&](QLineEdit *e) { changes << e->text(); };
    // Tag -1 vetoes the value on exit.
    events.OnExit = [](QLineEdit *e) { SetControlTag(e, e->text() == "13" ? -1 : 0); };
    constraint.Attach("%i", edits[0]);

    type("1x2");
    // The rejected "1x" never reaches it; the corrected text comes again.
    EXPECT_EQ(changes, QStringList({"1", "1", "12"}));
    leave(edits[0]);
    // The veto restores 12 and shows no message box.
    edits[0]->setText("13");
    leave(edits[0]);
    EXPECT_EQ(edits[0]->text(), "12");
    EXPECT_TRUE(boxes.boxes.empty());

    // After Detach the veto tag is cleared and the saved handler gets the raw text directly.
    constraint.Detach(edits[0]);
    SetControlTag(edits[0], 0);
    changes.clear();
    edits[0]->setText("x");
    EXPECT_EQ(changes, QStringList({"x"}));
}

TEST_F(EditConstraintTest, BadFormatsLeaveTheEditUnhooked)
{
    // Each of these formats is refused with code -2.
    for (const char *format : {"%x", "%i{n}", "%i{z5}", "%i{n0x5", "i{n0x5}"}) {
        SCOPED_TRACE(format);
        try {
            constraint.Attach(format, edits[0]);
            ADD_FAILURE() << "accepted";
        } catch (const DiDARUException &e) {
            EXPECT_EQ(e.Code(), -2);
        }
    }
    // A sequence with one bad format hooks none of its edits.
    EXPECT_THROW(constraint.AttachSequence("%i%q", {edits[0], edits[1]}), DiDARUException);
    // Letters that %i would filter stay in the box, so edits[0] carries no hook.
    type("ab");
    EXPECT_EQ(edits[0]->text(), "ab");
    // Three formats for two edits also throws.
    EXPECT_THROW(constraint.AttachSequence("%i%i%i", {edits[0], edits[1]}), DiDARUException);
}

TEST_F(EditConstraintTest, DestroyedConstraintHandsTheHandlersBack)
{
    bool called = false;
    EditEvents::Of(edits[0]).OnChange = [&](QLineEdit *) { called = true; };
    {
        // Leaving the scope destroys the constraint, which puts the saved OnChange back, so the
        // edit takes unfiltered text and the handler still runs.
        KxEditConstraint scoped(&window, true);
        scoped.Attach("%u", edits[0]);
    }
    edits[0]->setText("x");
    EXPECT_TRUE(called);
    EXPECT_EQ(edits[0]->text(), "x");
}

} // namespace
