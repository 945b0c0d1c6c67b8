/*
 * Runs an exercise window of rows_ answer rows: the constructor builds the settings group, timer,
 * counter, buttons, score and help, wires their signals and keys, and starts a series, while the
 * first sheet is made only when the window is first shown. NewSheet fills each row through
 * GenerateRow, and CheckSheet marks each row through CheckRow and gives the count both to score,
 * which the panel shows, and to firstCheck, which VolgendeOefeningClick reports. A field wired
 * through wireSettingsField or a box wired through wireCheckBox restarts the sheet and the series.
 * The timed run calls startTimedSheet, checkAtTimeUp and resetTimedSheet, and attachInfo and
 * attachPrinting add optional parts.
 */
#include "sheetwindow.h"

#include "accessibility.h"
#include "keyboard.h"
#include "look.h"
#include "numbers.h"
#include "pictures.h"
#include "scoredwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

namespace frame {

SheetWindow::SheetWindow(int rows, const FrameLayout& layout, Services services, QWidget* parent)
    : QWidget(parent, kExerciseWindowFlags), score(rows), rows_(rows), marks_(rows, Verdict::None),
      services_(services) {
    setUpExerciseWindow(this, kClientSize);
    Instellingen = addSettingsGroup(this, layout.settings);

    TimerMinuten = new SettingsField(QStringLiteral("TimerMinuten"), QStringLiteral("0"),
                                     layout.timerMinutesLength, layout.timerMinutes, Instellingen);
    TimerMinutenLabel =
        addCaptionLeftOf(TimerMinuten, layout.timerCaptionName, layout.timerCaption, colour::white);
    Image3 =
        new ClickableImage(QStringLiteral("Image3"), printerPicture(layout.printerImage.size()),
                           layout.printerImage, Instellingen);
    Image1 = new ClickableImage(QStringLiteral("Image1"), infoPicture(layout.infoImage.size()),
                                layout.infoImage, Instellingen);
    Image3->setAccessibleName(QStringLiteral("Printen"));
    Image1->setAccessibleName(QStringLiteral("Info"));

    Label36 =
        addLabel(this, QStringLiteral("Label36"), QStringLiteral("Oefening nr. : :"),
                 layout.counterCaption.x(), layout.counterCaption.y(), sansFont(13), colour::black);
    Reeksteller = addLabel(this, QStringLiteral("Reeksteller"), QStringLiteral("1"),
                           layout.counter.x(), layout.counter.y(), sansFont(19), colour::black,
                           layout.counter.width(), layout.counter.height());
    setBackground(Reeksteller, colour::yellow);
    Reeksteller->setAlignment(Qt::AlignCenter);

    Image4 = new ClickableImage(QStringLiteral("Image4"), stopPicture(layout.stopImage.size()),
                                layout.stopImage, this);
    Image4->setAccessibleName(QStringLiteral("Stop"));

    // The timed run gets three callbacks: start builds a fresh sheet and series, timeUp returns
    // the result figures, and reset makes the sheet usable again.
    timedRun = new TimedRun(this, clock(), Instellingen, TimerMinuten,
                            {layout.start, layout.reset, layout.countdown, layout.result},
                            {.start = [this] { startTimedSheet(); },
                             .timeUp = [this] { return checkAtTimeUp(); },
                             .reset = [this] { resetTimedSheet(); }});

    Panel1 = addPanel(this, QStringLiteral("Panel1"), layout.exercises, colour::activeBorder,
                      QFrame::Raised, 5);
    Panel1->setFont(arialFont(16, Bold | Italic));

    VolgendeOefening =
        addButton(this, QStringLiteral("VolgendeOefening"), QStringLiteral("VOLGENDE OEFENING"),
                  layout.nextSheet, arialFont(16), colour::maroon);
    Kontroleer = addButton(this, QStringLiteral("Kontroleer"), QStringLiteral("CONTROLEER"),
                           layout.check, sansFont(16), colour::purple);

    Panel2 = new ScorePanel(layout.score, this);
    Help = new HelpBar(layout.help, this);

    for (QWidget* area : std::initializer_list<QWidget*>{this, Instellingen, Panel1, Panel2})
        Help->setClears(area);

    // The last window closing ends the program: nothing is asked and nothing is saved.
    connect(Image4, &ClickableImage::clicked, this, &QWidget::close);
    connect(Kontroleer, &QPushButton::clicked, this, &SheetWindow::CheckSheet);
    connect(VolgendeOefening, &QPushButton::clicked, this, &SheetWindow::VolgendeOefeningClick);
    KeyboardAccess* keys = keyboardOf(this);
    keys->bind(KeyAction::Check, Kontroleer);
    keys->bind(KeyAction::Next, VolgendeOefening);
    keys->bind(KeyAction::Stop, Image4);
    keys->setExercise([this] {
        QList<QWidget*> part;
        for (int row = 1; row <= rows_; ++row) part << answer(row);
        // The list is built anew on each call: answers in row order, then the check, next, start
        // and OK buttons.
        part << Kontroleer << VolgendeOefening << timedRun->Startknop << timedRun->OKKnop1;
        return part;
    });

    // TimerMinuten validates like every field, but any whole number starts a new series.
    connect(TimerMinuten, &SettingsField::clicked, TimerMinuten, &SettingsField::rememberAndEmpty);
    connect(TimerMinuten, &SettingsField::entered, VolgendeOefening, &QWidget::hide);
    connect(TimerMinuten, &SettingsField::enterPressed, this, [this] {
        if (enterClosesInfo()) return;
        // A wrong entry is put back first, so leaving the field then finds a whole number and
        // starts a new series, as for any whole number here.
        TimerMinuten->trimOrRestore();
        // Focus goes to the first answer; if the field still has it, exited is emitted by hand so
        // the leave step runs anyway.
        answer(1)->setFocus(Qt::OtherFocusReason);
        if (TimerMinuten->hasFocus()) Q_EMIT TimerMinuten->exited();
    });
    connect(TimerMinuten, &SettingsField::exited, this, [this] {
        // The new sheet and series are passed to the timed run as the step to take once it has the
        // minutes.
        timedRun->minutesLeft([this] {
            NewSheet();
            NewSeries();
        });
    });

    // A series is started here, but the first sheet is made by FormActivate when the window is
    // first shown.
    NewSeries(); // FormCreate
    random().Reseed();
    onFirstShow(this, [this] { FormActivate(); });
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::attachInfo(InfoPanel* info) {
    // Until this is called Info stays unset and enterClosesInfo returns false, so Enter never
    // closes an info panel.
    Info = info;
    Info->openWith(Image1);
    timedRun->setInfo(Info);
}

void SheetWindow::attachPrinting(int worksheetRows, std::function<void(int)> takeRow,
                                 std::function<QString(Sheet, const QString&)> pageText) {
    worksheetRows_ = worksheetRows;
    takeWorksheetRow_ = std::move(takeRow);
    pageText_ = std::move(pageText);
    connect(Image3, &ClickableImage::clicked, &printing, &PrintRoute::openDialog);
    keyboardOf(this)->bind(KeyAction::Print, Image3);
}

void SheetWindow::afterActivation() {
    // Nothing is printed until attachPrinting has stored a row taker and the print route has a
    // pending request.
    if (!takeWorksheetRow_ || !printing.requested()) return;
    printing.run([this] { makeWorksheet(); },
                 [this](Sheet sheet) { return pageText_(sheet, printing.state.PrintTitle); });
}

void SheetWindow::makeWorksheet() {
    random().Reseed();
    // Each worksheet index generates row 1 again and hands the index to takeWorksheetRow_ straight
    // after; a count of zero generates nothing.
    for (int index = 0; index < worksheetRows_; ++index) {
        GenerateRow(1);
        takeWorksheetRow_(index);
    }
}

bool SheetWindow::enterClosesInfo() {
    if (!Info || !Info->isVisible()) return false;
    // An open info panel takes the Enter press: its OK button is clicked and the caller returns
    // without moving the focus.
    Info->OKKnop->click();
    return true;
}

void SheetWindow::wireSettingsField(SettingsField* field, std::function<void()> adjust) {
    connect(field, &SettingsField::clicked, field, &SettingsField::rememberAndEmpty);
    connect(field, &SettingsField::entered, VolgendeOefening, &QWidget::hide);
    connect(field, &SettingsField::enterPressed, this, [this, field] {
        if (enterClosesInfo()) return;
        answer(1)->setFocus(Qt::OtherFocusReason);
        if (field->hasFocus()) Q_EMIT field->exited(); // the first answer cannot take the focus
    });
    connect(field, &SettingsField::exited, this, [this, field, adjust] {
        // Only a value that validates as changed runs adjust, then NewSheet, then NewSeries; an
        // unchanged or rejected value leaves the sheet as it is.
        if (field->validate() != SettingsField::Exit::Changed) return;
        if (adjust) adjust();
        NewSheet();
        NewSeries();
    });
}

void SheetWindow::wireCheckBox(QCheckBox* box, std::function<void(bool)> rule) {
    connect(box, &QCheckBox::toggled, this, [this, rule](bool ticked) {
        if (rule) rule(ticked);
        // Every toggle runs the rule first, then starts a new series and then a new sheet, so the
        // sheet is shown with the reset score.
        NewSeries();
        NewSheet();
    });
}

SignBoxes SheetWindow::addSignBoxes(const SignBoxesLayout& layout) {
    const SignBoxes group = makeSignBoxes(Instellingen, layout);
    for (QCheckBox* box : group.boxes())
        wireCheckBox(box, [group, box](bool) { group.applyRule(box); });
    return group;
}

void SheetWindow::wireAnswerEdits() {
    for (int row = 1; row <= rows_; ++row) {
        AnswerEdit* edit = answer(row);
        connect(edit, &EventEdit::entered, VolgendeOefening, &QWidget::hide);
        connect(edit, &EventEdit::enterPressed, this, [this, row] {
            if (enterClosesInfo()) return;
            // Enter moves to the next row and wraps: with 10 rows, row 3 goes to 4 and row 10 goes
            // to 10 % 10 + 1 = 1.
            answer(row % rows_ + 1)->setFocus(Qt::TabFocusReason);
        });
    }
}

void SheetWindow::FormActivate() {
    NewSheet();
    afterActivation();
}

void SheetWindow::NewSheet() {
    VolgendeOefening->hide();
    // Clearing firstCheck makes the next check of this sheet count as its first; score is left
    // alone.
    firstCheck.newWork();
    for (int row = 1; row <= rows_; ++row) {
        GenerateRow(row);
        describeAnswer(answer(row), row, spokenTask(row));
    }
    answer(1)->setFocus(Qt::OtherFocusReason);
    ShowScore();
}

void SheetWindow::ShowScore() {
    Panel2->ShowScore(score.PointsEarned, score.PointsMax);
}

void SheetWindow::NewSeries() {
    score.NewSeries();
    Reeksteller->setText(QString::number(score.counter));
    ShowScore();
}

void SheetWindow::showMark(int row, Verdict verdict) {
    marks_[row - 1] = verdict;
    QLabel* label = mark(row);
    label->setText(verdictWord(verdict).toUpper());
    // The colour is set only for a real verdict; None shows its word in the colour the label
    // already has.
    if (verdict != Verdict::None) setTextColour(label, markColour(verdict, QColor()));
}

void SheetWindow::setMark(int row, Verdict verdict) {
    showMark(row, verdict);
    describeAnswer(answer(row), row, spokenTask(row), verdict);
}

void SheetWindow::CheckSheet() {
    int correct = 0;
    for (int row = 1; row <= rows_; ++row) {
        const bool right = CheckRow(row);
        setMark(row, verdictOf(right));
        correct += right;
    }
    // score.checked replaces this sheet's points on top of the banked ones, while firstCheck keeps
    // only the first count.
    score.checked(correct);
    firstCheck.checked(correct);
    ShowScore();
    VolgendeOefening->show();
}

void SheetWindow::VolgendeOefeningClick() {
    // The score panel counts the last check; the level, the first.
    reportScored(this, firstCheck.counted(score.PointsEarned - score.PointsBanked), rows_);
    // The earned points are banked and the maximum becomes rowsPerSheet times the new counter, for
    // example 20 on sheet 2 with 10 rows.
    score.nextSheet();
    Reeksteller->setText(QString::number(score.counter));
    NewSheet();
}

void SheetWindow::startTimedSheet() {
    NewSheet();
    NewSeries();
    answer(1)->setFocus(Qt::OtherFocusReason);
}

ResultFigures SheetWindow::checkAtTimeUp() {
    // The sheet is checked as it stood at the tick: an answer still being typed counts as typed,
    // also when disabling the panel below takes the focus from it and its leave step empties it.
    int unanswered = 0;
    // Empty answers are counted from the last row upward, stopping at the first filled one: with
    // 10 rows and rows 8 to 10 empty, the count is 3 even if row 5 is empty too.
    for (int row = rows_; row >= 1 && answer(row)->text().isEmpty(); --row) ++unanswered;
    Kontroleer->hide();
    CheckSheet();
    Panel1->setEnabled(false);
    VolgendeOefening->hide();
    // With a maximum of 20 and 3 unanswered rows this gives 17, which stays until the next
    // NewSeries.
    score.PointsMax -= unanswered;
    return resultFigures(score.PointsEarned, score.PointsMax);
}

void SheetWindow::resetTimedSheet() {
    // The panel and the check button, turned off or hidden at time-up, are turned back on before
    // the new sheet is made.
    Panel1->setEnabled(true);
    Kontroleer->show();
    NewSheet();
    NewSeries();
    answer(1)->setFocus(Qt::OtherFocusReason);
}

} // namespace frame
