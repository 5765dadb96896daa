#pragma once

#include "binding/DiDARURequest2Edits.h"
#include "tests/binding/MessageBoxCatcher.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <memory>

namespace qsr::test {

// Waits until no binding of a dedicated window has an exchange outstanding.
template<typename Form>
bool WaitIdle(const Form &form)
{
    return WaitFor([&] {
        for (const DiDARURequest2Edits *binding : form.Bindings())
            if (binding->Busy())
                return false;
        return true;
    });
}

// Runs act, answering the confirmation it asks for with button; the question's
// informative text (what is deleted, and on which switch).
inline QString Confirmed(const std::function<void()> &act, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    QString what;
    const QPointer<QTimer> watch = WhenModal(
        [&](QWidget *window) {
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                what = box->informativeText();
                box->button(button)->click();
            }
        },
        5000);
    act();
    delete watch.data(); // none came: stop waiting before what goes
    return what;
}

// Shows a dedicated window and waits for its first reads: they start from
// its own loop once it is on the screen.
template<typename Form>
bool ShowAndRead(Form &form)
{
    form.show();
    QApplication::processEvents();
    return WaitIdle(form);
}

// A suite against the simulator whose tests start with a window of class
// Form shown and its first read done.
template<typename Form>
class DedicatedWindowSuite : public SimulatorSuite {
protected:
    void SetUp() override
    {
        SimulatorSuite::SetUp();
        form = std::make_unique<Form>(nullptr);
        ASSERT_TRUE(ShowAndRead(*form));
    }

    void waitIdle() { ASSERT_TRUE(WaitIdle(*form)); }

    // Opens an editor modally with a click on opener, lets fill set its
    // controls, clicks set and waits until the editor closed itself or showed
    // a message, closes it if it stayed open; then waits for the window. The
    // message boxes shown meanwhile.
    std::vector<MessageBoxCatcher::Box> useEditor(QPushButton *opener, QDialog *editor,
                                                  const std::function<void()> &fill, QPushButton *set)
    {
        std::vector<MessageBoxCatcher::Box> boxes;
        WhenModal([&](QWidget *) {
            fill();
            MessageBoxCatcher catcher;
            set->click();
            // The editor closes itself once its input is written, or says why not.
            WaitFor([&] { return !editor->isVisible() || !catcher.boxes.empty(); }, 10000);
            boxes = catcher.boxes;
            editor->close();
        });
        opener->click();
        waitIdle();
        return boxes;
    }

    std::unique_ptr<Form> form;
};

} // namespace qsr::test
