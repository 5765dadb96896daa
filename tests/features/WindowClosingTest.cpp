// Windows whose exchanges run while the user works own their bindings:
// closing stops them and waits for the answers on their way while the
// controls those answers fill still live.
#include "features/THostTableForm.h"
#include "features/TSMTPControlForm.h"
#include "tests/features/DedicatedWindowSuite.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace qsr;

namespace {

template<typename Form>
class WindowClosingTest : public test::DedicatedWindowSuite<Form> {};

using AsynchronousWindows = ::testing::Types<THostTableForm, TSMTPControlForm>;
TYPED_TEST_SUITE(WindowClosingTest, AsynchronousWindows);

TYPED_TEST(WindowClosingTest, ClosingWaitsForTheAnswersOnTheirWay)
{
    test::SimulatorFixture slow({"--delay", "400"});
    ASSERT_TRUE(slow.isRunning());
    const std::vector<DiDARURequest2Edits *> bindings = this->form->Bindings();
    ASSERT_FALSE(bindings.empty());
    for (DiDARURequest2Edits *binding : bindings) {
        binding->Request.Port = slow.port();
        binding->Read();
        ASSERT_TRUE(binding->Busy());
    }
    const QPointer<QWidget> firstControl = this->form->template findChild<QWidget *>();
    this->form->close();
    for (DiDARURequest2Edits *binding : bindings)
        EXPECT_FALSE(binding->Busy());
    EXPECT_FALSE(firstControl.isNull());
}

} // namespace
