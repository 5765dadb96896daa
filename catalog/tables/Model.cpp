/*
 * Keeps the product family's model list and gives port counts by matching a whole key against it
 * without regard to case.
 */
#include "catalog/tables/Model.h"

namespace qsr {

namespace {

const ModelRow Models[] = {
    {"QSR7110F", "QSR-7110F", 10},
    {"QVR7110F", "QVR-7110F", 10},
    {"QSR7110G", "QSR-7110G", 10},
    {"QVR7110G", "QVR-7110G", 10},
    {"QSR7118", "QSR-7118", 18},
    {"QVR7118", "QVR-7118", 18},
    {"QSR7126", "QSR-7126", 26},
    {"QVR7126", "QVR-7126", 26},
    {"QSR7110FL", "QSR-7110FL", 10},
    {"QSR7116", "QSR-7116", 16},
};

} // namespace

std::span<const ModelRow> ModelTable()
{
    return Models;
}

int PortCountOf(const QString &modelKey)
{
    // Scans in table order, so "qvr7126" matches "QVR7126" and gives 26, while a partial name such
    // as "QSR71" matches no row and falls through to 0.
    for (const ModelRow &m : Models)
        if (modelKey.compare(QLatin1String(m.key), Qt::CaseInsensitive) == 0)
            return m.ports;
    return 0;
}

} // namespace qsr
