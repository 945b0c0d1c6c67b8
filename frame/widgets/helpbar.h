#pragma once
// The help bar along the bottom of a window: moving the mouse over a control writes that
// control's explanation, moving it over the empty background clears it, anything else keeps it.
// Under the accessible look, a control getting the focus writes its explanation as well.

#include <QHash>
#include <QSet>
#include <QTextEdit>
#include <QTimer>
#include <QVector>
#include <functional>

namespace frame {

class HelpBar : public QTextEdit {
    Q_OBJECT
public:
    HelpBar(const QRect& place, QWidget* parent);

    // Texts use "\r" for a line break, as the help tables write them.
    void setHelp(QWidget* control, const QString& text);
    // A help text worked out at each mouse move (for texts that change with what is practised).
    void setHelp(QWidget* control, std::function<QString()> text);
    void setClears(QWidget* area);
    QString shownText() const { return current_; }
    // A short message to the pupil: shown for `ms` milliseconds whatever the mouse does meanwhile
    // (then the bar shows what it would have shown), and announced to assistive technology.
    void say(const QString& text, int ms = 5000);
    // Every help text the bar can write, as it writes them (the worked-out ones as they are now).
    QStringList helpTexts() const;
    // Writes the text, as a move over its control does (after a message, once it has gone).
    void write(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void display(const QString& text);
    void watch(QWidget* w);
    bool showFor(QObject* control);
    QHash<QObject*, QString> texts_;
    QHash<QObject*, std::function<QString()>> computed_;
    QSet<QObject*> clearing_;
    QString current_;
    QString wanted_; // what the bar shows once a message is over
    QTimer message_; // runs while a message is shown
};

// One row of a window's texts table: a control's tooltip and its help-bar text.
struct ControlText {
    const char16_t* name; // objectName; "%1" stands for each row number 1..rows
    const char16_t* hint; // empty: no tooltip
    const char16_t* help; // empty: no help text
};

// Gives every control in the table its tooltip and its help text.
void applyControlTexts(QWidget* window, HelpBar* help, const QVector<ControlText>& texts,
                       int rows = 1);

} // namespace frame
