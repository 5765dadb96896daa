#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace qsr {

// INI text read with the rules of the classic private-profile reader: section
// and key names compared without regard to case, the first section of a name
// is the only one searched, the first key of a name wins, names and values are
// trimmed of surrounding blanks, and one pair of matching enclosing quotes is
// dropped from a value. Lines before the first section belong to none.
class PrivateProfile {
public:
    PrivateProfile() = default;
    explicit PrivateProfile(const QByteArray &content);
    // The file's profile; a missing file is an empty profile. Throws
    // DiDARUException -15 for a file that cannot be read or holds more than 16 MiB.
    static PrivateProfile FromFile(const QString &fileName);

    bool HasSection(const QString &section) const;
    // The value, or nothing when the section or key is missing.
    std::optional<QString> Value(const QString &section, const QString &key) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    const Section *find(const QString &section) const;

    std::vector<Section> m_sections;
};

} // namespace qsr
