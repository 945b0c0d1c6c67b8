#pragma once
// The small controls with the behaviour all exercise windows share.

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

class QPushButton;

namespace frame {

// A picture that reacts to a click (stop, printer and info images); a push button to assistive
// technology, which names it by its accessible name.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    ClickableImage(const QString& name, const QPixmap& picture, const QRect& place,
                   QWidget* parent);
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A text label that reacts to a left click and never takes the focus (a shortcut written as text);
// a push button to assistive technology, named by its caption unless given a name.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr) : ClickableLabel(QString(), parent) {}
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);
Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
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
class SettingsField : public EventEdit {
    Q_OBJECT
public:
    SettingsField(const QString& name, const QString& initial, int maxLength, const QRect& place,
                  QWidget* parent);

    enum class Exit { Restored, Unchanged, Changed };

    QString RememberedText;

    // The click: remember the text and empty the field. Only the value held before editing began
    // is remembered (always a whole number), so a second click cannot lose it.
    void rememberAndEmpty();
    // Remember the text as the value to bring back, unless an edit is under way.
    void remember();
    // Trim the entry, and bring back the remembered text when it is not a whole number (then true).
    bool trimOrRestore();
    // Leaving the field: trim, restore an invalid entry, and tell whether the text changed since
    // the click.
    Exit validate();
    int value() const; // the whole number the field holds (it always holds one when left)

protected:
    void focusInEvent(QFocusEvent* e) override;
    // The text changes only in an edit, which begins with the focus: the context menu and a
    // drop take the focus first, and do nothing when another field's leave rule sends it on.
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool takeFocusForEdit();
    bool editing_ = false;
};

// An answer edit of an exercise row: a click empties it and leaving it normalises the answer
// (a full stop becomes the comma, blanks go, a non-number is emptied).
class AnswerEdit : public EventEdit {
    Q_OBJECT
public:
    AnswerEdit(const QString& name, const QRect& place, QWidget* parent, int maxLength = 20);
};

} // namespace frame
