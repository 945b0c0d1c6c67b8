#pragma once
// What a control shows of a verdict after a check, read as a pupil and a screen reader meet it:
// its colour, its sign (painted on the control, or a text beside it) and the word heard. Each
// program's pupil lists the controls of its window that show a verdict; the verdict table reads
// them.

#include "openedwindow.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QString>
#include <functional>

namespace frame::test {

struct VerdictShown {
    QColor colour;
    bool signPainted = false;
    QString signText;
    QString heard;
};

// One control of a window that shows a verdict, and what it should show.
struct VerdictControl {
    QString name; // "cell", "knob"...: after the program's name in the table's rows
    // Opens nothing: the window is open; answers right or wrong, checks, and reads the control.
    std::function<VerdictShown(OpenedWindow&, bool right)> check;
    QColor right, wrong;
    bool signPainted = false; // else a text, under the accessible look only
    QString rightSign = QStringLiteral("\u2713"), wrongSign = QStringLiteral("\u2717");
    bool signAlways = false; // a worksheet's mark is itself a word, in both looks
};

// Something drawn in `area` of the control's picture over its colour `face`.
inline bool drawnIn(QWidget* control, const QRect& area, const QColor& face) {
    const QImage image = control->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(QPointF(x * ratio, y * ratio).toPoint()) != face) return true;
    return false;
}

inline QString heardDescription(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The last words of a description: "56 gedeeld door 7, fout" is heard as ending in "fout".
inline QString lastHeardWord(const QString& text) {
    return text.section(QStringLiteral(", "), -1);
}

// The text of the window's visible label of this name; empty when it is hidden or missing.
inline QString shownLabelText(QWidget* window, const QString& name) {
    const auto* label = window->findChild<QLabel*>(name);
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace frame::test
