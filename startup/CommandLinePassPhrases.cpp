/*
 * Blanks each pass phrase in the process's own argv strings, from where the phrase starts to the
 * end of that argument.
 */
#include "startup/CommandLinePassPhrases.h"

#include "startup/StartupParameters.h"

#include <cstring>

namespace qsr {

void OverwritePassPhrases(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString parameter = QString::fromLocal8Bit(argv[i]);
        const qsizetype at = StartupParameters::PassPhraseAt(parameter);
        if (at < 0)
            continue;
        // The phrase's start in argv is the byte length of the preceding characters in the local
        // 8-bit encoding, not their character count.
        const size_t from = size_t(parameter.left(at).toLocal8Bit().size());
        const size_t length = std::strlen(argv[i]);
        if (from < length)
            std::memset(argv[i] + from, 0, length - from);
    }
}

} // namespace qsr
