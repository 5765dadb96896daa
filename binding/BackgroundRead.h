#pragma once

#include "binding/DiDARURequest2Edits.h"

#include <functional>

namespace qsr {

// A binding read without waiting whose outcome goes to its owner's callback
// instead of a status line or a message box: the owner reports it as it
// sees fit. Reads started together go to the switch in one GET.
class BackgroundRead final : public DiDARURequest2Edits {
public:
    // failure: empty after a good read, else the error's message.
    using Done = std::function<void(BackgroundRead &binding, const QString &failure)>;

    BackgroundRead(QWidget *owner, Done done);

protected:
    void AfterRead() override;
    void ReadFailed(const DiDARUError &error) override;

private:
    Done m_done;
};

} // namespace qsr
