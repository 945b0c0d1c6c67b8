#pragma once
// The small controls with the behaviour all exercise windows share.

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <functional>
#include <optional>
#include <utility>

class QPushButton;

namespace frame {

// The property by which a settings control whose caption does not say what it sets (a radio button
// captioned only "UU") gives the caption that lists of settings show instead.
inline constexpr char kSettingCaption[] = "settingCaption";

// A label that reacts to a left click released on it; a push button to assistive technology.
// Given the focus by the keyboard, it shows a dotted frame and Space or Enter clicks it. The
// pictures and the text shortcuts below are kinds of it, kept apart as types: the keyboard and the
// lock find each kind by its own.
class ClickableBase : public QLabel {
    Q_OBJECT
public:
    explicit ClickableBase(const QString& text, QWidget* parent);
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// A picture that reacts to a click (stop, printer and info images), named to assistive technology
// by its accessible name.
class ClickableImage : public ClickableBase {
    Q_OBJECT
public:
    ClickableImage(const QString& name, const QPixmap& picture, const QRect& place,
                   QWidget* parent);
};

// A text label that reacts to a click and is not in the Tab order (a shortcut written as text),
// named by its caption unless given a name.
class ClickableLabel : public ClickableBase {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : ClickableLabel(QString(), parent) {}
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr)
        : ClickableBase(text, parent) {}
};

// Escape anywhere in `window` clicks `button` while it is shown and enabled: the cancel-button
// idiom (RESET of a timed run).
void escapeClicks(QWidget* window, QPushButton* button);

// Cuts every connection from the window's controls to the window. A window's controls are deleted
// after its destructor's body: called there, a field that loses the focus on the way cannot run a
// handler of the half-destroyed window.
void disconnectControls(QWidget* window);

// A line edit that reports the events the windows react to: a click, getting and losing the
// focus, and Enter. Losing the focus because another window became active does not count.
class EventEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit EventEdit(QWidget* parent = nullptr);
Q_SIGNALS:
    void clicked();
    void entered();
    void exited();
    void enterPressed();

protected:
    // A field that takes its colours from its parent instead of the white field colours: many
    // fields of one look get them from one palette.
    struct ParentColours {};
    EventEdit(QWidget* parent, ParentColours);
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A numeric settings field: a click empties it; leaving it (or Enter) validates the entry and
// silently brings the old text back when it is not a whole number. The text to bring back is
// remembered when the field is made and whenever it gets the focus, however it gets it (a left,
// right or middle press, or from code), so the field never goes empty.
//
// The command line's contract (commandline.h): a preset finds its field by the field's layout name
// (its objectName) inside the window's settings groups (made by addSettingsGroup), and is applied
// through the field's own signals, as a pupil would type it: clicked, the value typed, exited. So a
// window that handles those signals takes presets, and is locked, with nothing more to do.
class SettingsField : public EventEdit {
    Q_OBJECT
public:
    SettingsField(const QString& name, const QString& initial, int maxLength, const QRect& place,
                  QWidget* parent);

    // Untouched: left without a click or a key typed in it (only passed through with Tab or F6).
    enum class Exit { Untouched, Restored, Unchanged, Changed };

    QString RememberedText;

    // The click: remember the text and empty the field. Only the value held before editing began
    // is remembered (always a whole number), so a second click cannot lose it.
    void rememberAndEmpty();
    // Remember the text as the value to bring back, unless an edit is under way.
    void remember();
    // Trim the entry, and bring back the remembered text when it is not a whole number (then true).
    bool trimOrRestore();
    // Leaving the field: trim, restore an invalid entry, and tell whether the text changed since
    // the click. A field the pupil only passed through is Untouched: its leave rule starts nothing,
    // so that moving the focus never costs an answer.
    Exit validate();
    int value() const; // the whole number the field holds (it always holds one when left)

    // The values the program's exercises can use, with words for those that mean something of
    // their own (0: no limit, say). A preset outside them is refused; a pupil's entry still
    // follows the field's own rules. Unset: every whole number the field can hold.
    struct Range {
        int minimum = 0;
        int maximum = 0;
        QList<std::pair<int, QString>> meanings;
    };
    void setPresetRange(const Range& range) { presetRange_ = range; }
    Range presetRange() const;

protected:
    void focusInEvent(QFocusEvent* e) override;
    // The text changes only in an edit, which begins with the focus: the context menu and a
    // drop take the focus first, and do nothing when another field's leave rule sends it on.
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool takeFocusForEdit();
    bool editing_ = false;
    bool touched_ = false; // clicked, typed in or confirmed with Enter in this edit
    std::optional<Range> presetRange_;
};

// A window's settings groups: those named (found by their layout names), then every group made by
// addSettingsGroup.
QList<QWidget*> settingsGroups(QWidget& window, const QStringList& named);
// The settings controls of a window: the numeric fields, check boxes and radio buttons inside its
// settings groups, in the order they were made.
QList<QWidget*> settingsControls(QWidget& window, const QStringList& named);

// A settings field of a practice window: a click empties it and remembers its value, Enter runs
// `enter`, which moves the focus on so that leaving follows, and leaving runs `leave`. Where
// Enter leaves the focus in the field, leaving runs at once, or (`EnterLeaves::OnlyByMovingOn`)
// not until the field is left. The connections belong to `window`.
enum class EnterLeaves { Always, OnlyByMovingOn };
void wirePracticeField(QWidget* window, SettingsField* field, std::function<void()> enter,
                       std::function<void()> leave, EnterLeaves enterLeaves = EnterLeaves::Always);

// An answer edit of an exercise row: a click empties it and leaving it normalises the answer
// (a full stop becomes the comma, blanks go, a non-number is emptied).
class AnswerEdit : public EventEdit {
    Q_OBJECT
public:
    AnswerEdit(const QString& name, const QRect& place, QWidget* parent, int maxLength = 20);
};

} // namespace frame
