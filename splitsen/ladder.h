#pragma once
// Splitsen's rungs for --adaptive, easiest first: a larger number to split on each rung, with the
// numbers below it drilled too; the steps grow with the numbers (a pupil who splits 20 has the
// pattern for 50).

#include "adaptive.h"

namespace splitsen {

inline frame::Ladder ladder() {
    return frame::ladderFromLines({
        QStringLiteral("MaxSplitsgetal=5 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=6 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=8 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=10 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=15 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=20 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=50 OnderliggendeGetallen=on"),
        QStringLiteral("MaxSplitsgetal=100 OnderliggendeGetallen=on"),
    });
}

} // namespace splitsen
