#pragma once

// The switch maker's enterprise subtree. One constant for every table, the
// simulator and the settings value names built from it.
#define QSR_VENDOR_ROOT "1.3.6.1.4.1.32473"

namespace qsr {
inline constexpr const char *vendorRoot = QSR_VENDOR_ROOT;
}
