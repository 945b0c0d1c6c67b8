#pragma once
// Check boxes of the settings groups, made in one line, and the group of the three sign boxes.

#include "look.h"
#include "options.h"
#include "signs.h"

#include <QRect>
#include <array>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QWidget;

namespace frame {

enum class CaptionSide { Right, Left };

// A settings check box: takes no focus, arrow cursor, named for a screen reader by its caption;
// its caption greys while the box is disabled.
// A place without a size is sized to the caption.
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, CaptionSide side = CaptionSide::Right,
                        int pixelSize = 13, const QColor& colour = colour::white);

// The sign boxes Positief (ticked at start), Negatief and PositiefNegatief, on an empty frame
// RadioGroup1 drawn around them. They act as one choice (see signRule).
struct SignBoxes {
    QGroupBox* RadioGroup1 = nullptr;
    QCheckBox* Positief = nullptr;
    QCheckBox* Negatief = nullptr;
    QCheckBox* PositiefNegatief = nullptr;

    std::array<QCheckBox*, 3> boxes() const { return {Positief, Negatief, PositiefNegatief}; }
    SignTicks ticks() const;
    Signs signs() const { return signsOf(ticks()); }
    // The rule after `clicked` was ticked or unticked: each box that must change is set in turn,
    // and so runs its own rule. Call it from each box's toggled handler.
    void applyRule(QCheckBox* clicked) const;
};

// What a program gives its sign boxes: the frame's place, each box's caption and place (a place
// without a size is sized to the caption), all in `parent`.
struct SignBoxesLayout {
    QRect frame;
    std::array<QString, 3> captions;
    std::array<QRect, 3> places;
};

SignBoxes makeSignBoxes(QWidget* parent, const SignBoxesLayout& layout);

// Declares boxes of a settings group that the window's own rule keeps together: exactly one on
// (the sign boxes) or at least one on (a measure). The command line refuses a preset that the
// rule would undo. The boxes keep the declaration for as long as they live.
void declareBoxSet(const QList<QCheckBox*>& boxes, Setting::Together rule);
// The layout names of the set a box belongs to (empty for none), and how they stand together.
QStringList boxSetOf(const QAbstractButton* box);
Setting::Together boxSetRule(const QAbstractButton* box);

} // namespace frame
