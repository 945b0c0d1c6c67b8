#include "checkboxes.h"

#include <QCheckBox>

namespace frame {

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, CaptionSide side, int pixelSize, const QColor& colour) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setFont(sansFont(pixelSize));
    setTextColour(box, colour);
    // A box that cannot be clicked shows it: its caption greys with its tick.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour::silver);
    box->setPalette(palette);
    box->setFocusPolicy(Qt::NoFocus);
    box->setCursor(Qt::ArrowCursor);
    box->setAccessibleName(caption);
    if (side == CaptionSide::Left) box->setLayoutDirection(Qt::RightToLeft);
    if (place.width() > 0 && place.height() > 0) {
        box->setGeometry(place);
    } else {
        box->adjustSize();
        box->move(place.topLeft());
    }
    return box;
}

void applySignRule(const std::array<QCheckBox*, 3>& boxes, QCheckBox* clicked, bool ticked) {
    if (ticked) {
        for (QCheckBox* other : boxes)
            if (other != clicked) other->setChecked(false);
    }
    for (QCheckBox* box : boxes)
        if (box->isChecked()) return;
    boxes[0]->setChecked(true);
}

} // namespace frame
