/*
 * Builds the fixed panels of an exercise window: a score panel showing earned and maximum points,
 * a result panel showing totals and a percentage, and a blue information panel opened from a
 * clickable image. Each constructor makes its labels once through addLabel and keeps pointers only
 * to the labels whose text changes; ShowScore and showFigures then just set those texts. The
 * information panel waits until its first show to size its text-fitted labels and draw its icon,
 * and it enables its Enter shortcuts only while visible. makerItems and the text helpers supply
 * that panel's fixed contents.
 */
#include "panels.h"

#include "controls.h"
#include "keyboard.h"
#include "look.h"
#include "pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace frame {

namespace {
// A label with a fixed size and its text aligned within its place. The size given stops addLabel
// from fitting the label to its text.
QLabel* centred(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                const QFont& font, const QColor& colour, Qt::Alignment align = Qt::AlignCenter) {
    QLabel* label = addLabel(parent, name, text, place.x(), place.y(), font, colour, place.width(),
                             place.height());
    label->setAlignment(align);
    return label;
}
} // namespace

ScorePanel::ScorePanel(const QRect& place, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setGeometry(place);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setBackground(this, colour::inactiveCaption);
    setCursor(Qt::ForbiddenCursor);
    const int w = place.width(), h = place.height();
    // A panel 300 high gives top 35, so the last caption ends at 35 + 225 = 260.
    const int top = (h - 230) / 2; // the five lines stand in the middle of the panel
    centred(this, QStringLiteral("Label41"), QStringLiteral("Behaalde punten"), {0, top, w, 20},
            sansFont(13, Bold | Italic), colour::navy);
    // Only Label6 and Label8 are kept, for ShowScore; the captions are not.
    Label6 = centred(this, QStringLiteral("Label6"), QStringLiteral("0"),
                     {(w - 105) / 2, top + 30, 105, 37}, sansFont(32), colour::yellow);
    setHint(Label6, QStringLiteral("Aantal behaalde punten in huidige reeks."));
    centred(this, QStringLiteral("Label14"), QStringLiteral("OP"), {0, top + 90, w, 30},
            sansFont(24), colour::black);
    Label8 = centred(this, QStringLiteral("Label8"), QStringLiteral("0"),
                     {(w - 105) / 2, top + 140, 105, 37}, sansFont(32), colour::blue);
    // No grey lets both the yellow and the blue digits stand out: the blue ones get a white rim.
    setTextOutline(Label8, colour::white);
    setHint(Label8, QStringLiteral("Maximum aantal punten in huidige reeks."));
    centred(this, QStringLiteral("Label40"), QStringLiteral("Maximum punten"),
            {0, top + 205, w, 20}, sansFont(13, Bold | Italic), colour::navy);
}

// Takes texts that are already formatted; no number formatting happens here.
void ScorePanel::ShowScore(const QString& earned, const QString& max) {
    Label6->setText(earned);
    Label8->setText(max);
}

ResultPanel::ResultPanel(const QRect& place, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setGeometry(place);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setBackground(this, colour::desktop);
    // The figures hug the centre. The points are right-aligned and end at mid − 30, OP spans mid ±
    // 25, and made is left-aligned from mid + 30. The percentage ends at mid − 10, with its sign
    // just right of mid.
    const int w = place.width(), mid = w / 2;
    centred(this, QStringLiteral("Label47"), QStringLiteral("Puntentotaal"), {0, 60, w, 26},
            sansFont(19), colour::white);
    // These texts show their own object names until showFigures replaces them.
    Label48 = centred(this, QStringLiteral("Label48"), QStringLiteral("Label48"),
                      {mid - 200, 110, 170, 40}, sansFont(32), colour::yellow,
                      Qt::AlignRight | Qt::AlignVCenter);
    centred(this, QStringLiteral("Label50"), QStringLiteral("OP"), {mid - 25, 116, 50, 30},
            sansFont(19), colour::white);
    Label49 = centred(this, QStringLiteral("Label49"), QStringLiteral("Label49"),
                      {mid + 30, 110, 170, 40}, sansFont(32), colour::yellow,
                      Qt::AlignLeft | Qt::AlignVCenter);
    Label51 = centred(this, QStringLiteral("Label51"), QStringLiteral("Label51"),
                      {mid - 200, 180, 190, 40}, sansFont(32), colour::lime,
                      Qt::AlignRight | Qt::AlignVCenter);
    centred(this, QStringLiteral("Label52"), QStringLiteral("%"), {mid - 5, 180, 40, 40},
            sansFont(32), colour::white, Qt::AlignLeft | Qt::AlignVCenter);
}

void ResultPanel::showFigures(const ResultFigures& figures) {
    Label48->setText(figures.points);
    Label49->setText(figures.made);
    Label51->setText(figures.percentage);
}

InfoPanel::InfoPanel(const QRect& place, const QVector<InfoItem>& items,
                     std::function<QPixmap()> icon, const QRect& iconPlace, const QRect& okPlace,
                     QWidget* parent)
    : QFrame(parent), icon_(std::move(icon)) {
    setObjectName(QStringLiteral("Info"));
    setGeometry(place);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setBackground(this, colour::blue);
    for (const InfoItem& item : items) {
        // An item with a full size wraps inside that box. An item without one is created 1×1 and
        // fitted later, in finishForScreen.
        const bool wraps = item.place.width() > 0 && item.place.height() > 0;
        // Measuring a text loads its font: a label sized to its text gets its size when shown.
        QLabel* label = addLabel(this, item.name, item.text, item.place.x(), item.place.y(),
                                 sansFont(item.pixelSize, item.style), item.colour,
                                 wraps ? item.place.width() : 1, wraps ? item.place.height() : 1);
        if (wraps) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        } else {
            // Kept together with whether to centre the label across the panel once its width is
            // known.
            sizedToText_.append({label, item.centred});
        }
        // Goes through setBackground, so under the accessible look the label's own text is worked
        // out against that background.
        if (item.background.isValid()) setBackground(label, item.background);
    }
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image2"));
    image_->setScaledContents(true);
    image_->setGeometry(iconPlace);
    OKKnop = new QPushButton(this);
    OKKnop->setObjectName(QStringLiteral("OKKnop"));
    OKKnop->setGeometry(okPlace);
    // The glyph is 6 px smaller than the button's height, leaving 3 px on each side: a button 30
    // high gets a 24 px glyph.
    OKKnop->setIcon(okGlyph(okPlace.height() - 6));
    OKKnop->setIconSize(QSize(okPlace.height() - 6, okPlace.height() - 6));
    OKKnop->setAccessibleName(QStringLiteral("OK"));
    OKKnop->setCursor(Qt::ArrowCursor);
    setBackground(OKKnop, colour::green);
    // OK only hides the panel; the same panel is shown again on the next click.
    connect(OKKnop, &QPushButton::clicked, this, &QWidget::hide);
    // Its OK is the window's default button while the panel is shown: Enter closes it wherever
    // the focus is.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Placed on the parent window so that Enter reaches them wherever the focus is in that
        // window. They start disabled because the panel starts hidden.
        auto* enter = new QShortcut(QKeySequence(key), parent);
        enter->setEnabled(false);
        connect(enter, &QShortcut::activated, OKKnop, &QPushButton::click);
        enterKeys_.append(enter);
    }
    hide();
}

void InfoPanel::openWith(ClickableImage* image) {
    // A click on the image shows the panel, and the window's Info key action is bound to the same
    // image.
    connect(image, &ClickableImage::clicked, this, &QWidget::show);
    keyboardOf(image->window())->bind(KeyAction::Info, image);
    // Raised above controls that were made after it.
    raise();
}

// Running this again does nothing, because the pending list and the icon function are emptied;
// later shows neither resize nor redraw.
void InfoPanel::finishForScreen() {
    for (const auto& [label, centred] : std::as_const(sizedToText_)) {
        label->adjustSize();
        if (centred) label->move((width() - label->width()) / 2, label->y());
    }
    sizedToText_.clear();
    // The icon is drawn only on the first show, through the function passed to the constructor.
    if (icon_) image_->setPixmap(icon_());
    icon_ = nullptr;
}

void InfoPanel::showEvent(QShowEvent* e) {
    // Labels are fitted before the base show, so the panel appears at its final sizes.
    finishForScreen();
    QFrame::showEvent(e);
    for (QShortcut* enter : enterKeys_) enter->setEnabled(true);
}

void InfoPanel::hideEvent(QHideEvent* e) {
    // Enter goes back to the window's own controls once the panel is hidden.
    QFrame::hideEvent(e);
    for (QShortcut* enter : enterKeys_) enter->setEnabled(false);
}

QString makerName() {
    return QStringLiteral("Rekenen-ontwikkelaars");
}
// Zero sizes make every item fit its text. The name is fixed at 19 px bold italic and the address
// at 13 px bold italic.
QVector<InfoItem> makerItems(const QString& intro, const MakerPlaces& at) {
    return {
        {QStringLiteral("Label42"),
         intro,
         {at.intro, QSize(0, 0)},
         at.introPixelSize,
         Plain,
         colour::yellow,
         {}},
        {QStringLiteral("Label43"),
         makerName(),
         {at.name, QSize(0, 0)},
         19,
         Bold | Italic,
         colour::yellow,
         {}},
        {QStringLiteral("Label46"),
         makerAddress(),
         {at.address, QSize(0, 0)},
         13,
         Bold | Italic,
         colour::white,
         {}},
    };
}

QString makerAddress() {
    return QStringLiteral("www.rekenen.example.org");
}

QString decimalsWarning() {
    // The three parts are joined by runs of 82 and 10 spaces, not by line breaks.
    return QStringLiteral("Opgelet: Cijfers na de komma.") + QString(82, u' ') +
           QStringLiteral(
               "1) De computer controleert op fouten tot slechts 3 cijfers na de komma.") +
           QString(10, u' ') +
           QStringLiteral("2) Indien mogelijk 'MOET' tot (minstens) 3 cijfers na de komma gerekend "
                          "worden, anders zal de oplossing als 'fout' worden aanzien.");
}

} // namespace frame
