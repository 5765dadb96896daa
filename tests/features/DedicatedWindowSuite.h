#pragma once

#include "binding/DiDARURequest2Edits.h"
#include "tests/binding/MessageBoxCatcher.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/GuiHelpers.h"

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <memory>

namespace qsr::test {

// A suite against the simulator whose tests start with a window of class
// Form shown and its first read done.
template<typename Form>
class DedicatedWindowSuite : public SimulatorSuite {
protected:
    void SetUp() override
    {
        SimulatorSuite::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->show();
        waitIdle();
    }

    // Waits until no binding of the window has an exchange outstanding.
    void waitIdle()
    {
        ASSERT_TRUE(WaitFor([&] {
            for (const DiDARURequest2Edits *binding : form->Bindings())
                if (binding->Busy())
                    return false;
            return true;
        }));
    }

    // Opens an editor modally with a click on opener, lets fill set its
    // controls, clicks set and closes the editor if it stayed open; then
    // waits for the window. The message boxes shown meanwhile.
    std::vector<MessageBoxCatcher::Box> useEditor(QPushButton *opener, QDialog *editor,
                                                  const std::function<void()> &fill, QPushButton *set)
    {
        std::vector<MessageBoxCatcher::Box> boxes;
        WhenModal([&](QWidget *) {
            fill();
            MessageBoxCatcher catcher;
            set->click();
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
