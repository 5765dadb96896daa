#pragma once

namespace qsr {

// The project's version ("1.0.0"), the same for every program, the package
// and the manual pages.
const char *ProjectVersion();

} // namespace qsr
