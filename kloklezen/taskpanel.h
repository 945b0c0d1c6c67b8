#pragma once
// Kloklezen's task panel: the choice panel (time set, notation style, Terug and OK) and the
// exercise panel (memo, "Andere instellingen", "?", the entry fields laid out for the notation,
// OK and Stop), which share one rectangle right of the clock. It shows what it is given and
// nothing else: which panel, the memo, the entry layout, the field texts and colours, and whether
// the fields are typed in or only show the task. What the pupil does on it comes out as signals;
// Enter in an entry field moves on to the next field or to OK inside the panel.

#include "tasks.h"
#include "verdict.h"

#include <QList>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class EventEdit;
}

namespace kloklezen {

class TaskPanel : public QWidget {
    Q_OBJECT
public:
    explicit TaskPanel(QWidget* parent);

    enum class Page { None, Choice, Exercise };
    void setPage(Page page);
    Page page() const;

    // The choice panel.
    TimeSet timeSet() const;
    QString timeSetCaption() const;
    int notationStyle() const; // 1..5
    void setNotationStyle(int style);
    // The hidden pair that holds the exercise direction as a setting, by the start buttons' names.
    // Disabled (held by the command line's lock) with one of them on, only that direction can be
    // started.
    QRadioButton* directionChoice(bool digitalToAnalog) const;
    bool directionAllowed(bool digitalToAnalog) const;

    // The exercise panel.
    void setMemo(const QString& text);
    void setCheckShown(bool shown);      // "?"
    void setRunButtonsShown(bool shown); // "Andere instellingen" and Stop
    void setMorningAfternoon(const QString& text);
    void layoutEntries(int style); // places, labels and shows the fields of a notation style
    // Typed answers: arrow cursor and hints; the task shown to set the hands by: no-drop cursor
    // and no hints. The read-only state follows; the cursor then stays.
    void setEntriesTyped(bool typed);
    // The look of a direction: white fields with black text that take the focus, or blue fields
    // with yellow text that only show the task.
    void setEntryLook(bool typed);
    void paintEntries(const QColor& base, const QColor& text);
    // A field's verdict: lime or red, with its sign and its word, until painted again.
    void setEntryVerdict(int index, frame::Verdict verdict);
    frame::Verdict entryVerdict(int index) const { return verdicts_[index]; }
    void setEntryTexts(const std::array<int, 3>& values);
    std::array<QString, 3> entryTexts() const;
    void setEntryText(int index, const QString& text);
    void clearEntries(bool onlyEnabled); // onlyEnabled: a locked second field keeps its "0"
    // The second field while the seconds hand is off: "0" and locked.
    void setSecondsEntry(bool on, bool clearWhenOn);
    void focusFirstEntry();        // the hour field
    bool firstEntryUsable() const; // the hour field is shown and enabled
    bool holdsFocus() const;
    frame::EventEdit* entry(int index) const; // 0 hour, 1 minute, 2 second
    QLabel* morningAfternoonLabel() const { return VoorMiddagNaMiddag; }
    QWidget* memoArea() const; // the memo's text area, which takes the mouse moves over it

    // The choice panel's OK, as Enter presses it while the panel shows.
    void pressChoiceOk();
    void focusChoiceOk();

    // The keyboard: the panel's controls in order, the choice panel's and then the exercise
    // panel's, with `beforeEntries` (the clock the task is set on) ahead of the fields.
    QList<QWidget*> keyboardOrder(QWidget* beforeEntries) const;
    QPushButton* okButton() const { return ADOkKnop; }
    QPushButton* checkButton() const { return ADControleKnop; }

Q_SIGNALS:
    void chosen();        // the choice panel's OK
    void back();          // Terug
    void otherSettings(); // Andere instellingen
    void stop();          // Stop Oefening
    void checkPressed();  // "?" pressed
    void checkReleased(); // "?" released
    void ok();            // OK under the fields
    void directionHoldChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChoicePanel();
    void buildExercisePanel();
    void enterInField(frame::EventEdit* field);
    std::array<frame::EventEdit*, 3> entries() const;

    QFrame* KeuzePaneel = nullptr;
    std::array<QRadioButton*, 4> timeSets_{}; // UrenAan, HalveUrenAan, KwartierenAan, MinutenAan
    std::array<QRadioButton*, 5> Notitie{};
    std::array<QRadioButton*, 2> directions_{}; // digital to analog, analog to digital
    QPushButton* KeuzePaneelTerugKnop = nullptr;
    QPushButton* KeuzePaneelOkKnop = nullptr;
    QFrame* ADOefening = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ADKnop1 = nullptr;
    QPushButton* ADControleKnop = nullptr;
    QLabel* VoorMiddagNaMiddag = nullptr;
    frame::EventEdit* UurInvoerVeld = nullptr;
    frame::EventEdit* MinInvoerVeld = nullptr;
    frame::EventEdit* SecInvoerVeld = nullptr;
    std::array<QLabel*, 3> labels_{}; // UurLabel, MinLabel, SecLabel
    QPushButton* ADOkKnop = nullptr;
    QPushButton* ADStopKnop = nullptr;
    QColor entryBase_;                         // the fields' colour as last painted
    std::array<frame::Verdict, 3> verdicts_{}; // hour, minute, second
};

} // namespace kloklezen
