#pragma once
// Kloklezen's rungs for --adaptive, easiest first: hours, half hours, quarters, minutes, seconds,
// then the 24-hour clock, in whichever direction the pupil practises. Each rung chooses the time
// set and a notation with the fields its tasks need, on the choice panel.

#include "adaptive.h"

namespace kloklezen {

inline frame::Ladder ladder() {
    frame::Ladder ladder = frame::ladderFromLines({
        QStringLiteral("UrenAan=on Notitie1=on SecondenAan=off TwaalfUren=on"),
        QStringLiteral("HalveUrenAan=on Notitie2=on SecondenAan=off TwaalfUren=on"),
        QStringLiteral("KwartierenAan=on Notitie2=on SecondenAan=off TwaalfUren=on"),
        QStringLiteral("MinutenAan=on Notitie2=on SecondenAan=off TwaalfUren=on"),
        QStringLiteral("MinutenAan=on Notitie4=on SecondenAan=on TwaalfUren=on"),
        QStringLiteral("KwartierenAan=on Notitie2=on SecondenAan=off VierentwintigUren=on"),
        QStringLiteral("MinutenAan=on Notitie2=on SecondenAan=off VierentwintigUren=on"),
        QStringLiteral("MinutenAan=on Notitie3=on SecondenAan=on VierentwintigUren=on"),
    });
    ladder.groups = {QStringLiteral("KeuzePaneel")}; // the choice panel's time sets and notations
    return ladder;
}

} // namespace kloklezen
