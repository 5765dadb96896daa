#pragma once

#include "catalog/tables/FeatureCatalog.h"

#include <QString>

class QDialog;
class QWidget;

namespace qsr {

class TConfigForm;

// Opens the window of a catalog entry. Entries of kind editor, table or pages
// become a configuration window: caption, pages with their variable lists and
// row-status settings, then the entry's adjustments. Dedicated entries become
// the registered window of their class, owned as the row says, with the
// row's caption prefix or their own caption.
class FeatureWindow {
public:
    // owner: the main window, which owns the windows the catalog gives to it
    // and on which the configuration windows are centred; agentAddressText
    // ends every caption.
    FeatureWindow(QWidget *owner, QString agentAddressText);

    // True for the entries that become a configuration window.
    static bool Builds(const CatalogEntry &entry);
    // True for the entries Open shows: configuration windows and modal
    // dedicated windows of a registered class.
    static bool Opens(const CatalogEntry &entry);
    // The window caption of an entry.
    QString Caption(const CatalogEntry &entry) const;
    // The configuration window, built and adjusted, not shown. The owner
    // window owns it; an opener without owner hands it to the caller.
    TConfigForm *Build(const CatalogEntry &entry) const;
    // The window of an entry, not shown: the configuration window of its
    // pages (also for an action such as "Save Changes"), or the registered
    // window of a modal dedicated entry; null for any other entry.
    QDialog *Create(const CatalogEntry &entry) const;
    // Creates the window, shows it modally and frees it.
    void Open(const CatalogEntry &entry) const;

private:
    QWidget *m_owner;
    QString m_agentAddressText;
};

} // namespace qsr
