#pragma once
// The controls of the start menu that need their own drawing.

#include "menuitems.h"

#include <QPushButton>
#include <QWidget>
#include <functional>

class QPainter;

namespace rekenen {

// A panel with a single border and a lowered inner bevel, filled with the window colour of its
// palette.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(int bevelWidth, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int bevelWidth_;
};

// A picture drawn in code that reports a click (press and release on it).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    PictureBox(Painter painter, QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Painter painter_;
    bool pressed_ = false;
};

// A push button with its glyph at the left, a few pixels from the edge, and its caption
// left-aligned after the glyph.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int Margin = 5; // from the left edge to the glyph
    static constexpr int GlyphSize = 24;
    static constexpr int Spacing = 4;    // from the glyph to the caption
    static constexpr int RightInset = 4; // the button's rim at the right

    GlyphButton(const QString& caption, Glyph glyph, QWidget* parent = nullptr);

    QRect glyphRect() const;
    // The room the caption has; a caption wider than this would be cut off.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Glyph glyph_;
};

} // namespace rekenen
