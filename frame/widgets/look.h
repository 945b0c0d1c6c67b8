#pragma once
// The colours, fonts and small helpers every exercise window uses, so that all programs look
// alike and a control is set up in one line. Defined by concern: fonts.cpp, colours.cpp (with the
// accessible look), windowsetup.cpp and makecontrols.cpp.

#include "verdict.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <functional>

class QWidget;
class QLabel;
class QPushButton;
class QGroupBox;
class QRadioButton;

namespace frame {

// Colours of the classic desktop palette the windows are designed in. The system colours take
// their values from one scheme, the classic grey one, so that every window keeps the contrasts
// it was designed with (yellow score digits on the inactive-caption grey, for one).
namespace colour {
inline const QColor buttonFace{212, 208, 200};
inline const QColor buttonShadow{128, 128, 128};
inline const QColor activeBorder{212, 208, 200};
inline const QColor inactiveCaption{128, 128, 128};
inline const QColor desktop{58, 110, 165};
inline const QColor grayText{128, 128, 128};
inline const QColor teal{0, 128, 128};
inline const QColor navy{0, 0, 128};
inline const QColor maroon{128, 0, 0};
inline const QColor purple{128, 0, 128};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor lime{0, 255, 0};
inline const QColor green{0, 128, 0};
inline const QColor red{255, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor black{0, 0, 0};
inline const QColor grey{128, 128, 128};
inline const QColor silver{192, 192, 192};
inline const QColor cream{255, 251, 240};
} // namespace colour

// Mark colours of a checked row.
inline const QColor& goodColour() {
    return colour::green;
}
inline const QColor& wrongColour() {
    return colour::red;
}
// The colour a verdict is shown in: as a mark (a checked row, Splitsen's answer: green or red),
// or as a lit control (the hundred chart's cells, the clock's fields and knobs: lime or red).
// Unchecked, the control keeps its own colour.
QColor markColour(Verdict v, const QColor& unchecked);
QColor litColour(Verdict v, const QColor& unchecked);

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont makeFont(const QString& family, int pixelSize, int style);
inline QFont sansFont(int pixelSize, int style = Bold) {
    return makeFont(QStringLiteral("MS Sans Serif"), pixelSize, style);
}
inline QFont arialFont(int pixelSize, int style = Bold) {
    return makeFont(QStringLiteral("Arial"), pixelSize, style);
}

// The look for a pupil who needs more (the --accessible option), off by default: set before the
// window is made. Every text colour then reaches the contrast the accessibility guidelines ask
// against what it stands on (4.5:1, 3:1 for large text), kept as close to its own hue as that
// allows, and a verdict shown by colour is also shown as a sign.
void setAccessibleLook(bool on);
bool accessibleLook();
// The colour of the text, or under the accessible look the nearest colour of its hue that reads
// on the background.
QColor readableColour(const QColor& text, const QColor& background, bool large);
// Large text as the guidelines count it: 24 px, or 18.66 px bold.
bool isLargeText(const QFont& font);
// What a control's text stands on: its own field or button face, or the first filled parent.
QColor backgroundBehind(const QWidget* w);
// Under the accessible look, the sign of a verdict shown by the control's colour, just under the
// control (right: ✓, wrong: ✗, none: no sign); without it, nothing.
void showVerdictSign(QWidget* control, Verdict v);

void setTextColour(QWidget* w, const QColor& c);
// A thin outline of the given colour around a label's text, for a text colour that lacks
// contrast with the background it has to stand on.
void setTextOutline(QWidget* w, const QColor& outline);
// The contrast ratio of two colours, 1 (none) to 21 (black on white), as accessibility
// guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);
void setBackground(QWidget* w, const QColor& c);
// Windows open in the middle of the screen's available area, clear of task bars and panels.
void centreOnScreen(QWidget* window);
// Where a window of `size` stands in the middle of `area`: its top left corner.
QPoint centredIn(const QRect& area, QSize size);
// The first time `window` is shown, it moves to the middle of the screen and then runs
// `firstShown` (its start: a first sheet, a first focus). Later shows, after a minimise, do
// neither. Every exercise window is opened this way.
void onFirstShow(QWidget* window, std::function<void()> firstShown = {});

// Tooltip shown for 5 seconds; a screen reader reads it as the control's description, and as its
// name where a control other than a label has no caption of its own.
void setHint(QWidget* w, const QString& hint);

// A label placed at x, y in its parent, sized to its text unless a size is given.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                 const QFont& font, const QColor& colour, int width = 0, int height = 0);

// The window of an exercise program: a fixed-size window with a title bar, close and minimise
// buttons only (Qt::WindowFlags for the constructor), named Form1, in 13 px sans on the button
// shadow grey, with the no-entry cursor wherever a control does not set its own. The caption,
// when given, is its title and its accessible name.
inline constexpr Qt::WindowFlags kExerciseWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::WindowMinimizeButtonHint;
void setUpExerciseWindow(QWidget* window, QSize client, const QString& caption = QString());
// A settings group, by default "Instellingen" both as layout name and caption: white 13 px
// captions on teal. The command line's presets and lock find their settings in it.
QGroupBox* addSettingsGroup(QWidget* window, const QRect& place,
                            const QString& caption = QStringLiteral("Instellingen"),
                            const QString& name = QStringLiteral("Instellingen"));
bool isSettingsGroup(const QWidget* group);
// A framed panel (raised or sunken) of the given line width, with the no-entry cursor; its colour
// is left to the parent's when none is given.
QFrame* addPanel(QWidget* parent, const QString& name, const QRect& place,
                 const QColor& colour = QColor(), QFrame::Shadow shadow = QFrame::Raised,
                 int lineWidth = 2);
// A radio button in 13 px sans, as wide as its caption (a click beside the caption does nothing),
// the caption also its accessible name, its round box white with a black dot. A caption on the
// left keeps the button at the right edge of its place.
QRadioButton* addRadioButton(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& place, const QColor& colour, bool captionLeft = false);

// A push button placed in its parent, its caption also its accessible name, with the arrow
// cursor (a window may show another one); the text colour is left alone when none is given.
QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& place, const QFont& font, const QColor& colour = QColor());

// The caption of a settings field: right-aligned, just left of the field, in the field's parent.
QLabel* addCaptionLeftOf(QWidget* field, const QString& name, const QString& text,
                         const QColor& colour);

// Loads Qt's own Dutch texts (the stock dialogs' captions) now; prepareApplication (startup.h)
// loads them once the first window has been painted.
void loadStockTexts();

// The pixel ratio pictures drawn in code are made at: at least twice their size, so that they stay
// sharp when a window scales them, and as fine as the screen's pixels under a zoom.
qreal pictureRatio();

// Runs `job` on the event loop once the first window of the program has been painted: work the
// first frame does not need.
void afterFirstFrame(std::function<void()> job);

} // namespace frame
