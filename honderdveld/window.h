#pragma once
// Honderdveld's main window: the hundred chart of 100 cells (Edit1..Edit100) with its row and
// column labels, the six modes, the sum of mode 5, the press-and-hold check, scoring per task, the
// countdown with its result screen, the help bar and the info panel. The frame's pieces are
// composed here; the tasks and the check come from hundredchart.h.

#include "controls.h"
#include "countdown.h"
#include "helpbar.h"
#include "hundredchart.h"
#include "look.h"
#include "panels.h"
#include "score.h"
#include "services.h"
#include "timedrun.h"

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;

namespace honderdveld {

// One cell of the board: a real edit with a thin border, that does not select its text when it
// is entered and reports clicks and Enter (frame::EventEdit).
class Cell : public frame::EventEdit {
    Q_OBJECT
public:
    Cell(int number, QWidget* parent);
    const int number;

    // The background is painted by the cell itself: a new colour is one repaint, no palette
    // change. A verdict shows in its own colour, over the background, with its sign under the
    // accessible look.
    void setLook(const QColor& background, frame::Verdict verdict);
    QColor background() const { return frame::litColour(verdict_, background_); }
    frame::Verdict verdict() const { return verdict_; }
    // Space on the cell: true when the window took it as choosing the cell.
    std::function<bool()> spaceChooses;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor background_;
    frame::Verdict verdict_ = frame::Verdict::None;
};

// A push button whose caption wraps onto more lines when it does not fit.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Tests pass their own clock and random source; the program uses the system's.
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's fixed size (a start fits its zoom to the screen from it).
    static constexpr QSize kClientSize{801, 620};

    // Controls, named as in the window layout.
    QGroupBox* Instellingen = nullptr;
    QLabel* Label1 = nullptr;
    frame::SettingsField* Level = nullptr;
    QLabel* Label4 = nullptr;
    frame::SettingsField* TimerMinuten = nullptr;
    QGroupBox* Functies = nullptr;
    QCheckBox* Optellen = nullptr;
    QCheckBox* Aftrekken = nullptr;
    QCheckBox* Vermenigvuldigen = nullptr;
    QCheckBox* Delen = nullptr;
    frame::ClickableImage* Image1 = nullptr;
    frame::ClickableImage* StopKnop = nullptr;
    QFrame* Panel4 = nullptr;
    std::array<Cell*, kCells + 1> Edit{}; // Edit[1]..Edit[100]
    std::array<QLabel*, 11> lbC{}, lbR{}; // lbC[1]..lbC[10], lbR[1]..lbR[10]
    QLabel* Opgave = nullptr;
    WrappingButton* VolgendeOpgave = nullptr;
    QPushButton* Controleer = nullptr;
    frame::ScorePanel* Panel2 = nullptr;
    frame::InfoPanel* Info = nullptr;
    frame::HelpBar* Help = nullptr;
    // The timed mode, which owns Startknop, ResetKnop (its OKKnop1), TimerVenster (its
    // KlokVenster), Panel3 and the countdown (Timer1, TimerRunning, StartTime, EndTime).
    frame::TimedRun* timedRun = nullptr;

    // Program state.
    frame::TaskScore score;
    frame::FirstCheck firstCheck; // the task at its first held check, for --adaptive
    int ExpectedAnswer = 0;
    int LastFocusedCell = 0;

    // The mode and the minutes as last validated: a field being typed in is never read.
    int mode() const { return mode_; }
    int minutes() const { return TimerMinuten->value(); }
    bool checkHeld() const { return checkHeld_; }

    // What a cell shows, as the board keeps it: its colour, and the verdict that colour shows.
    QColor cellBackground(int k) const {
        return frame::litColour(looks_[k].verdict, looks_[k].background);
    }
    frame::Verdict cellVerdict(int k) const { return looks_[k].verdict; }
    BoardView boardView() const;

    void NewTask();
    void ResetBoard();
    void FocusFirstOpenCell();
    void ShowColumnLabels(bool on);
    void ShowRowLabels(bool on);
    void OptellenClick();
    void NewSeries();
    void ShowScore();
    int CheckBoard();
    void SelectCell(int k);
    void FocusNextWhiteCell();
    void ControleerMouseDown();
    void ControleerMouseUp();
    void VolgendeOpgaveClick();
    void LevelExit();
    void LevelKeyPress();
    void TimerMinutenExit();
    void TimerMinutenKeyPress();
    frame::ResultFigures checkAtTimeUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Look {
        QColor background; // navy, or white where open or chosen
        frame::Verdict verdict = frame::Verdict::None;
        bool enabled = false;
        bool blackFont = false;
    };
    void buildSettings();
    void buildBoard();
    void buildButtons();
    void buildInfo();
    void applyTexts();
    // Writes a cell only where its look changes.
    void setCell(int k, const QColor& background, bool enabled,
                 frame::Verdict verdict = frame::Verdict::None);
    void openCell(int k);
    bool canTakeFocus(int k) const;
    bool chooseByKey(int k); // mode 5: the cell is chosen (true), else nothing happens
    Operations operations() const;
    void resetBoardCells();

    frame::OwnedServices services_;
    std::array<Look, kCells + 1> looks_{};
    int mode_ = 0;
    bool checkHeld_ = false;
};

} // namespace honderdveld
