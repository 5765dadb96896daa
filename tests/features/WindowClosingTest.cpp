// Windows whose exchanges run while the user works: closing takes them off
// the screen at once, and the answers still on their way reach nothing.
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

TYPED_TEST(WindowClosingTest, ClosingLeavesTheAnswersOnTheirWayBehind)
{
    test::SimulatorFixture slow({"--delay", "400"});
    ASSERT_TRUE(slow.isRunning());
    const std::vector<DiDARURequest2Edits *> bindings = this->form->Bindings();
    ASSERT_FALSE(bindings.empty());
    int events = 0;
    for (DiDARURequest2Edits *binding : bindings) {
        binding->Request.Port = slow.port();
        binding->OnGetDone = [&](DiDARURequest2Controls &, const DiDARUError &) { ++events; };
        binding->Read();
        ASSERT_TRUE(binding->Busy());
    }
    this->form->close();
    EXPECT_FALSE(this->form->isVisible());
    ASSERT_TRUE(test::WaitIdle(*this->form));
    EXPECT_EQ(events, 0);
}

} // namespace
