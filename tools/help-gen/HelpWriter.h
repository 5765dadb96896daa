#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace qsr {

// The console's HTML help, made from the feature catalog and the menu tree:
// "index.html" (purpose, start-up switches, the menus with links), one page
// per window named after its menu component ("SyslogEntry1.html") and the
// shared "style.css". File name -> UTF-8 content.
std::map<QString, QByteArray> HelpFiles();

// Writes HelpFiles() into directory, creating it when missing. Returns an
// error text, empty on success.
QString WriteHelp(const QString &directory);

} // namespace qsr
