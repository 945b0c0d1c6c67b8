#include "helpbar.h"

#include "look.h"

#include <QAccessible>
#include <QMouseEvent>

namespace frame {

HelpBar::HelpBar(const QRect& place, QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("Help"));
    setGeometry(place);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setFont(sansFont(13));
    setBackground(this, colour::silver);
    // The text area lets the bar's own silver through instead of filling itself: scaled by a
    // fraction (a zoom of 1,22), it can reach a pixel over the frame line, which then stays whole.
    viewport()->setAutoFillBackground(false);
    setTextColour(this, colour::black);
    setHint(this, QStringLiteral("Context-gevoelig help-menu."));
    // A child by name: a test finds it, to see how long a message stays and to let it run out.
    message_.setParent(this);
    message_.setObjectName(QStringLiteral("messageTime"));
    message_.setSingleShot(true);
    connect(&message_, &QTimer::timeout, this, [this] { display(wanted_); });
}

void HelpBar::watch(QWidget* w) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void HelpBar::setHelp(QWidget* control, const QString& text) {
    texts_.insert(control, text);
    watch(control);
}

void HelpBar::setHelp(QWidget* control, std::function<QString()> text) {
    computed_.insert(control, std::move(text));
    watch(control);
}

void HelpBar::setClears(QWidget* area) {
    clearing_.insert(area);
    watch(area);
}

bool HelpBar::eventFilter(QObject* watched, QEvent* event) {
    // Under the accessible look the bar follows the keyboard too: the control given the focus.
    if (event->type() == QEvent::FocusIn && accessibleLook()) showFor(watched);
    if (event->type() == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        const auto* move = static_cast<QMouseEvent*>(event);
        // Only the control directly under the mouse counts: a move over a label inside a panel
        // reaches the panel too, and must not clear the bar there.
        QWidget* under = w->childAt(move->position().toPoint());
        if (under == nullptr) {
            if (!showFor(watched) && clearing_.contains(watched)) write(QString());
        } else if (!under->isEnabled()) {
            // A disabled control gets no mouse moves of its own; its parent sees them.
            showFor(under);
        }
    }
    return QTextEdit::eventFilter(watched, event);
}

bool HelpBar::showFor(QObject* control) {
    if (auto it = texts_.constFind(control); it != texts_.cend()) {
        write(*it);
        return true;
    }
    if (auto it = computed_.constFind(control); it != computed_.cend()) {
        write((*it)());
        return true;
    }
    return false;
}

QStringList HelpBar::helpTexts() const {
    QStringList all(texts_.cbegin(), texts_.cend());
    for (const auto& text : computed_) all << text();
    return all;
}

void HelpBar::say(const QString& text, int ms) {
    if (!message_.isActive()) wanted_ = current_;
    message_.start(ms);
    display(text);
    // The text change alone is not spoken while the pupil works elsewhere: an alert is.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void HelpBar::write(const QString& text) {
    wanted_ = text;
    if (!message_.isActive()) display(text);
}

void HelpBar::display(const QString& text) {
    if (text == current_) return; // the same text again: no flicker
    current_ = text;
    QString lines = text;
    lines.replace(u'\r', u'\n');
    setPlainText(lines);
}

void applyControlTexts(QWidget* window, HelpBar* help, const QVector<ControlText>& texts,
                       int rows) {
    for (const ControlText& t : texts) {
        const QString name = QString::fromUtf16(t.name);
        const int copies = name.contains(u"%1") ? rows : 1;
        for (int k = 1; k <= copies; ++k) {
            auto* control = window->findChild<QWidget*>(copies > 1 ? name.arg(k) : name);
            if (!control) continue;
            if (*t.hint) setHint(control, QString::fromUtf16(t.hint));
            if (*t.help) help->setHelp(control, QString::fromUtf16(t.help));
        }
    }
}

} // namespace frame
