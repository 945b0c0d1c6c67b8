#pragma once
// Assistive technology reads a control's place and size in the screen's pixels, but under a scale
// factor (a zoom, or the desktop's own) Qt's interfaces report them in the window's unscaled
// pixels: a screen reader's or a switch device's pointer would find nothing where the control is
// drawn. With this installed, every widget's interface reports the geometry as drawn.

#include <QAccessible>

namespace frame {

// Installs it when the primary screen is scaled; does nothing otherwise. Call it once the
// application object is made and before the first widget: a widget's interface can be made as the
// widget is (its first text change asks for it), and is kept. It must be the last interface
// factory installed, so that it is asked first and wraps whatever the others make.
void reportDrawnAccessibleGeometry();

// Installs an interface factory of the frame's or a program's beneath the one above, which stays
// the last installed so that it still wraps what the new one makes. A second install is ignored.
void installAccessibleFactory(QAccessible::InterfaceFactory factory);

} // namespace frame
