#pragma once

// Helpers of the fuzz targets: the input as text, as lines, or as a file.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace qsr::fuzz {

inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QString textOf(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(bytesOf(data, size));
}

// A directory of this process for the files the targets read.
inline const QTemporaryDir &scratch()
{
    static const QTemporaryDir dir;
    return dir;
}

// Writes the bytes to a file of the scratch directory and returns its path.
QString writeFile(const QString &name, const QByteArray &content);

} // namespace qsr::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
