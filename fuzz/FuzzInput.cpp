/*
 * Writes input bytes to a named file in the scratch directory; the path is returned even when
 * opening fails.
 */
#include "fuzz/FuzzInput.h"

#include <QFile>

namespace qsr::fuzz {

QString writeFile(const QString &name, const QByteArray &content)
{
    const QString path = scratch().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

} // namespace qsr::fuzz
