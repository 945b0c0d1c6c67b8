#include "window.h"

#include "checkboxes.h"
#include "keyboard.h"
#include "look.h"
#include "numbers.h"
#include "pictures.h"
#include "programicon.h"
#include "scoredwork.h"
#include "texts.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace honderdveld {

using namespace frame;

namespace {

const QColor kPanelColour{212, 208, 200}; // the classic button face
const QColor kCellBorder{0, 0, 64};

// Cells 41 x 35, neighbours overlapping by one pixel across and three down.
QRect cellPlace(int k) {
    return {43 + 40 * (columnOf(k) - 1), 32 + 32 * rowOf(k), 41, 35};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A cell

Cell::Cell(int k, QWidget* parent) : EventEdit(parent, ParentColours{}), number(k) {
    setObjectName(QStringLiteral("Edit") + QString::number(k));
    // The place, never the number: that is what the pupil has to find.
    setAccessibleName(QStringLiteral("Vakje in rij ") + QString::number(rowOf(k) + 1) +
                      QStringLiteral(", kolom ") + QString::number(columnOf(k)));
    setGeometry(cellPlace(k));
    if (k == kCells) setFont(makeFont(QStringLiteral("Times New Roman"), 16, Bold)); // three digits
    setMaxLength(k == kCells ? 3 : 2);
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus); // a tab stop
    setEnabled(false);
    background_ = colour::navy;
    setAttribute(Qt::WA_OpaquePaintEvent); // all of it: nothing behind needs painting first
}

void Cell::setLook(const QColor& background, Verdict verdict) {
    if (background == background_ && verdict == verdict_) return;
    background_ = background;
    verdict_ = verdict;
    update();
}

void Cell::focusInEvent(QFocusEvent* e) {
    EventEdit::focusInEvent(e);
    // Entering a cell never selects what it holds.
    if (hasSelectedText()) deselect();
}

void Cell::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && spaceChooses &&
        spaceChooses())
        return;
    EventEdit::keyPressEvent(e);
}

void Cell::paintEvent(QPaintEvent* e) {
    // Without text and without the caret the line edit itself draws nothing on this background,
    // and most cells are like that: one painter for them, and no font set up for an empty board.
    const bool plain = text().isEmpty() && !hasFocus();
    const QColor shown = background();
    if (!plain) {
        QPainter(this).fillRect(rect(), shown);
        EventEdit::paintEvent(e);
    }
    QPainter p(this);
    if (plain) p.fillRect(rect(), shown);
    p.setPen(hasFocus() ? colour::black : kCellBorder);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The verdict also as a sign in the corner, not by its colour alone.
    if (accessibleLook() && verdict_ != Verdict::None) {
        p.setFont(sansFont(11));
        p.setPen(colour::black);
        p.drawText(rect().adjusted(2, 0, -3, 0), Qt::AlignRight | Qt::AlignTop,
                   verdictSign(verdict_));
    }
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

// ---------------------------------------------------------------------------------------------
// The window

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      services_(services) {
    setUpExerciseWindow(this, kClientSize, kCaption);

    buildSettings();

    StopKnop = new ClickableImage(QStringLiteral("StopKnop"), stopPicture({57, 25}),
                                  {26, 106, 57, 25}, this);
    StopKnop->setAccessibleName(QStringLiteral("Stop"));
    TimedRunLayout timed({292, 106, 62, 25}, {292, 105, 62, 25}, {195, 105, 87, 26},
                         {24, 136, 764, 369});
    timed.resetGlyph = 14;
    timed.resetName = QStringLiteral("ResetKnop");
    timed.countdownName = QStringLiteral("TimerVenster");
    timed.countdownTextAtStart = kStartTimerText;
    const auto newTaskAndSeries = [this] {
        NewTask();
        NewSeries();
    };
    timedRun = new TimedRun(this, services_.clock(), Instellingen, TimerMinuten, timed,
                            {.start = newTaskAndSeries,
                             .timeUp = [this] { return checkAtTimeUp(); },
                             .reset = newTaskAndSeries});
    timedRun->Panel3->setAccessibleName(QStringLiteral("Uitslag"));

    buildBoard();
    buildButtons();
    Panel2 = new ScorePanel({608, 134, 177, 369}, this);
    Panel2->setAccessibleName(QStringLiteral("Score"));
    Help = new HelpBar({24, 525, 761, 84}, this);
    buildInfo();
    timedRun->setInfo(Info);
    applyTexts();

    connect(StopKnop, &ClickableImage::clicked, this, &QWidget::close);
    KeyboardAccess* keys = keyboardOf(this);
    keys->bind(KeyAction::Stop, StopKnop);
    keys->bind(KeyAction::Next, VolgendeOpgave);
    keys->bindHold(
        KeyAction::Check, Controleer, [this] { ControleerMouseDown(); },
        [this] { ControleerMouseUp(); });
    keys->setExercise([this] {
        QList<QWidget*> part;
        for (int k = 1; k <= kCells; ++k)
            if (looks_[k].enabled) part << Edit[k];
        part << VolgendeOpgave << Controleer << timedRun->Startknop << timedRun->OKKnop1;
        return part;
    });

    // FormCreate
    NewSeries();
    services_.random().Reseed();
    LastFocusedCell = 0;
    NewTask();
    // The first task was made before the window could take the focus: its first open cell gets
    // it when the window is first shown, so that the first Enter moves on from there.
    onFirstShow(this, [this] {
        if (LastFocusedCell == 0) FocusFirstOpenCell();
    });
}

TForm1::~TForm1() {
    disconnectControls(this); // no new task while the fields and cells are deleted
    Controleer->removeEventFilter(this);
}

void TForm1::buildSettings() {
    Instellingen = addSettingsGroup(this, {24, 9, 761, 89}, kSettingsCaption);

    Level = new SettingsField(QStringLiteral("Level"), QStringLiteral("0"), 1, {163, 16, 25, 20},
                              Instellingen);
    Label1 = addLabel(Instellingen, QStringLiteral("Label1"), kLevelCaption, 68, 17, sansFont(13),
                      colour::white);
    Label1->move(Level->x() - 4 - Label1->width(), 17); // ends just left of the field
    Label1->setBuddy(Level);
    Level->setAccessibleName(kLevelCaption);
    Level->setPresetRange({0, 5, kModeMeanings});

    TimerMinuten = new SettingsField(QStringLiteral("TimerMinuten"), QStringLiteral("0"), 3,
                                     {130, 64, 59, 20}, Instellingen);
    Label4 = addLabel(Instellingen, QStringLiteral("Label4"), kTimerCaption, 7, 64, sansFont(13),
                      colour::white);
    Label4->move(TimerMinuten->x() - 4 - Label4->width(), 66);
    Label4->setBuddy(TimerMinuten);
    TimerMinuten->setAccessibleName(kTimerCaption);

    Functies = new QGroupBox(Instellingen);
    Functies->setObjectName(QStringLiteral("Functies"));
    Functies->setAccessibleName(QStringLiteral("Bewerkingen"));
    Functies->setGeometry(224, 0, 183, 89);
    // Sized to their captions, the boxes lined up at the right.
    const auto box = [this](const QString& name, const QString& caption, int y) {
        QCheckBox* b = makeCheckBox(Functies, name, caption, {0, y, 0, 0}, CaptionSide::Left);
        b->move(172 - b->width(), y);
        return b;
    };
    Optellen = box(QStringLiteral("Optellen"), kAddCaption, 8);
    Aftrekken = box(QStringLiteral("Aftrekken"), kSubtractCaption, 27);
    Vermenigvuldigen = box(QStringLiteral("Vermenigvuldigen"), kMultiplyCaption, 46);
    Delen = box(QStringLiteral("Delen"), kDivideCaption, 65);
    Optellen->setChecked(true);
    declareBoxSet({Optellen, Aftrekken, Vermenigvuldigen, Delen}, Setting::Together::AtLeastOne);
    Functies->hide();

    Image1 = new ClickableImage(QStringLiteral("Image1"), infoPicture({35, 33}), {711, 24, 35, 33},
                                Instellingen);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setAccessibleName(QStringLiteral("Info"));

    wirePracticeField(
        this, Level, [this] { LevelKeyPress(); }, [this] { LevelExit(); });
    wirePracticeField(
        this, TimerMinuten, [this] { TimerMinutenKeyPress(); }, [this] { TimerMinutenExit(); });
    // Ticked or unticked, by the pupil or in code: the same rule.
    for (QCheckBox* b : {Optellen, Aftrekken, Vermenigvuldigen, Delen})
        connect(b, &QCheckBox::toggled, this, &TForm1::OptellenClick);
}

void TForm1::buildBoard() {
    Panel4 = addPanel(this, QStringLiteral("Panel4"), {24, 136, 567, 369}, kPanelColour,
                      QFrame::Raised, 1);
    Panel4->setAccessibleName(QStringLiteral("Honderdveld"));
    // The cells' font and colours, given once to all of them: yellow digits; no field colour, as
    // a cell paints its own background.
    Panel4->setFont(makeFont(QStringLiteral("Times New Roman"), 19, Bold));
    QPalette cells = Panel4->palette();
    cells.setColor(QPalette::Base, Qt::transparent);
    cells.setColor(QPalette::Text, colour::yellow);
    Panel4->setPalette(cells);

    const QFont labelFont = sansFont(20);
    for (int c = 1; c <= 10; ++c) {
        lbC[c] = addLabel(Panel4, QStringLiteral("lbC%1").arg(c), QString(), 44 + 40 * (c - 1), 7,
                          labelFont, colour::black, 41, 30);
        lbC[c]->setAlignment(Qt::AlignCenter);
        lbC[c]->setAccessibleName(QStringLiteral("Kolom %1").arg(c));
        lbR[c] = addLabel(Panel4, QStringLiteral("lbR%1").arg(c), QString(), 4, 37 + 32 * (c - 1),
                          labelFont, colour::black, 41, 30);
        lbR[c]->setAlignment(Qt::AlignCenter);
        lbR[c]->setAccessibleName(QStringLiteral("Rij %1").arg(c));
    }
    for (int k = 1; k <= kCells; ++k) {
        Cell* cell = new Cell(k, Panel4);
        Edit[k] = cell;
        looks_[k] = {colour::navy, Verdict::None, false, false};
        connect(cell, &EventEdit::clicked, this, [this, k] { SelectCell(k); });
        // In mode 5 Space on a cell chooses it, as a click does; Enter walks the white cells in
        // every mode.
        cell->spaceChooses = [this, k] { return chooseByKey(k); };
        connect(cell, &EventEdit::enterPressed, this, &TForm1::FocusNextWhiteCell);
    }

    Opgave = addLabel(Panel4, QStringLiteral("Opgave"), QString(), 455, 181, sansFont(19),
                      colour::yellow, 97, 25);
    Opgave->setAlignment(Qt::AlignCenter);
    setBackground(Opgave, colour::navy);
    Opgave->setAccessibleDescription(QStringLiteral("Opgave"));
    Opgave->hide();
}

void TForm1::buildButtons() {
    VolgendeOpgave = new WrappingButton(kNextCaption, Panel4);
    VolgendeOpgave->setObjectName(QStringLiteral("VolgendeOpgave"));
    VolgendeOpgave->setAccessibleName(kNextCaption);
    VolgendeOpgave->setGeometry(456, 32, 97, 65);
    VolgendeOpgave->setFont(sansFont(13));
    VolgendeOpgave->setCursor(Qt::PointingHandCursor);
    VolgendeOpgave->setFocusPolicy(Qt::ClickFocus); // no tab stop
    connect(VolgendeOpgave, &QPushButton::clicked, this, &TForm1::VolgendeOpgaveClick);

    Controleer = new QPushButton(kCheckCaption, Panel4);
    Controleer->setObjectName(QStringLiteral("Controleer"));
    Controleer->setAccessibleName(kCheckCaption);
    Controleer->setGeometry(456, 290, 97, 65);
    Controleer->setFont(sansFont(13));
    Controleer->setCursor(Qt::PointingHandCursor);
    Controleer->setFocusPolicy(Qt::ClickFocus); // no tab stop
    Controleer->installEventFilter(this);
}

void TForm1::buildInfo() {
    QVector<InfoItem> items = makerItems(kInfoIntro, {{24, 22}, {180, 18}, {180, 46}, 16});
    items += {
        {QStringLiteral("Label44"),
         kInfoTitle,
         {0, 84, 0, 0},
         24,
         Bold | Underline,
         colour::yellow,
         {},
         true},
        {QStringLiteral("Label45"),
         kInfoDescription,
         {24, 126, 470, 44},
         16,
         Bold,
         colour::yellow,
         {}},
    };
    Info = new InfoPanel(
        {196, 25, 585, 224}, items, [] { return programIcon(); }, {510, 14, 56, 56},
        {272, 182, 40, 30}, this);
    Info->setAccessibleName(QStringLiteral("Info over het programma"));
    if (auto* icon = Info->findChild<QLabel*>(QStringLiteral("Image2")))
        icon->setAccessibleName(kInfoTitle);
    Info->openWith(Image1);
}

void TForm1::applyTexts() {
    applyControlTexts(this, Help, kControlTexts);
    for (int k = 1; k <= kCells; ++k) Help->setHelp(Edit[k], [this] { return cellHelp(mode_); });
    for (QWidget* area : std::initializer_list<QWidget*>{this, Instellingen, Panel2})
        Help->setClears(area);
}

// ---------------------------------------------------------------------------------------------
// The board

Operations TForm1::operations() const {
    return {Optellen->isChecked(), Aftrekken->isChecked(), Vermenigvuldigen->isChecked(),
            Delen->isChecked()};
}

void TForm1::setCell(int k, const QColor& background, bool enabled, Verdict verdict) {
    Look& look = looks_[k];
    Cell* cell = Edit[k];
    look.background = background;
    look.verdict = verdict;
    cell->setLook(background, verdict);
    if (look.enabled != enabled) {
        look.enabled = enabled;
        cell->setEnabled(enabled);
    }
    // What the cell shows, in words for assistive technology: the verdict of a check, or a cell
    // chosen in mode 5.
    QString state = verdictWord(verdict);
    if (verdict == Verdict::None && background == colour::white && !enabled)
        state = QStringLiteral("gekozen");
    cell->setAccessibleDescription(state);
}

void TForm1::openCell(int k) {
    setCell(k, colour::white, true);
    if (!looks_[k].blackFont) { // stays black from now on, also when the board is reset
        looks_[k].blackFont = true;
        QPalette p = Edit[k]->palette();
        p.setColor(QPalette::Text, colour::black);
        Edit[k]->setPalette(p);
    }
}

BoardView TForm1::boardView() const {
    BoardView view;
    for (int k = 1; k <= kCells; ++k)
        view[k] = {Edit[k]->text(), looks_[k].enabled,
                   looks_[k].verdict == Verdict::None && looks_[k].background == colour::white};
    return view;
}

void TForm1::resetBoardCells() {
    const bool enabled = mode_ == 5;
    for (int k = 1; k <= kCells; ++k) {
        if (!Edit[k]->text().isEmpty()) Edit[k]->clear();
        setCell(k, colour::navy, enabled);
    }
    Opgave->hide();
    Functies->hide();
}

void TForm1::ResetBoard() {
    resetBoardCells();
}

void TForm1::ShowColumnLabels(bool on) {
    for (int c = 1; c <= 10; ++c) lbC[c]->setText(on ? QString::number(c) : QString());
}

void TForm1::ShowRowLabels(bool on) {
    for (int r = 1; r <= 10; ++r) lbR[r]->setText(on ? QString::number(10 * (r - 1)) : QString());
}

void TForm1::NewTask() {
    services_.random().Reseed();
    firstCheck.newWork();
    const TaskPlan plan = PlanTask(mode_, operations(), services_.random());
    // Only the cells whose look changes are written; their repaints come together in the one
    // paint that follows the task.
    ShowColumnLabels(plan.columnLabels);
    ShowRowLabels(plan.rowLabels);
    resetBoardCells();
    for (int k = 1; k <= kCells; ++k)
        if (plan.open[k]) openCell(k);
    if (plan.sumShown) {
        Opgave->setText(plan.sum.caption);
        Opgave->show();
        Functies->show();
        ExpectedAnswer = plan.sum.answer;
    }
    FocusFirstOpenCell();
}

bool TForm1::canTakeFocus(int k) const {
    // Not before the window is shown, and never a disabled cell.
    return Edit[k]->isVisible() && Edit[k]->isEnabled();
}

void TForm1::FocusFirstOpenCell() {
    for (int k = 1; k <= kCells; ++k) {
        if (!looks_[k].enabled) continue;
        Edit[k]->setFocus(Qt::OtherFocusReason);
        // Leaving a settings field on the way can make a new task, which focuses its own cell.
        if (canTakeFocus(k) && focusWidget() == Edit[k]) LastFocusedCell = k;
        return;
    }
}

void TForm1::FocusNextWhiteCell() {
    const int k = NextWhiteCell(boardView(), LastFocusedCell);
    if (k != 0 && canTakeFocus(k)) {
        Edit[k]->setFocus(Qt::OtherFocusReason);
        LastFocusedCell = k;
        return;
    }
    FocusFirstOpenCell();
}

void TForm1::SelectCell(int k) {
    if (mode_ != 5) return;
    resetBoardCells(); // wipes every typed text and hides the operations until the next task
    Opgave->show();
    setCell(k, colour::white, false);
}

bool TForm1::chooseByKey(int k) {
    if (mode_ != 5 || !looks_[k].enabled) return false;
    SelectCell(k);
    return true;
}

int TForm1::CheckBoard() {
    const BoardVerdict verdict = honderdveld::CheckBoard(mode_, boardView(), ExpectedAnswer);
    for (int k = 1; k <= kCells; ++k) {
        if (verdict.marks[k] == Mark::None) continue;
        setCell(k, looks_[k].background, looks_[k].enabled,
                verdictOf(verdict.marks[k] == Mark::Right));
    }
    return verdict.right ? 1 : 0;
}

void TForm1::ControleerMouseDown() {
    checkHeld_ = true;
    firstCheck.checked(CheckBoard()); // colours only: the score does not change
}

void TForm1::ControleerMouseUp() {
    if (!checkHeld_) return;
    checkHeld_ = false;
    for (int k = 1; k <= kCells; ++k) {
        const Look& look = looks_[k];
        const bool checked = mode_ == 5 ? look.verdict != Verdict::None : look.enabled;
        if (checked) setCell(k, colour::white, look.enabled);
    }
}

void TForm1::VolgendeOpgaveClick() {
    ControleerMouseUp(); // a hold still going on ends before the task is scored
    const bool right = CheckBoard() == 1;
    score.scored(right);
    frame::reportScored(this, firstCheck.counted(right), 1);
    ShowScore();
    NewTask();
}

// ---------------------------------------------------------------------------------------------
// Score

void TForm1::ShowScore() {
    Panel2->ShowScore(score.PointsEarned, score.PointsMax);
}

void TForm1::NewSeries() {
    score.NewSeries();
    ShowScore();
}

// ---------------------------------------------------------------------------------------------
// Settings

void TForm1::OptellenClick() {
    if (!Aftrekken->isChecked() && !Vermenigvuldigen->isChecked() && !Delen->isChecked() &&
        !Optellen->isChecked()) {
        Optellen->setChecked(true); // its own click rule makes the new task
        return;
    }
    NewTask();
    NewSeries();
}

void TForm1::LevelExit() {
    const SettingsField::Exit exit = Level->validate();
    // Not a whole number, or only passed through with the keyboard.
    if (exit == SettingsField::Exit::Restored || exit == SettingsField::Exit::Untouched) return;
    if (!isMode(ParseInteger(Level->text()).value_or(-1))) Level->setText(Level->RememberedText);
    mode_ = ParseInteger(Level->text()).value_or(mode_);
    // Leaving the field after an edit always starts again, also with the same mode.
    NewTask();
    NewSeries();
}

void TForm1::LevelKeyPress() {
    const QString typed = Level->text().trimmed();
    const auto value = ParseInteger(typed);
    Level->setText(value && isMode(*value) ? typed : Level->RememberedText);
    mode_ = ParseInteger(Level->text()).value_or(mode_);
    NewTask(); // its focusing leaves the field, so the exit steps follow
}

void TForm1::TimerMinutenExit() {
    timedRun->minutesLeft([this] {
        NewTask();
        NewSeries();
    });
}

void TForm1::TimerMinutenKeyPress() {
    TimerMinuten->trimOrRestore();
    FocusFirstOpenCell(); // leaves the field, so the exit steps follow
}

// ---------------------------------------------------------------------------------------------
// Countdown

frame::ResultFigures TForm1::checkAtTimeUp() {
    // Only coloured: the unfinished task earns nothing and does not count; nothing is disabled,
    // the result screen covers the board and the score.
    CheckBoard();
    return resultFigures(score.PointsEarned, score.PointsMax);
}

// ---------------------------------------------------------------------------------------------
// Events

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Controleer) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: // a quick second press checks all the same
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ControleerMouseDown();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ControleerMouseUp();
            break;
        case QEvent::Hide: // a release that can no longer come
            ControleerMouseUp();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Another window took over while the button was held: its release goes elsewhere.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ControleerMouseUp();
}

} // namespace honderdveld
