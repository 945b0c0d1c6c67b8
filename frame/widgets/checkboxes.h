#pragma once
// Check boxes of the settings groups, made in one line, and the rule of three sign boxes.

#include "look.h"

#include <QRect>
#include <array>

class QCheckBox;
class QWidget;

namespace frame {

enum class CaptionSide { Right, Left };

// A settings check box: takes no focus, arrow cursor, named for a screen reader by its caption;
// its caption greys while the box is disabled.
// A place without a size is sized to the caption.
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, CaptionSide side = CaptionSide::Right,
                        int pixelSize = 13, const QColor& colour = colour::white);

// Exactly one of three boxes stays ticked: ticking one unticks the others, unticking the last one
// ticks the first. Call it from each box's toggled handler.
void applySignRule(const std::array<QCheckBox*, 3>& boxes, QCheckBox* clicked, bool ticked);

} // namespace frame
