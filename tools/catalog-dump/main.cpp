// catalog-dump: prints the console's feature catalog, its built-in views of
// the standard MIBs and every variable table as JSON.
//   {"entries": [{"component": ..., "kind": ..., "pages": [...], "adjustments": {...}}, ...],
//    "views": [{"kind": ..., "viewSwitch": ..., "pages": [...], "counters": true}, ...],
//    "tables": [{"name": ..., "keyCount": ..., "variables": [...]}, ...]}

#include "catalog-dump/CatalogJson.h"
#include "catalog-dump/VariableJson.h"
#include "catalog/tables/VariableTables.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc > 1) {
        std::fprintf(stderr,
                     "usage: %s\n  prints the feature catalog, its built-in views and every variable table as JSON "
                     "on standard output\n",
                     argv[0]);
        return 2;
    }
    QJsonArray tables;
    for (const qsr::VariableTable &t : qsr::AllVariableTables()) {
        QJsonObject table;
        table[QStringLiteral("name")] = QString::fromLatin1(t.name);
        table[QStringLiteral("keyCount")] = t.keyCount;
        table[QStringLiteral("variables")] = qsr::VariablesToJson(t.definitions);
        tables.append(table);
    }
    QJsonObject root;
    root[QStringLiteral("entries")] = qsr::EntriesToJson(qsr::FeatureCatalog());
    root[QStringLiteral("views")] = qsr::EntriesToJson(qsr::MibViewCatalog());
    root[QStringLiteral("tables")] = tables;
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) || std::fflush(stdout) != 0) {
        std::perror("catalog-dump");
        return 1;
    }
    return 0;
}
