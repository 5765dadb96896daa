#pragma once

#include "catalog/tables/FeatureCatalog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <span>

namespace qsr {

// The program's name of a list kind ("SVT_SV", "MVT_FMV", ...).
QString ListKindName(uint8_t kind);

// One menu entry or built-in view: component, kind, caption kind and
// caption, pages (tab, page kind, variable table with its variables, list
// kind, key count, row-status settings, editor width, traffic chart),
// adjustments, what a dedicated, sibling or action entry runs, and whether
// it is a counter view. Keys whose value is not set are left out.
QJsonObject EntryToJson(const CatalogEntry &entry);

// The entries in their order.
QJsonArray EntriesToJson(std::span<const CatalogEntry> entries);

} // namespace qsr
