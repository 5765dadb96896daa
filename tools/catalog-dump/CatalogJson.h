#pragma once

#include "catalog/tables/FeatureCatalog.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace qsr {

// The program's name of a list kind ("SVT_SV", "MVT_FMV", ...).
QString ListKindName(uint8_t kind);

// One menu entry: component, kind, caption kind and caption, pages (tab,
// page kind, variable table with its variables, list kind, key count,
// row-status settings, editor width), adjustments, and what a dedicated,
// sibling or action entry runs. Keys whose value is not set are left out.
QJsonObject EntryToJson(const CatalogEntry &entry);

// Every entry of the feature catalog, in menu order.
QJsonArray CatalogToJson();

} // namespace qsr
