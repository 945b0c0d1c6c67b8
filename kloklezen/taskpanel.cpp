/*
 * Builds the task panel as two pages filling one fixed rectangle: the choice panel and the
 * exercise panel. The choice panel holds the time sets, the five notation styles, two hidden
 * direction buttons, and back and OK. The exercise panel holds the memo, the check button, three
 * entry fields with labels in Panel5, and OK and stop. setPage shows at most one page, and page()
 * reads back which one is shown. The entry fields are placed per notation style by layoutEntries
 * and coloured by setEntryLook and paintEntries. setEntryVerdict then tints them over the base
 * colour paintEntries last stored. The buttons' clicks and presses come out as the panel's
 * signals, and Enter in a field moves the focus on through enterInField.
 */
#include "taskpanel.h"

#include "controls.h"
#include "look.h"
#include "pictures.h"
#include "texts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kloklezen {

using namespace frame;

namespace {

const QColor kPanelColour = colour::teal;
const QColor kEntryPanelColour = colour::navy;

// Where the entry fields and their labels stand in Panel5 for each notation style: x of the hour
// field, hour label, minute field, minute label, second field, second label (-1: hidden).
struct EntryLayout {
    std::array<int, 6> x;
    std::array<const char16_t*, 3> labels;
};
// Indexed by notation style - 1. The six x values alternate field and label for hour, minute and
// second, and -1 hides that control. Style 1 shows only the hour field at 60 and its label at 92.
const std::array<EntryLayout, 5> kEntryLayouts = {{
    {{60, 92, -1, -1, -1, -1}, {u"uur", u"", u""}},
    {{34, 64, 91, 120, -1, -1}, {u"uur", u"min.", u""}},
    {{32, 64, 76, 108, 119, 145}, {u":", u":", u""}},
    {{4, 32, 58, 86, 117, 145}, {u"uur", u"min.", u"sec."}},
    {{34, 63, 70, 98, 105, 134}, {u".", u".", u"uur"}},
}};
// Fields and labels share a row below the morning/afternoon label, which takes y 2..20. The labels
// stand 3 pixels lower than the fields.
constexpr int kFieldY = 22;
constexpr int kLabelY = 25;

} // namespace

TaskPanel::TaskPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Taakpaneel"));
    // Both pages are later given rect(), so they cover exactly this area.
    setGeometry(409, 135, 185, 370);
    setMouseTracking(true); // moves over it reach the help bar as they reach the window
    buildChoicePanel();
    buildExercisePanel();
    // The panel starts hidden, and setPage is what shows it.
    hide();
}

void TaskPanel::buildChoicePanel() {
    KeuzePaneel = addPanel(this, QStringLiteral("KeuzePaneel"), rect(), kPanelColour);
    KeuzePaneel->setAccessibleName(kChoiceTitle);
    QLabel* title = addLabel(KeuzePaneel, QStringLiteral("Panel6"), kChoiceTitle, 4, 4,
                             sansFont(15), colour::yellow, 177, 26);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackground(title, colour::navy);

    const std::array<std::pair<const char*, QString>, 4> sets{{
        {"UrenAan", kHoursCaption},
        {"HalveUrenAan", kHalfHoursCaption},
        {"KwartierenAan", kQuartersCaption},
        {"MinutenAan", kAllTimesCaption},
    }};
    // Radio buttons with the same parent are otherwise mutually exclusive as siblings. Separate
    // groups let one time set and one notation style be checked at once.
    auto* setGroup = new QButtonGroup(KeuzePaneel); // the two sets of choices share the panel
    for (int i = 0; i < 4; ++i) {
        const int y = 40 + 24 * i;
        QRadioButton* r = addRadioButton(KeuzePaneel, QString::fromLatin1(sets[i].first),
                                         sets[i].second, {4, y, 175, 20}, colour::white, true);
        r->setFont(sansFont(12));
        // Each time set is right-aligned so its text ends at x 179. Its width comes from its size
        // hint, and x is 179 minus that width.
        r->setGeometry(179 - r->sizeHint().width(), y, r->sizeHint().width(), 20);
        setGroup->addButton(r);
        timeSets_[i] = r;
    }
    // A time set and a style are checked from the start, so timeSet() and notationStyle() normally
    // find a checked button.
    timeSets_[0]->setChecked(true);

    const QFont letters = arialFont(13, Bold | Italic);
    auto* styles = new QButtonGroup(KeuzePaneel);
    for (int s = 0; s < 5; ++s) {
        // Rows stand 32 pixels apart from y 150, so style 5 sits at y 278, above the buttons at y
        // 328.
        const int y = 150 + 32 * s;
        auto* r = addRadioButton(KeuzePaneel, QStringLiteral("Notitie%1").arg(s + 1),
                                 QStringLiteral("UU"), {6, y, 44, 20}, colour::yellow);
        r->setFont(letters);
        r->resize(r->sizeHint().width(), 20);
        r->setAccessibleName(QStringLiteral("Notitiestijl %1").arg(s + 1));
        styles->addButton(r);
        Notitie[s] = r;
        // The row's pieces follow the radio button left to right: 2 pixels after the button, then
        // 3 pixels after each label.
        int x = r->x() + r->width() + 2;
        int piece = 0;
        QString row = QStringLiteral("UU");
        for (const char16_t* text : kNotationRows[s]) {
            const QString t = QString::fromUtf16(text);
            row += u' ' + t;
            // MM and SS are drawn in the button's own bold italic yellow, like its "UU", and every
            // other piece in black sans.
            const bool isLetters = t == u"MM" || t == u"SS";
            QLabel* l = addLabel(
                KeuzePaneel, QStringLiteral("Notitie%1Stuk%2").arg(s + 1).arg(++piece), t, x, y + 2,
                isLetters ? letters : sansFont(12), isLetters ? colour::yellow : colour::black);
            x += l->width() + 3;
        }
        // Its caption says only "UU": the settings list names the style and spells its row.
        r->setProperty(frame::kSettingCaption,
                       QStringLiteral("%1: %2").arg(r->accessibleName(), row));
    }
    Notitie[0]->setChecked(true);

    // The direction as a setting: never shown; the start buttons choose it.
    auto* directionGroup = new QButtonGroup(KeuzePaneel);
    const std::array<QString, 2> directionNames{QStringLiteral("DigitaalAnaloog"),
                                                QStringLiteral("AnaloogDigitaal")};
    const std::array<QString, 2> directionCaptions{kDigitalToAnalogCaption,
                                                   kAnalogToDigitalCaption};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(directionCaptions[i], KeuzePaneel);
        r->setObjectName(directionNames[i]);
        // The direction buttons are zero-sized, hidden and unfocusable, so only their checked and
        // enabled states matter. The event filter reports when their enabled state changes.
        r->setGeometry(0, 0, 0, 0);
        r->setFocusPolicy(Qt::NoFocus);
        r->hide();
        r->installEventFilter(this);
        directionGroup->addButton(r);
        directions_[i] = r;
    }

    KeuzePaneelTerugKnop = addButton(KeuzePaneel, QStringLiteral("KeuzePaneelTerugKnop"),
                                     kBackCaption, {10, 328, 75, 30}, sansFont(13));
    KeuzePaneelOkKnop = addButton(KeuzePaneel, QStringLiteral("KeuzePaneelOkKnop"), kOkCaption,
                                  {100, 328, 75, 30}, sansFont(13));
    KeuzePaneelOkKnop->setIcon(okGlyph(18));
    KeuzePaneelOkKnop->setIconSize({18, 18});
    connect(KeuzePaneelTerugKnop, &QPushButton::clicked, this, &TaskPanel::back);
    connect(KeuzePaneelOkKnop, &QPushButton::clicked, this, &TaskPanel::chosen);
    KeuzePaneel->hide();
}

void TaskPanel::buildExercisePanel() {
    ADOefening = addPanel(this, QStringLiteral("ADOefening"), rect(), kPanelColour);
    ADOefening->setAccessibleName(QStringLiteral("Oefening"));

    // The memo only displays text: it is read-only, takes no focus, has no scroll bars and shows
    // the arrow cursor instead of the text cursor.
    Memo1 = new QPlainTextEdit(ADOefening);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Oefening"));
    Memo1->setGeometry(6, 6, 173, 46);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFont(sansFont(12));
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setCursor(Qt::ArrowCursor);

    ADKnop1 = addButton(ADOefening, QStringLiteral("ADKnop1"), kOtherSettingsCaption,
                        {6, 58, 173, 28}, sansFont(13));
    ADKnop1->setFocusPolicy(Qt::NoFocus);
    ADControleKnop = addButton(ADOefening, QStringLiteral("ADControleKnop"), kQuestionCaption,
                               {76, 94, 33, 30}, arialFont(19, Bold), colour::green);
    ADControleKnop->setFocusPolicy(Qt::NoFocus);
    ADControleKnop->setAccessibleName(QStringLiteral("Controleren"));
    // The check button stays hidden until setCheckShown turns it on.
    ADControleKnop->hide();

    QFrame* entryPanel = addPanel(ADOefening, QStringLiteral("Panel5"), {4, 132, 177, 54},
                                  kEntryPanelColour, QFrame::Sunken);
    VoorMiddagNaMiddag = addLabel(entryPanel, QStringLiteral("VoorMiddagNaMiddag"), QString(), 2, 2,
                                  arialFont(13, Bold), colour::yellow, 173, 18);
    VoorMiddagNaMiddag->setAlignment(Qt::AlignCenter);
    VoorMiddagNaMiddag->setAccessibleName(QStringLiteral("Voormiddag of namiddag"));
    // Each field holds at most two characters, centred with no margins, in a 25 x 21 box. Its
    // position is set later by layoutEntries.
    const auto field = [entryPanel](const QString& name, const QString& accessibleName) {
        auto* f = new EventEdit(entryPanel);
        f->setObjectName(name);
        f->setAccessibleName(accessibleName);
        f->resize(25, 21);
        f->setMaxLength(2);
        f->setFont(arialFont(13, Bold));
        f->setAlignment(Qt::AlignCenter);
        f->setTextMargins(0, 0, 0, 0);
        return f;
    };
    UurInvoerVeld = field(QStringLiteral("UurInvoerVeld"), QStringLiteral("Uur"));
    MinInvoerVeld = field(QStringLiteral("MinInvoerVeld"), QStringLiteral("Minuten"));
    SecInvoerVeld = field(QStringLiteral("SecInvoerVeld"), QStringLiteral("Seconden"));
    const std::array<const char*, 3> labelNames{"UurLabel", "MinLabel", "SecLabel"};
    // The labels are made at x 0 with no text, and layoutEntries gives them both.
    for (int i = 0; i < 3; ++i)
        labels_[i] = addLabel(entryPanel, QString::fromLatin1(labelNames[i]), QString(), 0, kLabelY,
                              sansFont(13), colour::white, 30, 17);

    ADOkKnop = addButton(ADOefening, QStringLiteral("ADOkKnop"), kOkCaption, {50, 200, 85, 32},
                         sansFont(13));
    ADOkKnop->setIcon(okGlyph(18));
    ADOkKnop->setIconSize({18, 18});
    ADOkKnop->setAutoDefault(true); // Enter on the focused button presses it
    ADStopKnop = addButton(ADOefening, QStringLiteral("ADStopKnop"), kStopCaption,
                           {20, 328, 145, 30}, sansFont(13));
    ADStopKnop->setFocusPolicy(Qt::NoFocus);

    connect(ADKnop1, &QPushButton::clicked, this, &TaskPanel::otherSettings);
    connect(ADControleKnop, &QPushButton::pressed, this, &TaskPanel::checkPressed);
    connect(ADControleKnop, &QPushButton::released, this, &TaskPanel::checkReleased);
    connect(ADOkKnop, &QPushButton::clicked, this, &TaskPanel::ok);
    connect(ADStopKnop, &QPushButton::clicked, this, &TaskPanel::stop);
    // Each field is captured in its own lambda, so enterInField knows which field Enter came from.
    for (EventEdit* f : entries())
        connect(f, &EventEdit::enterPressed, this, [this, f] { enterInField(f); });
    ADOefening->hide();
}

// ---------------------------------------------------------------------------------------------
// Pages

void TaskPanel::setPage(Page page) {
    // In the order a pupil's focus moves best: the panel shown first, then the other hidden,
    // except on the way into the exercise, whose fields take the focus once shown.
    switch (page) {
    // Hiding the pages before the panel itself leaves both pages marked hidden, which is what
    // page() reads.
    case Page::None:
        ADOefening->hide();
        KeuzePaneel->hide();
        hide();
        break;
    case Page::Choice:
        show();
        KeuzePaneel->show();
        ADOefening->hide();
        break;
    case Page::Exercise:
        show();
        KeuzePaneel->hide();
        ADOefening->show();
        break;
    }
}

TaskPanel::Page TaskPanel::page() const {
    // isHidden is each page's own flag, so this still reports the page last chosen while the
    // panel's parent is hidden.
    if (!KeuzePaneel->isHidden()) return Page::Choice;
    if (!ADOefening->isHidden()) return Page::Exercise;
    return Page::None;
}

void TaskPanel::pressChoiceOk() {
    // click() emits clicked, so chosen fires just as it does for a mouse click.
    KeuzePaneelOkKnop->click();
}

// ---------------------------------------------------------------------------------------------
// The choice panel

TimeSet TaskPanel::timeSet() const {
    // The button order must match TimeSet's enumerators, because the index is cast to TimeSet.
    // With nothing checked the result is Uren.
    for (int i = 0; i < 4; ++i)
        if (timeSets_[i]->isChecked()) return static_cast<TimeSet>(i);
    return TimeSet::Uren;
}

QString TaskPanel::timeSetCaption() const {
    return timeSets_[static_cast<int>(timeSet())]->text();
}

int TaskPanel::notationStyle() const {
    for (int s = 0; s < 5; ++s)
        if (Notitie[s]->isChecked()) return s + 1;
    // Styles are numbered 1..5, and with none checked the result is 1.
    return 1;
}

void TaskPanel::setNotationStyle(int style) {
    // The style must be 1..5, because it indexes Notitie directly.
    Notitie[style - 1]->setChecked(true);
}

QRadioButton* TaskPanel::directionChoice(bool digitalToAnalog) const {
    // Index 0 is DigitaalAnaloog and index 1 is AnaloogDigitaal.
    return directions_[digitalToAnalog ? 0 : 1];
}

bool TaskPanel::directionAllowed(bool digitalToAnalog) const {
    const QRadioButton* other = directionChoice(!digitalToAnalog);
    // A direction is refused only when the other direction is checked and disabled, that is, held.
    // Other enabled, or not checked, allows it.
    return other->isEnabled() || !other->isChecked();
}

bool TaskPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only the direction buttons install this filter, and any change to their enabled state is
    // announced. The event itself always passes on.
    if (event->type() == QEvent::EnabledChange) Q_EMIT directionHoldChanged();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The exercise panel

void TaskPanel::setMemo(const QString& text) {
    Memo1->setPlainText(text);
}

void TaskPanel::setCheckShown(bool shown) {
    ADControleKnop->setVisible(shown);
}

void TaskPanel::setRunButtonsShown(bool shown) {
    ADKnop1->setVisible(shown);
    ADStopKnop->setVisible(shown);
}

void TaskPanel::setMorningAfternoon(const QString& text) {
    VoorMiddagNaMiddag->setText(text);
}

std::array<EventEdit*, 3> TaskPanel::entries() const {
    return {UurInvoerVeld, MinInvoerVeld, SecInvoerVeld};
}

EventEdit* TaskPanel::entry(int index) const {
    // Index 0 is the hour field, 1 the minute field and 2 the second field.
    return entries()[index];
}

QWidget* TaskPanel::memoArea() const {
    // This returns the viewport, the widget inside the memo that receives its mouse events.
    return Memo1->viewport();
}

void TaskPanel::layoutEntries(int style) {
    const EntryLayout& l = kEntryLayouts[style - 1];
    const std::array<QWidget*, 6> controls{UurInvoerVeld, labels_[0],    MinInvoerVeld,
                                           labels_[1],    SecInvoerVeld, labels_[2]};
    for (int i = 0; i < 6; ++i) {
        QWidget* w = controls[i];
        if (l.x[i] < 0) {
            w->hide();
            continue;
        }
        // Even indices are fields and stand on the field row; odd indices are labels and stand on
        // the label row.
        w->move(l.x[i], i % 2 == 0 ? kFieldY : kLabelY);
        w->show();
    }
    for (int i = 0; i < 3; ++i) labels_[i]->setText(QString::fromUtf16(l.labels[i]));
    // Only shown fields are emptied, and hidden ones keep their text.
    for (EventEdit* f : entries())
        if (!f->isHidden()) f->clear();
}

void TaskPanel::setEntriesTyped(bool typed) {
    for (EventEdit* f : entries()) {
        // Read-only first: switching it sets the line edit's own cursor.
        f->setReadOnly(!typed);
        // Fields that cannot be typed in show the forbidden cursor.
        f->setCursor(typed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
    }
    // Hints appear only while the fields can be typed in.
    setHint(UurInvoerVeld, typed ? kHourFieldHint : QString());
    setHint(MinInvoerVeld, typed ? kMinuteFieldHint : QString());
    setHint(SecInvoerVeld, typed ? kSecondFieldHint : QString());
}

void TaskPanel::paintEntries(const QColor& base, const QColor& text) {
    // The base is kept so that setEntryVerdict can tint over it, and clearing verdicts_ puts every
    // field back to no verdict.
    entryBase_ = base;
    verdicts_.fill(Verdict::None);
    for (EventEdit* f : entries()) {
        QPalette p = f->palette();
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::Text, text);
        // A disabled field, such as the seconds field when seconds are off, keeps the same base
        // colour.
        p.setColor(QPalette::Disabled, QPalette::Base, base);
        f->setPalette(p);
        showVerdictSign(f, Verdict::None);
        f->setAccessibleDescription(QString()); // a verdict goes with its colour
    }
}

void TaskPanel::setEntryLook(bool typed) {
    // Typed fields are white with black text, and fields the clock fills are blue with yellow
    // text.
    if (typed)
        paintEntries(colour::white, colour::black);
    else
        paintEntries(colour::blue, colour::yellow);
    for (EventEdit* f : entries()) {
        const QCursor cursor = f->cursor(); // chosen with the direction; setReadOnly resets it
        f->setReadOnly(!typed);
        f->setCursor(cursor);
        // Fields that cannot be typed in drop out of Tab order but still take focus on a click.
        f->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TaskPanel::setEntryVerdict(int index, Verdict verdict) {
    verdicts_[index] = verdict;
    EventEdit* f = entry(index);
    QPalette p = f->palette();
    // The tint comes from the verdict over entryBase_, so paintEntries must have run first.
    p.setColor(QPalette::Base, litColour(verdict, entryBase_));
    // The disabled base is copied, so a disabled field shows its verdict too.
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Base));
    f->setPalette(p);
    showVerdictSign(f, verdict);
    // The verdict is also given in words for assistive tools, matching its colour.
    f->setAccessibleDescription(verdictWord(verdict));
}

void TaskPanel::setEntryTexts(const std::array<int, 3>& values) {
    // All three fields are written, the hidden ones included.
    for (int i = 0; i < 3; ++i) entry(i)->setText(QString::number(values[i]));
}

std::array<QString, 3> TaskPanel::entryTexts() const {
    return {UurInvoerVeld->text(), MinInvoerVeld->text(), SecInvoerVeld->text()};
}

void TaskPanel::setEntryText(int index, const QString& text) {
    // A field that already shows the text is not set again.
    if (entry(index)->text() != text) entry(index)->setText(text);
}

void TaskPanel::clearEntries(bool onlyEnabled) {
    // With onlyEnabled set, the disabled seconds field keeps the "0" that setSecondsEntry gave it.
    for (EventEdit* f : entries())
        if (!onlyEnabled || f->isEnabled()) f->clear();
}

void TaskPanel::setSecondsEntry(bool on, bool clearWhenOn) {
    if (on) {
        if (clearWhenOn) SecInvoerVeld->clear();
        SecInvoerVeld->setEnabled(true);
    } else {
        // With seconds off, the field reads "0" and cannot be edited. With seconds on, it is
        // cleared only when clearWhenOn asks for it.
        SecInvoerVeld->setText(QStringLiteral("0"));
        SecInvoerVeld->setEnabled(false);
    }
}

void TaskPanel::focusChoiceOk() {
    KeuzePaneelOkKnop->setFocus(Qt::TabFocusReason);
}

QList<QWidget*> TaskPanel::keyboardOrder(QWidget* beforeEntries) const {
    // A null beforeEntries is left out, so the order then runs straight from the choice buttons to
    // the fields.
    QList<QWidget*> order;
    for (QRadioButton* r : timeSets_) order << r;
    for (QRadioButton* r : Notitie) order << r;
    order << KeuzePaneelTerugKnop << KeuzePaneelOkKnop;
    if (beforeEntries) order << beforeEntries;
    for (EventEdit* f : entries()) order << f;
    order << ADControleKnop << ADOkKnop << ADKnop1 << ADStopKnop;
    return order;
}

void TaskPanel::focusFirstEntry() {
    UurInvoerVeld->setFocus(Qt::OtherFocusReason);
}

bool TaskPanel::firstEntryUsable() const {
    // isVisible also needs the panel and the exercise page to be shown, not just the field itself.
    return UurInvoerVeld->isVisible() && UurInvoerVeld->isEnabled();
}

bool TaskPanel::holdsFocus() const {
    // With no focus widget, or with focus outside the exercise page, this returns false.
    QWidget* f = window()->focusWidget();
    return f && ADOefening->isAncestorOf(f);
}

void TaskPanel::enterInField(EventEdit* field) {
    // Enter moves the focus to the next usable field, otherwise to OK. In style 1 the hour field
    // goes straight to OK, and the seconds field always goes to OK, as does a minute field whose
    // seconds field is hidden or disabled.
    QWidget* next = ADOkKnop;
    if (field == UurInvoerVeld && !MinInvoerVeld->isHidden())
        next = MinInvoerVeld;
    else if (field == MinInvoerVeld && !SecInvoerVeld->isHidden() && SecInvoerVeld->isEnabled())
        next = SecInvoerVeld;
    next->setFocus(Qt::TabFocusReason);
}

} // namespace kloklezen
