#pragma once
// What assistive technology hears of the clock dial, which draws its hands itself: the dial is a
// clock whose description says where each hand stands, a knob is a button named by its hand that
// picks the hand up and says its verdict once the hands are checked, and a mark is a button named
// by its place on the face.

#include <QString>

namespace kloklezen {

class ClockDial;

// Installed by the window before its dial is made (a second install is ignored).
void installClockAccessibility();

// "uurwijzer op 3, minutenwijzer op 15, secondewijzer op 40" (no second hand while it is hidden).
QString spokenHands(const ClockDial& dial);

} // namespace kloklezen
