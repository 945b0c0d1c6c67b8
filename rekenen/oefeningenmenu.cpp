#include "oefeningenmenu.h"

#include "accessibility.h"
#include "desktopcopy.h"
#include "keyboard.h"
#include "look.h"
#include "menuitems.h"
#include "menuwidgets.h"
#include "pictures.h"
#include "processstarter.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace rekenen {

namespace {

const QColor Cream(255, 251, 240);
const QColor Purple(128, 0, 128);
const QColor Grey(240, 240, 240);

// The layout's "MS Sans Serif"; where it is missing, Liberation Sans has metrics close to it
// (a plain fallback such as DejaVu Sans is too wide for the captions).
QFont sansSerif(int pixelSize) {
    QFont f;
    f.setFamilies({u"MS Sans Serif"_s, u"Liberation Sans"_s, u"Arial"_s});
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

} // namespace

TForm1::TForm1(Installation installation, ProcessStarter& starter, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), installation_(std::move(installation)),
      starter_(starter) {
    setObjectName(u"Form1"_s);
    // The borderless window shows no caption; task bars show the suite's name.
    setWindowTitle(u"Rekenen"_s);
    frame::exposeAsWindow(this);
    setFixedSize(kClientSize);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Grey);
    setPalette(windowPalette);
    setAutoFillBackground(true);

    auto* panel = new BevelPanel(5, this);
    panel->setObjectName(u"Panel1"_s);
    panel->setAccessibleName(u"Rekenen"_s);
    panel->setGeometry(-2, -1, 435, 482);
    QPalette panelPalette = panel->palette();
    panelPalette.setColor(QPalette::Window, Cream);
    panelPalette.setColor(QPalette::WindowText, Purple);
    panelPalette.setColor(QPalette::ButtonText, Purple);
    panel->setPalette(panelPalette);

    // Children of the panel are placed in window coordinates.
    const QPoint origin = -panel->pos();

    auto* title = new QLabel(u"Rekenen"_s, panel);
    title->setObjectName(u"Label1"_s);
    title->setAccessibleName(u"Rekenen"_s);
    QFont titleFont = sansSerif(19);
    titleFont.setUnderline(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->move(origin + QPoint(172, 69));
    title->resize(title->sizeHint());

    auto* logo = new PictureBox(paintLogo, panel);
    logo->setObjectName(u"Image1"_s);
    logo->setAccessibleName(u"Logo van Rekenen"_s);
    logo->setGeometry(QRect(origin + QPoint(180, 16), QSize(67, 56)));

    auto* closePicture = new PictureBox(paintClosePicture, panel);
    closePicture->setObjectName(u"Image2"_s);
    closePicture->setGeometry(QRect(origin + QPoint(362, 15), QSize(57, 25)));
    connect(closePicture, &PictureBox::clicked, this, &TForm1::Image2Click);
    frame::exposeAsButton(closePicture, u"Sluiten"_s, [this] { Image2Click(); });
    // The programs' stop key closes the menu as well.
    frame::keyboardOf(this)->bind(frame::KeyAction::Stop, closePicture, [this] { Image2Click(); });

    const QFont buttonFont = sansSerif(16);
    for (const MenuButton& item : menuButtons()) {
        auto* button = new GlyphButton(item.caption, item.glyph, panel);
        button->setObjectName(item.name);
        button->setAccessibleName(item.caption);
        button->setFont(buttonFont);
        button->setGeometry(item.geometry.translated(origin));
        // A focused button answers Enter as well as Space.
        button->setAutoDefault(true);
        const QString program = item.program;
        connect(button, &QPushButton::clicked, this, [this, program] {
            programPath_ = installation_.programPath(program);
            Uitvoeren();
        });
        if (item.name == u"BitBtn1") {
            button->setCursor(Qt::PointingHandCursor);
            // The window's cancel button: Escape clicks it.
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            connect(escape, &QShortcut::activated, button, &QPushButton::click);
        }
    }

    showAvailablePrograms();
    frame::centreOnScreen(this); // as every window of the suite: clear of the task bar
}

void TForm1::showAvailablePrograms() {
    const QString missing =
        u"Dit programma is niet geïnstalleerd: het staat niet in de map %1."_s.arg(
            QDir::toNativeSeparators(installation_.folder()));
    for (const MenuButton& item : menuButtons()) {
        auto* button = findChild<QPushButton*>(item.name);
        const QFileInfo program(installation_.programPath(item.program));
        const bool available = program.isFile() && program.isExecutable();
        button->setEnabled(available);
        button->setToolTip(available ? QString() : missing);
        button->setAccessibleDescription(available ? QString() : missing);
    }
}

bool TForm1::event(QEvent* event) {
    // The copy is made at the first activation only, not each time the menu gets the focus back.
    if (event->type() == QEvent::WindowActivate) {
        showAvailablePrograms();
        if (!activatedOnce_) {
            activatedOnce_ = true;
            FormActivate();
        }
    }
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    desktopCopyPath_ = installation_.desktopCopyDestination();
    copyWholeFile(installation_.desktopCopySource(), desktopCopyPath_);
}

void TForm1::Image2Click() {
    close();
}

void TForm1::Uitvoeren() {
    starter_.start(programPath_);
}

} // namespace rekenen
