#pragma once
// The colours, fonts and small helpers every exercise window uses, so that all programs look
// alike and a control is set up in one line.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <functional>

class QWidget;
class QLabel;
class QPushButton;
class QApplication;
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

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont makeFont(const QString& family, int pixelSize, int style);
inline QFont sansFont(int pixelSize, int style = Bold) {
    return makeFont(QStringLiteral("MS Sans Serif"), pixelSize, style);
}
inline QFont arialFont(int pixelSize, int style = Bold) {
    return makeFont(QStringLiteral("Arial"), pixelSize, style);
}

void setTextColour(QWidget* w, const QColor& c);
// A thin outline of the given colour around a label's text, for a text colour that lacks
// contrast with the background it has to stand on.
void setTextOutline(QWidget* w, const QColor& outline);
// The contrast ratio of two colours, 1 (none) to 21 (black on white), as accessibility
// guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);
void setBackground(QWidget* w, const QColor& c);
// Windows open in the middle of the screen.
void centreOnScreen(QWidget* window);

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
// The settings group "Instellingen": white 13 px captions on teal.
QGroupBox* addSettingsGroup(QWidget* window, const QRect& place,
                            const QString& caption = QStringLiteral("Instellingen"));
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

// Application-wide set-up shared by all programs: fonts the layouts name are mapped onto the
// metric-compatible fonts installed here, and Qt's own dialogs and menus speak Dutch, also in their
// numbers and units (decimal comma, millimetres), whatever the user's locale is. Qt's Dutch texts
// are loaded once the first window has been painted (none of them is on it), or at once by
// `loadStockTexts` where one is needed sooner.
void prepareApplication(QApplication& app);
void loadStockTexts();

// Reads the system's font configuration on a second thread. Called first thing in main(), before
// the application object is made: connecting to the display takes long enough to hide the
// reading, which the first font would otherwise wait for. prepareApplication waits for it.
void startReadingFontConfiguration();

// The pixel ratio pictures drawn in code are made at: at least twice their size, so that they stay
// sharp when a window scales them, and as fine as the screen's pixels under a zoom.
qreal pictureRatio();

// Runs `job` on the event loop once the first window of the program has been painted: work the
// first frame does not need.
void afterFirstFrame(std::function<void()> job);

} // namespace frame
