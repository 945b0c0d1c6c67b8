/*
 * Builds a frameless, always-on-top print dialog of fixed size: a sunken grey panel holding a
 * heading, the title field, the solutions checkbox and the OK and Cancel buttons, all at fixed
 * coordinates. On its first show it centres itself, disables the main window and selects the
 * title. OK copies the title and the checkbox into the shared PrintState. Cancel, Escape and
 * closing the window all mark the state as cancelled. Each of these enables the main window again
 * before done() emits finished.
 */
#include "printdialog.h"

#include "look.h"
#include "pictures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace frame {

namespace {
// A red cross, the glyph of a Cancel button.
QPixmap cancelGlyph(int size) {
    // The pixmap is drawn at the logical size times the ratio and tagged with that ratio, so it
    // shows at `size` logical pixels.
    const qreal ratio = pictureRatio(); // sharp also under a zoom
    QPixmap pm(QSize(size, size) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 16% of the size, and both diagonals run from 20% to 80%: at size 16 the pen is
    // 2.56 wide and one line runs from (3.2, 3.2) to (12.8, 12.8).
    p.setPen(QPen(colour::red, size * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.2, size * 0.2), QPointF(size * 0.8, size * 0.8));
    p.drawLine(QPointF(size * 0.8, size * 0.2), QPointF(size * 0.2, size * 0.8));
    return pm;
}

// A standard button: the platform's own text for OK or Cancel (in the user's language) and a
// glyph.
QPushButton* standardButton(QWidget* parent, const QString& name, const char* text,
                            const QPixmap& glyph, QPoint place) {
    // The text is looked up in the "QPlatformTheme" translation context, where Qt's own OK and
    // Cancel strings are kept.
    auto* button = new QPushButton(QCoreApplication::translate("QPlatformTheme", text), parent);
    button->setObjectName(name);
    button->setIcon(glyph);
    button->setFont(sansFont(13));
    // Not auto-default: a button that has focus does not take Enter away from the default OK
    // button.
    button->setAutoDefault(false);
    // As wide as its text and glyph need (a translated text can be longer), 75 at least.
    button->setGeometry(QRect(place, QSize(std::max(75, button->sizeHint().width()), 25)));
    button->setCursor(Qt::ArrowCursor);
    // The mnemonic marker is dropped, so "&OK" is read out as "OK".
    button->setAccessibleName(button->text().remove(u'&'));
    return button;
}
} // namespace

TPrintDialoog1::TPrintDialoog1(PrintState& state, QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      state_(state), mainWindow_(mainWindow) {
    loadStockTexts(); // the OK and Cancel captions
    setObjectName(QStringLiteral("PrintDialoog1"));
    setWindowTitle(QStringLiteral("Printen"));
    setFixedSize(658, 333);
    setBackground(this, colour::green);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(31, 39, 597, 249);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setBackground(Panel1, colour::grayText);

    Label1 = addLabel(Panel1, QStringLiteral("Label1"),
                      QStringLiteral("Printen van een schriftelijke oefening"), 104, 24,
                      sansFont(19, Bold | Underline), colour::black);

    // The default title "Oefening" goes into PrintState when the dialog is activated, before the
    // user edits it.
    Edit1 = new QLineEdit(QStringLiteral("Oefening"), Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(16, 96, 553, 28);
    Edit1->setFont(sansFont(16));
    Edit1->setAccessibleName(QStringLiteral("Titel"));
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, colour::white);
    p.setColor(QPalette::Text, colour::black);
    Edit1->setPalette(p);

    CheckBox1 = new QCheckBox(QStringLiteral("Extra blad met oplossingen printen :"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFont(sansFont(16));
    setTextColour(CheckBox1, colour::black);
    QPalette boxColours = CheckBox1->palette(); // a white box on the grey panel
    boxColours.setColor(QPalette::Base, colour::white);
    CheckBox1->setPalette(boxColours);
    CheckBox1->setLayoutDirection(Qt::RightToLeft); // caption left of the box
    CheckBox1->setAccessibleName(CheckBox1->text());
    CheckBox1->setCursor(Qt::ArrowCursor);
    // adjustSize sizes the box to fit its caption first; only then is the box placed.
    CheckBox1->adjustSize();
    CheckBox1->move(16, 144);

    OKKnop = standardButton(Panel1, QStringLiteral("OKKnop"), "OK", okGlyph(16), {160, 199});
    OKKnop->setDefault(true); // Enter
    CancelKnop =
        standardButton(Panel1, QStringLiteral("CancelKnop"), "Cancel", cancelGlyph(16), {373, 200});

    connect(OKKnop, &QPushButton::clicked, this, &TPrintDialoog1::OKKnopClick);
    connect(CancelKnop, &QPushButton::clicked, this, &TPrintDialoog1::CancelKnopClick);
}

void TPrintDialoog1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A show event comes on every show, so the centring and the activation run only on the first
    // one.
    if (activated_) return;
    activated_ = true;
    centreOnScreen(this);
    FormActivate();
}

void TPrintDialoog1::FormActivate() {
    // Cleared while the dialog is open; OK or Cancel sets it again.
    state_.PrintRequested = false;
    state_.PrintTitle = Edit1->text();
    // The main window stays disabled until OK or Cancel enables it. Because mainWindow_ is a
    // QPointer, a main window that has been deleted is skipped.
    if (mainWindow_) mainWindow_->setEnabled(false);
    activateWindow();
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll(); // typing replaces the title
}

void TPrintDialoog1::OKKnopClick() {
    // All fields are written before done(), because done() emits finished and PrintRoute's handler
    // then reads this state.
    state_.PrintTitle = Edit1->text();
    state_.PrintCancelled = false;
    state_.PrintRequested = true;
    state_.PrintSolutions = CheckBox1->isChecked();
    if (mainWindow_) mainWindow_->setEnabled(true);
    done(QDialog::Accepted);
}

void TPrintDialoog1::CancelKnopClick() {
    // PrintTitle and PrintSolutions are left as they were. PrintRequested still marks the dialog
    // as closed, and PrintCancelled makes requested() false, so no print follows.
    state_.PrintCancelled = true;
    state_.PrintRequested = true;
    if (mainWindow_) mainWindow_->setEnabled(true);
    done(QDialog::Rejected);
}

void TPrintDialoog1::reject() {
    // Escape and the close box go through the same state update and main-window enabling as the
    // Cancel button.
    CancelKnopClick();
}

} // namespace frame
