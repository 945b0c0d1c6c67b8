#pragma once
// Kloklezen's analog clock as a control of its own: the 60 marks of the face, the three hands drawn
// as lines to the centre, and the knobs the pupil picks a hand up by. It draws from what it is
// given and from nothing else: the hand values, whether the second hand shows, whether the hour
// hand is corrected by the minutes, which hand is picked up, whether the knobs show, their verdicts
// and the numeral style. What the pupil does on it comes out as signals, from the mouse or, when
// the dial has the focus, from the keys: U, M or S picks up the hour, minute or second hand, the
// arrow keys move the picked-up hand to the next mark it can stand on (Page Up and Page Down five
// of them), and Space or Enter puts it down there.

#include "clockface.h"
#include "verdict.h"

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>

namespace kloklezen {

// A knob on a hand: a small circle the pupil picks the hand up by. Once the hands are checked it
// shows its hand's verdict: lime or red, with its sign under the accessible look.
class Knob : public QWidget {
    Q_OBJECT
public:
    Knob(const QString& name, QWidget* parent);
    void setVerdict(frame::Verdict verdict);
    frame::Verdict verdict() const { return verdict_; }
    QColor brush() const; // white, or the verdict's colour
Q_SIGNALS:
    void pressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    frame::Verdict verdict_ = frame::Verdict::None;
};

// A mark of the face: an hour numeral, or a dot (caption "*") drawn on the circle point.
class Mark : public QLabel {
    Q_OBJECT
public:
    Mark(int index, QWidget* parent);
    const int index;
    QPoint dotCentre; // the circle point, in the mark's coordinates

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ClockDial : public QWidget {
    Q_OBJECT
public:
    // `clock` is given in the parent's coordinates; the dial covers its marks and hands, and lies
    // under the parent's other controls.
    ClockDial(const ClockGeometry& clock, QWidget* parent);

    // Inputs. Each one redraws what it changes.
    void setHand(Hand hand, int value); // the hour 0..23 (held as 0..11), the others 0..59
    void setSecondsShown(bool shown);
    void setHourCorrection(bool on);            // the hour hand moves on half a degree per minute
    void setPickedUp(std::optional<Hand> hand); // that hand is drawn red
    void setKnobsShown(bool shown);             // each on its hand; never on a hidden second hand
    void setKnobVerdict(Hand hand, frame::Verdict verdict);
    void setNumeralStyle(NumeralStyle style);

    int hand(Hand hand) const; // the value held (the hour as 0..11)
    std::optional<Hand> pickedUp() const { return pickedUp_; }

    // What is drawn, in the dial's own coordinates.
    struct HandLine {
        QPoint tip;         // where the line ends
        QColor colour;      // black, or red while picked up
        bool drawn = false; // a hidden second hand has no line (its tip stays where it was)
    };
    const HandLine& line(Hand hand) const;
    const ClockGeometry& clock() const { return clock_; }
    double drawnAngle(Hand hand) const;

    const std::array<Mark*, kMarkCount>& marks() const { return marks_; }
    Knob* knob(Hand hand) const;

Q_SIGNALS:
    void knobPressed(Hand hand);
    // The pointer moved over `mark`. While the button is held after a press on a knob or a mark,
    // the moves go to that control: the mark under the pointer is found from the pointer itself.
    void pointedAt(int mark);
    void markClicked(int mark);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static int slot(Hand hand);
    int markOf(Hand hand) const; // the mark the hand points at
    void redraw(Hand hand);
    void redrawAll();
    int markUnder(const QPoint& globalPos) const;

    ClockGeometry clock_;
    std::array<Mark*, kMarkCount> marks_{};
    std::array<Knob*, 3> knobs_{}; // hour, minute, second
    std::array<HandLine, 3> lines_{};
    std::array<int, 3> values_{};
    bool secondsShown_ = true;
    bool hourCorrection_ = true;
    std::optional<Hand> pickedUp_;
    bool knobsShown_ = false;
};

} // namespace kloklezen
