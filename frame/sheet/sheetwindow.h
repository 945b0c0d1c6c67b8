#pragma once
// The window frame of the worksheet programs: settings group, series counter, stop image,
// countdown, exercise panel, CONTROLEER / VOLGENDE OEFENING, score, help bar, result screen, info
// panel and worksheet printing. A program adds its rows and settings and supplies the row generator
// and check, and for printing the worksheet record of screen row 1 and the page text.

#include "checkboxes.h"
#include "controls.h"
#include "countdown.h"
#include "helpbar.h"
#include "panels.h"
#include "printroute.h"
#include "score.h"
#include "services.h"
#include "timedrun.h"
#include "verdict.h"

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTimer;

namespace frame {

// Places of the regions, in window pixels (the defaults are the ten-row layout).
struct FrameLayout {
    QRect settings{24, 9, 841, 115};
    QPoint counterCaption{152, 137};
    QRect counter{256, 133, 40, 24};
    QRect stopImage{26, 132, 57, 25};
    QRect reset{352, 135, 62, 23};
    QRect countdown{416, 134, 87, 24};
    QRect start{431, 135, 62, 22};
    QRect exercises{24, 163, 642, 314};
    QRect nextSheet{68, 483, 262, 24};
    QRect check{397, 483, 136, 23};
    QRect score{687, 163, 177, 313};
    QRect help{24, 512, 841, 123};
    QRect result{24, 164, 841, 313};
    QRect timerMinutes{179, 88, 57, 17}; // in the settings group
    QRect printerImage{718, 39, 48, 44}; // in the settings group
    QRect infoImage{787, 41, 40, 40};    // in the settings group
    QRect info{272, 42, 585, 384};
    QString timerCaption = QStringLiteral("Timer (minuten) :");
    QString timerCaptionName = QStringLiteral("TimerMinutenLabel"); // in the window layout
    int timerMinutesLength = 3;
};

class SheetWindow : public QWidget {
    Q_OBJECT
public:
    SheetWindow(int rows, const FrameLayout& layout, Services services, QWidget* parent);
    ~SheetWindow() override;

    // Every worksheet window's fixed size (a start fits its zoom to the screen from it).
    static constexpr QSize kClientSize{887, 647};

    // Controls of the frame, named as in the window layout.
    QGroupBox* Instellingen = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Reeksteller = nullptr;
    ClickableImage* Image4 = nullptr; // stop
    ClickableImage* Image3 = nullptr; // printer
    ClickableImage* Image1 = nullptr; // info
    QFrame* Panel1 = nullptr;
    QPushButton* VolgendeOefening = nullptr;
    QPushButton* Kontroleer = nullptr;
    ScorePanel* Panel2 = nullptr;
    HelpBar* Help = nullptr;
    InfoPanel* Info = nullptr;
    SettingsField* TimerMinuten = nullptr;
    QLabel* TimerMinutenLabel = nullptr;
    // The timed mode, which owns Startknop, OKKnop1 (RESET), KlokVenster, Panel3 and the
    // countdown with its timer Timer1.
    TimedRun* timedRun = nullptr;

    SeriesScore score;
    FirstCheck firstCheck; // the sheet as it stood at its first check, for --adaptive

    // Worksheet printing: the print dialog, its hand-over and the print run.
    PrintRoute printing{this, [this] { FormActivate(); }};

    void NewSheet();
    void NewSeries();
    void ShowScore();
    void CheckSheet();
    void VolgendeOefeningClick();
    void FormActivate();

    int rowCount() const { return rows_; }
    virtual AnswerEdit* answer(int row) const = 0; // rows count from 1
    virtual QLabel* mark(int row) const = 0;
    // The verdict a row's mark shows: GOED, FOUT, or nothing since its exercise was made.
    Verdict markVerdict(int row) const { return marks_[row - 1]; }
    // The row's task as a screen reader says it ("56 gedeeld door 7"), and the answer expected:
    // they describe the row's answer field to assistive technology.
    virtual QString spokenTask(int row) const = 0;
    virtual QString expectedAnswer(int row) const = 0;

protected:
    virtual void GenerateRow(int row) = 0;
    virtual bool CheckRow(int row) = 0; // true when the row's answer is right
    // The row's mark: GOED in green, FOUT in red, or empty (a new exercise).
    void showMark(int row, Verdict verdict);

    // Worksheet printing: the printer image opens the print dialog. The print run after it makes
    // `worksheetRows` exercises through screen row 1, which shows the last of them afterwards:
    // after each one `takeRow` records row 1 as worksheet row `index` (from 0). `pageText` is the
    // text of one sheet under the title from the dialog.
    void attachPrinting(int worksheetRows, std::function<void(int index)> takeRow,
                        std::function<QString(Sheet, const QString& title)> pageText);

    // Idiom of a numeric settings field: click empties and remembers, Enter or leaving validates,
    // a real change runs `adjust` (may be empty) and starts a new series with a new sheet.
    void wireSettingsField(SettingsField* field, std::function<void()> adjust = {});
    // A settings check box: its rule, then a new series and a new sheet, whether the user or the
    // program ticks it.
    void wireCheckBox(QCheckBox* box, std::function<void(bool)> rule = {});
    // The sign boxes in the settings group, each wired as a settings check box with the sign rule.
    SignBoxes addSignBoxes(const SignBoxesLayout& layout);
    // Answer edits: entering hides VOLGENDE OEFENING, Enter moves to the next row (10 -> 1).
    void wireAnswerEdits();
    // Enter in an edit while the info panel is shown closes the panel instead (its OK button is the
    // window's default button). True when it did.
    bool enterClosesInfo();
    void attachInfo(InfoPanel* info);

    Clock& clock() { return services_.clock(); }
    RandomSource& random() { return services_.random(); }

private:
    void setMark(int row, Verdict verdict); // the mark, and the verdict for a screen reader
    void startTimedSheet();
    ResultFigures checkAtTimeUp();
    void resetTimedSheet();
    void afterActivation(); // the print run, when one was asked for
    void makeWorksheet();
    int rows_;
    std::vector<Verdict> marks_;
    int worksheetRows_ = 0;
    std::function<void(int)> takeWorksheetRow_;
    std::function<QString(Sheet, const QString&)> pageText_;
    OwnedServices services_;
};

} // namespace frame
