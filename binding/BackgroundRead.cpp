/*
 * Ends a read without waiting by handing its outcome to the owner's callback: an empty failure
 * after AfterRead, else the error's message.
 */
#include "binding/BackgroundRead.h"

namespace qsr {

BackgroundRead::BackgroundRead(QWidget *owner, Done done) : DiDARURequest2Edits(owner), m_done(std::move(done))
{
    RequestMode = rmAsync;
}

void BackgroundRead::AfterRead()
{
    DiDARURequest2Edits::AfterRead();
    m_done(*this, QString());
}

void BackgroundRead::ReadFailed(const DiDARUError &error)
{
    m_done(*this, error.Message);
}

} // namespace qsr
