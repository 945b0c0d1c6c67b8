#pragma once
// What a check says of an answer, held as a value by the control that shows it. The control's
// colour, the sign beside it under the accessible look and the word a screen reader hears are all
// drawn from this value; none of them is ever read back to find the verdict.

#include <QString>

namespace frame {

// None: not checked (yet), or the check has been let go again.
enum class Verdict { None, Right, Wrong };

inline Verdict verdictOf(bool right) {
    return right ? Verdict::Right : Verdict::Wrong;
}

// The word a screen reader hears: "goed" or "fout"; nothing while unchecked.
QString verdictWord(Verdict v);
// The sign shown beside the colour under the accessible look: ✓ or ✗; nothing while unchecked.
QString verdictSign(Verdict v);

} // namespace frame
