#include "features/DedicatedWindows.h"

#include <map>

namespace qsr {

namespace {

// Built on first use, so registrations of any translation unit find it ready.
std::map<std::string_view, DedicatedWindows::Factory> &registry()
{
    static std::map<std::string_view, DedicatedWindows::Factory> windows;
    return windows;
}

} // namespace

bool DedicatedWindows::Register(std::string_view windowClass, Factory factory)
{
    return registry().emplace(windowClass, factory).second;
}

bool DedicatedWindows::Has(std::string_view windowClass)
{
    return registry().count(windowClass) > 0;
}

QDialog *DedicatedWindows::Create(std::string_view windowClass, QWidget *owner)
{
    const auto found = registry().find(windowClass);
    return found == registry().end() ? nullptr : found->second(owner);
}

} // namespace qsr
