/*
 * Returns the version string fixed at build time by QSR_PROJECT_VERSION.
 */
#include "program/ProjectVersion.h"

namespace qsr {

const char *ProjectVersion()
{
    return QSR_PROJECT_VERSION;
}

} // namespace qsr
