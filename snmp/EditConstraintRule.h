#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qsr {

// One input constraint of an edit box, parsed from its format, for example
// "%i{n0x65535l5a}" (an integer from 0 to 65535, at most 5 characters, focus
// moves on when 5 are typed). Holds the keystroke filter and the exit check;
// attaching it to an edit box is the binding layer's job.
struct EditConstraintRule {
    enum LengthFlag : uint16_t { Advance = 1, Exact = 2, NotEmpty = 4 };

    QChar EditType;  // 'f', 'h', 'i', 's', 'u' or 'n'
    QChar Delimiter; // separator of an 'n' list, else 0
    double MinValue = 0;
    double MaxValue = 0;
    int32_t MaxLength = 0; // length (or count) limit, 0 = none
    uint16_t LengthFlags = 0;
    QChar NextKey;         // typing it moves the focus on, 0 = none
    int32_t Width = 0;     // pixel width of the edit, 0 = unchanged

    // Parses one constraint. Throws CommonError(-2) for a malformed format.
    static EditConstraintRule Parse(const QString &format);
    // The marker texts "(NULL)" and "(NOTDONE)" are neither filtered nor checked.
    static bool IsMarker(const QString &text);
    // Cuts a text of constraints written back to back into single formats.
    static QStringList SplitSequence(const QString &format);

    // Outcome of the keystroke filter over the edit's whole text.
    struct Correction {
        enum Kind { Unchanged, NextKeyTyped, CharacterRejected } kind = Unchanged;
        QString text;     // the text without the removed character
        int position = 0; // where the character was removed
    };
    Correction Filter(const QString &text) const;
    // True when typing has reached the length that moves the focus on.
    bool AdvancesAt(int length) const;

    // Outcome of the check made when the user leaves the edit.
    struct ExitCheck {
        enum Kind { Skip, Accept, Reject } kind = Skip;
        QString message; // the message of a rejection, placeholders filled in
        int code = 0;    // and its code (-1..-18)
    };
    ExitCheck CheckExit(const QString &text) const;
};

} // namespace qsr
