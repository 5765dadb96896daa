#pragma once

#include "catalog/tables/FeatureCatalog.h"

#include <QString>

class QWidget;

namespace qsr {

class TConfigForm;

// Turns a catalog entry of kind editor, table or pages into its configuration
// window: caption, pages with their variable lists and row-status settings,
// then the entry's adjustments.
class FeatureWindow {
public:
    // owner: the window the feature windows are centred on; agentAddressText
    // ends every caption.
    FeatureWindow(QWidget *owner, QString agentAddressText);

    // True for the entries this class builds.
    static bool Builds(const CatalogEntry &entry);
    // The window caption of an entry.
    QString Caption(const CatalogEntry &entry) const;
    // The window, built and adjusted, not shown. The owner window owns it; an
    // opener without owner hands it to the caller.
    TConfigForm *Build(const CatalogEntry &entry) const;
    // Builds the window, shows it modally and frees it.
    void Open(const CatalogEntry &entry) const;

private:
    QWidget *m_owner;
    QString m_agentAddressText;
};

} // namespace qsr
