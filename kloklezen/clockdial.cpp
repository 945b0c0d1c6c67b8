/*
 * Draws a clock face: marks and knobs are child widgets, and the dial paints the hands itself from
 * one line per hand. Every change of a hand's value, the seconds, the hour correction, the
 * picked-up hand or the knobs goes through redraw, which works out the hand's tip and knob place
 * and repaints only the area of the old and new line. Mouse moves and releases on the marks and
 * knobs reach the dial's event filter, and keys reach keyPressEvent. These become the signals
 * knobPressed, pointedAt and markClicked; the dial never moves a hand on its own, so only setHand
 * changes a value.
 */
#include "clockdial.h"

#include "look.h"
#include "texts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kloklezen {

using namespace frame;

namespace {

QRect lineBounds(QPoint a, QPoint b, int width) {
    // Example: a pen 3 pixels wide gives a margin of 3/2 + 2 = 3 pixels on every side.
    const int margin = width / 2 + 2; // round caps and antialiasing
    return QRect(a, b).normalized().adjusted(-margin, -margin, margin, margin);
}

// Used for painting and for redrawAll: the second hand goes first and the hour hand last, so the
// hour hand lies on top.
constexpr std::array<Hand, 3> kPaintOrder{Hand::Second, Hand::Minute, Hand::Hour};

} // namespace

// ---------------------------------------------------------------------------------------------
// Knobs and marks

Knob::Knob(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAccessibleName(kKnobHint);
    resize(15, 15);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    // Tracking lets plain moves over a knob reach the dial's event filter.
    setMouseTracking(true);
    // A knob stays hidden until redraw shows it while knobs are shown.
    hide();
}

void Knob::setVerdict(Verdict verdict) {
    // An unchanged verdict causes no repaint.
    if (verdict == verdict_) return;
    verdict_ = verdict;
    update();
}

QColor Knob::brush() const {
    return litColour(verdict_, colour::white);
}

void Knob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour::black, 1));
    p.setBrush(brush());
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
    // The verdict also as a sign on the knob, not by its colour alone.
    if (accessibleLook() && verdict_ != Verdict::None) {
        p.setFont(sansFont(11));
        p.drawText(rect(), Qt::AlignCenter, verdictSign(verdict_));
    }
}

void Knob::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Q_EMIT pressed();
    QWidget::mousePressEvent(e);
}

Mark::Mark(int i, QWidget* parent) : QLabel(parent), index(i) {
    setObjectName(QStringLiteral("M%1").arg(i));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    if (isHourMark(i)) {
        setFont(sansFont(16));
        // Hour marks show a numeral (mark i shows hour i/5); the dots can later be told apart by
        // their caption in paintEvent.
        setText(numeralCaption(NumeralStyle::Cijfers, i / 5));
    } else {
        setFont(sansFont(3));
        setText(kDotCaption);
    }
    setTextColour(this, colour::black);
}

void Mark::paintEvent(QPaintEvent* e) {
    // Numerals paint as a normal label; only a dot caption is drawn by hand, as a circle of radius
    // 2 around dotCentre, which the dial sets.
    if (text() != kDotCaption) {
        QLabel::paintEvent(e);
        return;
    }
    // A "*" in a 3-pixel font is a dot: drawn as one, centred on its point of the circle.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::black);
    p.drawEllipse(QPointF(dotCentre) + QPointF(0.5, 0.5), 2.0, 2.0);
}

// ---------------------------------------------------------------------------------------------
// The dial

ClockDial::ClockDial(const ClockGeometry& clock, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Wijzerplaat"));
    setAccessibleName(QStringLiteral("Klok"));
    const QRect place = dialRect(clock);
    setGeometry(place);
    // clock_ holds the centre relative to the dial's own rectangle, so every later point and
    // repaint area is in the dial's coordinates.
    clock_ = {clock.ClockCentreX - place.x(), clock.ClockCentreY - place.y(), clock.ClockRadius};
    setMouseTracking(true); // the moves over the face reach the help bar

    for (int i = 0; i < kMarkCount; ++i) {
        auto* m = new Mark(i, this);
        const QPoint topLeft = markTopLeft(clock_, i);
        m->setGeometry(QRect(topLeft, markSize(i)));
        // Mark i lies at 6 × i degrees (mark 15 at 90), 18 pixels inside the radius, stored
        // relative to the mark's own top-left corner.
        m->dotCentre = pointAt(clock_, 6.0 * i, clock_.ClockRadius - 18) - topLeft;
        m->setAccessibleName(kMarkHint);
        // With the filter, moves and releases over marks reach eventFilter.
        m->installEventFilter(this);
        marks_[i] = m;
    }
    // The numeral boxes reach over the dots beside them: the dots lie on top, so that every mark
    // can be pointed at where it is seen.
    for (Mark* m : marks_)
        if (!isHourMark(m->index)) m->raise();
    knobs_ = {new Knob(QStringLiteral("UurWijzerKnop"), this),
              new Knob(QStringLiteral("MinutenWijzerKnop"), this),
              new Knob(QStringLiteral("SecondenWijzerKnop"), this)};
    const std::array<QString, 3> knobNames{QStringLiteral("Knop van de uurwijzer"),
                                           QStringLiteral("Knop van de minutenwijzer"),
                                           QStringLiteral("Knop van de secondewijzer")};
    for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second}) {
        Knob* k = knob(h);
        k->installEventFilter(this);
        k->setAccessibleName(knobNames[slot(h)]); // one name each, before the shared hint
        setHint(k, kKnobHint);
        // Each knob's press is passed on as knobPressed with its own hand.
        connect(k, &Knob::pressed, this, [this, h] { Q_EMIT knobPressed(h); });
    }
    // Every hand starts at 12 o'clock, not yet drawn.
    for (Hand h : kPaintOrder)
        lines_[slot(h)].tip = pointAt(clock_, 0, tipDistance(h, clock_.ClockRadius));
}

int ClockDial::slot(Hand hand) {
    // knobs_, values_ and lines_ share this index; knobs_ and knobNames are listed hour, minute,
    // second.
    return static_cast<int>(hand) - 1;
}

Knob* ClockDial::knob(Hand hand) const {
    return knobs_[slot(hand)];
}

int ClockDial::hand(Hand hand) const {
    return values_[slot(hand)];
}

const ClockDial::HandLine& ClockDial::line(Hand hand) const {
    return lines_[slot(hand)];
}

double ClockDial::drawnAngle(Hand hand) const {
    // With the hour correction on, the minute value goes along into the hour hand's angle.
    return handAngle(hand, this->hand(hand), hand == Hand::Hour && hourCorrection_,
                     this->hand(Hand::Minute));
}

void ClockDial::setHand(Hand hand, int value) {
    values_[slot(hand)] = hand == Hand::Hour ? reducedHour(value) : value;
    redraw(hand);
    // With the correction on, the hour hand's angle depends on the minutes, so a new minute also
    // moves the hour hand.
    if (hand == Hand::Minute && hourCorrection_) redraw(Hand::Hour);
}

void ClockDial::setSecondsShown(bool shown) {
    if (shown == secondsShown_) return;
    secondsShown_ = shown;
    redraw(Hand::Second);
}

void ClockDial::setHourCorrection(bool on) {
    if (on == hourCorrection_) return;
    hourCorrection_ = on;
    redraw(Hand::Hour);
}

void ClockDial::setPickedUp(std::optional<Hand> hand) {
    if (hand == pickedUp_) return;
    pickedUp_ = hand;
    redrawAll();
}

void ClockDial::setKnobsShown(bool shown) {
    if (shown == knobsShown_) return;
    knobsShown_ = shown;
    redrawAll();
}

void ClockDial::setKnobVerdict(Hand hand, Verdict verdict) {
    knob(hand)->setVerdict(verdict);
}

void ClockDial::setNumeralStyle(NumeralStyle style) {
    // Only every fifth mark holds a numeral, so just those twelve captions change.
    for (int h = 0; h < 12; ++h) marks_[5 * h]->setText(numeralCaption(style, h));
}

void ClockDial::redrawAll() {
    for (Hand h : kPaintOrder) redraw(h);
}

void ClockDial::redraw(Hand hand) {
    HandLine& l = lines_[slot(hand)];
    const HandLine before = l;
    Knob* k = knob(hand);
    // Hour and minute hands are always drawn; the second hand only while seconds are shown.
    if (hand != Hand::Second || secondsShown_) {
        const double angle = drawnAngle(hand);
        l.colour = pickedUp_ == hand ? colour::red : colour::black;
        l.tip = pointAt(clock_, angle, tipDistance(hand, clock_.ClockRadius));
        l.drawn = true;
        if (knobsShown_) {
            const QPoint centre = pointAt(clock_, angle, knobDistance(hand, clock_.ClockRadius));
            // A knob is 15 by 15 pixels, so moving it by 7 to the upper left centres it on its
            // point.
            k->move(centre - QPoint(7, 7));
            k->show();
        } else {
            k->hide();
        }
    } else {
        // Keeping drawn false but the old tip lets the next step repaint the erased line's area
        // from before.
        l.drawn = false; // erased; the tip stays
        k->hide();
    }
    // Only the old and the new line are repainted, and only when something changed.
    if (before.drawn == l.drawn && before.tip == l.tip && before.colour == l.colour) return;
    const QPoint centre(clock_.ClockCentreX, clock_.ClockCentreY);
    const int width = penWidth(hand);
    QRect dirty;
    // The repaint area joins the bounds of the old line, if it was drawn, with those of the new
    // one.
    if (before.drawn) dirty |= lineBounds(before.tip, centre, width);
    if (l.drawn) dirty |= lineBounds(l.tip, centre, width);
    update(dirty);
}

void ClockDial::paintEvent(QPaintEvent*) {
    // The hands are painted from their lines, the hour hand on top.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The same half-pixel shift as the tips, so both ends of each line sit on pixel centres.
    const QPointF centre(clock_.ClockCentreX + 0.5, clock_.ClockCentreY + 0.5);
    for (Hand h : kPaintOrder) {
        const HandLine& l = line(h);
        if (!l.drawn) continue;
        p.setPen(QPen(l.colour, penWidth(h), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(l.tip) + QPointF(0.5, 0.5), centre);
    }
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(colour::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

int ClockDial::markOf(Hand hand) const {
    // The hour hand stands on every fifth mark: hour 3 is mark 15.
    return hand == Hand::Hour ? 5 * this->hand(hand) : this->hand(hand);
}

void ClockDial::keyPressEvent(QKeyEvent* e) {
    // A key with any modifier other than the keypad one goes to the base class.
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return QWidget::keyPressEvent(e);
    std::optional<Hand> pick;
    switch (e->key()) {
    case Qt::Key_U:
        pick = Hand::Hour;
        break;
    case Qt::Key_M:
        pick = Hand::Minute;
        break;
    case Qt::Key_S:
        pick = Hand::Second;
        break;
    default:
        break;
    }
    if (pick) {
        // A letter picks up a hand only while its knob is visible; the key is used either way.
        if (knob(*pick)->isVisible()) Q_EMIT knobPressed(*pick);
        return;
    }
    int marks = 0;
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        marks = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        marks = -1;
        break;
    case Qt::Key_PageUp:
        marks = 5;
        break;
    case Qt::Key_PageDown:
        marks = -5;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a picked-up hand, Space and Enter go to the base class; with one, they click the
        // hand's current mark.
        if (!pickedUp_) return QWidget::keyPressEvent(e);
        Q_EMIT markClicked(markOf(*pickedUp_));
        return;
    default:
        return QWidget::keyPressEvent(e);
    }
    // Arrow and page keys with no hand picked up are used up without effect.
    if (!pickedUp_) return;
    // As the mouse moves it: to the next mark the hand can stand on, the hour hand on the hours.
    const int step = *pickedUp_ == Hand::Hour ? 5 : 1;
    // The double modulo keeps negative steps in range: the minute hand on mark 0 with Left gives
    // (−1 % kMarkCount + kMarkCount) % kMarkCount, the last mark.
    Q_EMIT pointedAt(((markOf(*pickedUp_) + marks * step) % kMarkCount + kMarkCount) % kMarkCount);
}

int ClockDial::markUnder(const QPoint& globalPos) const {
    // The mark seen at that point of the window: the one on top where marks overlap (the numeral
    // boxes reach over their neighbours' dots), none under another control of the window.
    const QWidget* top = window();
    // childAt returns the topmost child, so where a numeral box overlaps a raised dot, the dot
    // wins.
    const auto* m = qobject_cast<const Mark*>(top->childAt(top->mapFromGlobal(globalPos)));
    // Any other widget at that point, or a mark of some other dial, gives −1.
    return m && m->parentWidget() == this ? m->index : -1;
}

bool ClockDial::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* e = static_cast<QMouseEvent*>(event);
        const int mark = markUnder(e->globalPosition().toPoint());
        // pointedAt is emitted on every move over a mark, also within the same mark; the dial does
        // not filter repeats.
        if (mark >= 0) Q_EMIT pointedAt(mark);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        auto* m = qobject_cast<Mark*>(watched);
        // A click counts only when the left button is released inside the mark, so dragging off it
        // cancels the click.
        if (m && e->button() == Qt::LeftButton && m->rect().contains(e->position().toPoint()))
            Q_EMIT markClicked(m->index);
        break;
    }
    default:
        break;
    }
    // The dial only watches these events and never consumes them, so the marks and knobs still get
    // them.
    return QWidget::eventFilter(watched, event);
}

} // namespace kloklezen
