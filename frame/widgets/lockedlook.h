#pragma once
// How a settings control held by the command line's lock looks. A locked check box greys by
// itself (the lock disables it); a radio button is given the same look here, so that a window
// whose settings are radio buttons shows its locked choices alike.

class QWidget;

namespace frame {

// Every radio button in `window` (made by then) shows the lock as a locked check box does: its
// caption greys, and its circle and dot take a disabled box's grey. One that is disabled only
// with its group, while an exercise runs, keeps its look.
void showLockOnRadioButtons(QWidget* window);

} // namespace frame
