#pragma once
// Splitsen's main window: one splitting exercise at a time on the reduced frame (settings group,
// exercise number, score panel, help bar and info panel; no timer, result screen or printing).

#include "controls.h"
#include "helpbar.h"
#include "panels.h"
#include "score.h"
#include "services.h"
#include "splitting.h"
#include "verdict.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace splitsen {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Tests pass their own random source; the program draws from the clock-seeded one.
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's fixed size (a start fits its zoom to the screen from it).
    static constexpr QSize kClientSize{800, 646};

    // Controls, named as in the window layout.
    QLabel* Label36 = nullptr;
    QLabel* Reeksteller = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    frame::SettingsField* MaxSplitsgetal = nullptr;
    QCheckBox* OnderliggendeGetallen = nullptr;
    frame::ClickableImage* Image1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Splitsgetal = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* LinkerSplitsgetal = nullptr;
    QLabel* Label2 = nullptr;
    frame::EventEdit* RechterSplitsgetal = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* VolgendeOefening = nullptr;
    QLabel* Oordeel = nullptr; // the verdict as a sign, under the accessible look only
    frame::ScorePanel* Panel2 = nullptr;
    frame::HelpBar* Help = nullptr;
    frame::InfoPanel* Info = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Program state.
    Exercise exercise;
    double PointsEarned = 0;
    double PointsMax = 0;
    frame::FirstCheck firstCheck; // the exercise at its first held check, for --adaptive

    void NewExercise();
    // The exercise as a screen reader says it: "7 is 3 plus hoeveel".
    QString spokenTask() const;
    void NewSeries();
    void ShowScore();
    void FormActivate();
    void VolgendeOefeningClick();
    void Label3MouseDown();
    // What the answer shows while the check is held.
    frame::Verdict answerVerdict() const { return answerVerdict_; }
    void Label3MouseUp();
    void MaxSplitsgetalEnter();
    void MaxSplitsgetalExit();
    void MaxSplitsgetalKeyPress();
    void OnderliggendeGetallenClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSettings();
    void buildExercise();
    void buildInfo();
    void applyTexts();
    void showVerdict(frame::Verdict verdict); // the answer's colour, and its sign
    void showExerciseNumber(int number);

    frame::RandomSource& random() { return services_.random(); }

    frame::OwnedServices services_;
    frame::Verdict answerVerdict_ = frame::Verdict::None;
};

} // namespace splitsen
