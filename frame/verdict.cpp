/*
 * Turns a verdict into the word a screen reader hears and the sign shown beside its colour.
 */
#include "verdict.h"

namespace frame {

QString verdictWord(Verdict v) {
    switch (v) {
    case Verdict::Right:
        return QStringLiteral("goed");
    case Verdict::Wrong:
        return QStringLiteral("fout");
    case Verdict::None:
        break;
    }
    // Reached for None, so an unchecked answer gets an empty word.
    return {};
}

QString verdictSign(Verdict v) {
    switch (v) {
    case Verdict::Right:
        return QStringLiteral("\u2713");
    case Verdict::Wrong:
        return QStringLiteral("\u2717");
    case Verdict::None:
        break;
    }
    // Likewise empty for None: no sign is shown before a check.
    return {};
}

} // namespace frame
