/*
 * Reads single values from one INI file. The file is parsed once into a cached PrivateProfile,
 * which is parsed again whenever FileName no longer matches the name it was read from.
 */
#include "startup/KxIni.h"

namespace qsr {

namespace {

QString trimControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every code up to 0x20 counts as a blank here, so spaces and control characters are both cut
    // from the ends.
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString KxIni::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (!m_profile || m_profileName != FileName) {
        m_profile = PrivateProfile::FromFile(FileName);
        m_profileName = FileName;
    }
    const std::optional<QString> value = m_profile->Value(section, key);
    if (!value || value->isEmpty())
        return defaultValue;
    // The value is cut to 4095 characters before trimming, so blanks that sit past that limit are
    // never counted.
    return trimControls(value->left(MaxValueLength));
}

} // namespace qsr
