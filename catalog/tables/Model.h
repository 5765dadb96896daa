#pragma once

#include "snmp/VendorRoot.h"

#include <QString>
#include <span>

namespace qsr {

// The model this console is built for.
inline constexpr const char *ModelName = "QSR-7110F"; // display form
inline constexpr const char *ModelKey = "QSR7110F";   // lookup form
inline constexpr const char *ProductSubtree = QSR_VENDOR_ROOT ".11.63.1.1";
// Name of the settings value that holds the module's program path.
inline constexpr const char *HelpPathValueName = QSR_VENDOR_ROOT ".10.63.1.1";

// One model of the product family.
struct ModelRow {
    const char *key;         // lookup form, compared without regard to case
    const char *displayName; // the key with a hyphen after the family prefix
    int ports;
};

// The family, in lookup order.
std::span<const ModelRow> ModelTable();

// Number of ports of the model with this key (whole name, any case), 0 for an
// unknown name.
int PortCountOf(const QString &modelKey);

} // namespace qsr
