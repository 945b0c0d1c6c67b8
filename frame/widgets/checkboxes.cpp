/*
 * Builds the settings check boxes and the group of three sign boxes. declareBoxSet stores the
 * layout names of a set and its rule as dynamic properties on each box, which boxSetOf and
 * boxSetRule read back. applyRule feeds the present ticks and the clicked box's index to signRule,
 * then sets only the boxes that differ.
 */
#include "checkboxes.h"

#include <QCheckBox>
#include <QGroupBox>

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
    // Right-to-left puts the caption on the left of the tick.
    if (side == CaptionSide::Left) box->setLayoutDirection(Qt::RightToLeft);
    // A place such as QRect(10, 20, 0, 0) has no size, so the box is sized to its caption and
    // moved to (10, 20).
    if (place.width() > 0 && place.height() > 0) {
        box->setGeometry(place);
    } else {
        box->adjustSize();
        box->move(place.topLeft());
    }
    return box;
}

SignBoxes makeSignBoxes(QWidget* parent, const SignBoxesLayout& layout) {
    SignBoxes group;
    group.RadioGroup1 = new QGroupBox(parent);
    group.RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    group.RadioGroup1->setGeometry(layout.frame);
    const QString names[] = {QStringLiteral("Positief"), QStringLiteral("Negatief"),
                             QStringLiteral("PositiefNegatief")};
    // Pointers to the members let one loop fill them in the same order as names, captions and
    // places.
    QCheckBox** boxes[] = {&group.Positief, &group.Negatief, &group.PositiefNegatief};
    for (int k = 0; k < 3; ++k)
        *boxes[k] = makeCheckBox(parent, names[k], layout.captions[k], layout.places[k]);
    group.Positief->setChecked(true);
    declareBoxSet({group.Positief, group.Negatief, group.PositiefNegatief},
                  Setting::Together::OneOf);
    return group;
}

namespace {
constexpr char kBoxSet[] = "boxSet";
constexpr char kBoxSetRule[] = "boxSetRule";
} // namespace

void declareBoxSet(const QList<QCheckBox*>& boxes, Setting::Together rule) {
    QStringList names;
    // The names are gathered first, so every box holds the whole list, its own name included.
    for (const QCheckBox* box : boxes) names << box->objectName();
    for (QCheckBox* box : boxes) {
        box->setProperty(kBoxSet, names);
        box->setProperty(kBoxSetRule, int(rule));
    }
}

QStringList boxSetOf(const QAbstractButton* box) {
    return box->property(kBoxSet).toStringList();
}

Setting::Together boxSetRule(const QAbstractButton* box) {
    const QVariant rule = box->property(kBoxSetRule);
    // The rule is stored as an int; a box that was never declared reads as Free.
    return rule.isValid() ? Setting::Together(rule.toInt()) : Setting::Together::Free;
}

SignTicks SignBoxes::ticks() const {
    return {Positief->isChecked(), Negatief->isChecked(), PositiefNegatief->isChecked()};
}

void SignBoxes::applyRule(QCheckBox* clicked) const {
    const std::array<QCheckBox*, 3> all = boxes();
    // Any box other than Positief or Negatief counts as index 2.
    const int index = clicked == Positief ? 0 : clicked == Negatief ? 1 : 2;
    const SignTicks shown = signRule(ticks(), index);
    for (int k = 0; k < 3; ++k)
        if (all[k]->isChecked() != shown[k]) all[k]->setChecked(shown[k]);
}

} // namespace frame
