#include "monkey.h"

#include "controls.h"
#include "keys.h"
#include "numbers.h"
#include "sheetwindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace monkey {

// ---------------------------------------------------------------------------------------------
// Invariants

namespace {

QString describe(const QWidget* w) {
    if (!w) return u"(none)"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

QList<QLabel*> labelsNamed(QWidget& window, const QString& name) {
    return window.findChildren<QLabel*>(name);
}

} // namespace

QString checkInvariants(QWidget& window, const Program& program, const Fakes& fakes) {
    // A settings field that is being typed in may hold anything; once left it holds a whole number.
    const QWidget* focus = window.focusWidget();
    for (const frame::SettingsField* field : window.findChildren<frame::SettingsField*>())
        if (field != focus && frame::IsNotInteger(field->text()))
            return u"settings field %1 holds \"%2\" while %3 has the focus"_s.arg(
                describe(field), field->text(), describe(focus));

    // Score labels: whole numbers, points not above the maximum except on the result screen.
    std::optional<int> earned, maximum;
    for (const QString& name : {u"Label6"_s, u"Label8"_s}) {
        for (const QLabel* label : labelsNamed(window, name)) {
            const auto value = frame::ParseInteger(label->text());
            if (!value) return u"score label %1 shows \"%2\""_s.arg(name, label->text());
            (name == u"Label6" ? earned : maximum) = *value;
        }
    }
    const QWidget* result = window.findChild<QWidget*>(u"Panel3"_s);
    const bool resultShown = result && result->isVisibleTo(&window);
    if (earned && maximum && *earned > *maximum && !resultShown)
        return u"the score shows %1 points of at most %2"_s.arg(*earned).arg(*maximum);

    // Marked rows: mark labels with a text, at most one per row.
    static const QRegularExpression markName(u"^Oef\\d+Kontrol$"_s);
    static const QRegularExpression answerName(u"^Oef\\d+Result$"_s);
    int marked = 0;
    for (const QLabel* mark : window.findChildren<QLabel*>(markName))
        marked += !mark->text().isEmpty();
    const qsizetype rows = window.findChildren<QLineEdit*>(answerName).size();
    if (marked > rows) return u"%1 rows marked of %2"_s.arg(marked).arg(rows);

    if (auto* sheet = qobject_cast<frame::SheetWindow*>(&window)) {
        int shown = 0, good = 0;
        for (int row = 1; row <= sheet->rowCount(); ++row) {
            const QString text = sheet->mark(row)->text();
            if (text.isEmpty()) continue;
            ++shown;
            if (text == u"GOED")
                ++good;
            else if (text != u"FOUT")
                return u"row %1 is marked \"%2\""_s.arg(row).arg(text);
        }
        if (shown != 0 && shown != sheet->rowCount())
            return u"%1 of the %2 rows are marked"_s.arg(shown).arg(sheet->rowCount());
        // A checked sheet counts its GOED rows on top of the banked points. A sheet replaced
        // without banking (closing the print dialog makes a new sheet) leaves the points as they
        // were: then at most one sheet's worth above the banked points.
        const frame::SeriesScore& s = sheet->score;
        if (shown != 0 && s.PointsEarned != s.PointsBanked + good)
            return u"%1 points earned with %2 banked and %3 rows marked GOED"_s.arg(s.PointsEarned)
                .arg(s.PointsBanked)
                .arg(good);
        if (s.PointsEarned < s.PointsBanked || s.PointsEarned > s.PointsBanked + sheet->rowCount())
            return u"%1 points earned with %2 banked"_s.arg(s.PointsEarned).arg(s.PointsBanked);

        // What is shown and enabled follows the state: VOLGENDE OEFENING only after a check;
        // the settings locked exactly while the countdown is shown; the result screen with the
        // exercises locked and CONTROLEER gone. (Relative to the window, which the print dialog
        // disables as a whole.)
        if (sheet->VolgendeOefening->isVisibleTo(sheet) && shown == 0)
            return u"VOLGENDE OEFENING is shown on a sheet that was not checked"_s;
        if (sheet->Instellingen->isEnabledTo(sheet) != sheet->timedRun->KlokVenster->isHidden())
            return u"the settings are %1 while the countdown is %2"_s.arg(
                sheet->Instellingen->isEnabledTo(sheet) ? u"enabled"_s : u"disabled"_s,
                sheet->timedRun->KlokVenster->isHidden() ? u"hidden"_s : u"shown"_s);
        if (sheet->timedRun->Panel3->isVisibleTo(sheet) &&
            (sheet->Panel1->isEnabledTo(sheet) || sheet->Kontroleer->isVisibleTo(sheet)))
            return u"the result screen is shown with the exercises still open"_s;
    }

    if (program.invariant) return program.invariant(window, fakes);
    return {};
}

QStringList extremeValues(int maxLength) {
    const int n = std::clamp(maxLength, 1, 10);
    QStringList values{QString(n, u'9'), u'-' + QString(n - 1, u'9'), u"0"_s, u"-1"_s, u"1"_s};
    for (QString& v : values) v.truncate(n); // what the field lets through
    // A field without a short length limit holds any 32-bit number: its limits too.
    for (const QString& limit : {u"2147483647"_s, u"-2147483648"_s})
        if (limit.size() <= maxLength) values.append(limit);
    values.removeDuplicates();
    return values;
}

// ---------------------------------------------------------------------------------------------
// The pupil

namespace {
// What the platform does between two events of a pupil: queued and posted events run.
void settleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void Pupil::mouse(QEvent::Type type, QWidget* w, QPoint pos, Qt::MouseButton button) {
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) buttons_ |= button;
    if (type == QEvent::MouseButtonRelease) buttons_ &= ~button;
    // The platform sends nothing to a widget that is gone or hidden (a click that closed its
    // window, say): the mouse is then over something else.
    if (!w || !w->isVisible()) return;
    timestamp_ += type == QEvent::MouseButtonRelease ? 1000 : 20; // no unintended double clicks
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons_,
                  Qt::NoModifier);
    e.setTimestamp(timestamp_);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w, &e);
}

void Pupil::press(QWidget* w, QPoint pos) {
    mouse(QEvent::MouseButtonPress, w, pos, Qt::LeftButton);
}

void Pupil::release(QWidget* w, QPoint pos) {
    mouse(QEvent::MouseButtonRelease, w, pos, Qt::LeftButton);
}

void Pupil::click(QWidget* w, QPoint pos, Qt::MouseButton button) {
    QPointer<QWidget> alive(w);
    mouse(QEvent::MouseButtonPress, w, pos, button);
    // The platform asks for the context menu when the right button goes down.
    if (button == Qt::RightButton && alive) contextMenu(alive, pos, QContextMenuEvent::Mouse);
    mouse(QEvent::MouseButtonRelease, alive, pos, button);
}

void Pupil::contextMenu(QWidget* w, QPoint pos, QContextMenuEvent::Reason reason) {
    if (!w || !w->isVisible()) return;
    QContextMenuEvent e(reason, pos, w->mapToGlobal(pos), Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(w, &e);
}

void Pupil::click(QWidget* w) {
    click(w, w->rect().center());
}

void Pupil::doubleClick(QWidget* w, QPoint pos) {
    // As the platform sends it: press, release, then the second press as a double click, to
    // whatever is under the mouse by then.
    const QPoint global = w->mapToGlobal(pos);
    QPointer<QWidget> alive(w);
    press(w, pos);
    release(alive, pos);
    settleEvents();
    if (!alive || !alive->isVisible()) {
        alive = QApplication::widgetAt(global);
        if (alive) pos = alive->mapFromGlobal(global);
    }
    mouse(QEvent::MouseButtonDblClick, alive, pos, Qt::LeftButton);
    release(alive, pos);
}

void Pupil::move(QWidget* w, QPoint pos) {
    mouse(QEvent::MouseMove, w, pos, Qt::NoButton);
}

QWidget* Pupil::keyTarget() {
    // Keys go to the focus widget of the active window; a hidden window gets none.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    return target && target->window()->isVisible() ? target : nullptr;
}

QWidget* Pupil::focusOf(QWidget* window) {
    if (!window) return keyTarget();
    return window->focusWidget() ? window->focusWidget() : window;
}

void Pupil::keyPress(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods, bool repeat,
                     QWidget* window) {
    QWidget* target = focusOf(window);
    if (!target) return;
    QKeyEvent e(QEvent::KeyPress, key, mods, text, repeat);
    QSpontaneKeyEvent::setSpontaneous(&e);
    if (qt_sendShortcutOverrideEvent(target, e.timestamp(), key, mods, text, repeat)) return;
    QApplication::instance()->notify(target, &e);
}

void Pupil::keyRelease(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods,
                       QWidget* window) {
    QWidget* target = focusOf(window);
    if (!target) return;
    QKeyEvent e(QEvent::KeyRelease, key, mods, text);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(target, &e);
}

void Pupil::key(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
    keyPress(key, text, mods, false);
    keyRelease(key, text, mods);
}

Qt::Key Pupil::keyOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return Qt::Key(Qt::Key_0 + (u - u'0'));
    if (u >= u'a' && u <= u'z') return Qt::Key(Qt::Key_A + (u - u'a'));
    if (u >= u'A' && u <= u'Z') return Qt::Key(Qt::Key_A + (u - u'A'));
    switch (u) {
    case u'-':
        return Qt::Key_Minus;
    case u'+':
        return Qt::Key_Plus;
    case u',':
        return Qt::Key_Comma;
    case u'.':
        return Qt::Key_Period;
    case u' ':
        return Qt::Key_Space;
    default:
        return Qt::Key_unknown;
    }
}

void Pupil::type(const QString& text) {
    for (const QChar c : text) {
        key(keyOf(c), QString(c));
        settleEvents(); // typed by hand: the program keeps up
    }
}

// ---------------------------------------------------------------------------------------------
// Watchdog and crash report

namespace {

// The step being run, kept in a fixed buffer so that a crash handler can write it.
char currentStep[1024] = "(no step yet)";

void setCurrentStep(const QString& step) {
    const QByteArray bytes = step.toUtf8();
    const size_t n = std::min<size_t>(size_t(bytes.size()), sizeof currentStep - 2);
    std::memcpy(currentStep, bytes.constData(), n);
    currentStep[n] = '\n';
    currentStep[n + 1] = '\0';
}

void writeCurrentStep() {
    static const char prefix[] = "\nmonkey: the process ended during ";
    (void)!::write(2, prefix, sizeof prefix - 1);
    (void)!::write(2, currentStep, std::strlen(currentStep));
}

void onFatalSignal(int sig) {
    writeCurrentStep();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

Watchdog& Watchdog::instance() {
    static Watchdog dog;
    return dog;
}

Watchdog::Watchdog() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers report faults themselves, with the stack; they name the step on the way out.
    __sanitizer_set_death_callback(writeCurrentStep);
    std::signal(SIGABRT, onFatalSignal);
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onFatalSignal);
#endif
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::arm(const QString& step, int seconds) {
    std::lock_guard lock(mutex_);
    setCurrentStep(step);
    armed_ = true;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    wake_.notify_all();
}

void Watchdog::disarm() {
    std::lock_guard lock(mutex_);
    armed_ = false;
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!armed_) {
            wake_.wait(lock);
            continue;
        }
        if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ && !stop_ &&
            std::chrono::steady_clock::now() >= deadline_) {
            static const char hang[] = "\nmonkey: a step did not finish in time (a hang)";
            (void)!::write(2, hang, sizeof hang - 1);
            writeCurrentStep();
            std::abort();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The run

namespace {

constexpr int kStepSeconds = 60; // far more than any event takes, even under the sanitizers
constexpr int kLogLength = 40;   // events shown before a failure

// Texts that are numbers, nearly numbers, or the edges of the 32-bit range.
const char16_t* const kTexts[] = {
    u"2147483647", u"2147483648", u"-2147483648", u"-2147483649", u"99999999999", u"00000",
    u"+5",         u" 7 ",        u"1e5",         u"1E-3",        u"1,5",         u".5",
    u"-0",         u"0,000001",   u"3.333",       u"-",           u"--1",         u"1-",
    u",",          u"12,34,5",    u"1 000",       u"0x1F",
};

// Warnings that Qt writes during a run: each one is a fault of the program (a call on a null
// object, a connection that cannot be made, a painter on nothing, ...).
QStringList* runWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform says so when a popup menu asks it for what it cannot do (raise a
    // window, grab the keyboard): a note about the test platform, not a fault of the program.
    const bool platformNote = message.startsWith(u"This plugin does not support"_s);
    if (runWarnings && (type == QtWarningMsg || type == QtCriticalMsg) && !platformNote)
        runWarnings->append(message);
    if (previousHandler) previousHandler(type, context, message);
}

class Run {
public:
    Run(const Program& program, std::uint32_t seed, int events, bool verbose)
        : program_(program), seed_(seed), events_(events), verbose_(verbose), engine_(seed),
          fakes_(seed) {}
    RunResult go();
    void savePicture(const QString& moment) const;

private:
    // Random choices.
    int draw(int n) { return frame::scaledDraw(engine_(), n); }
    bool chance(int percent) { return draw(100) < percent; }
    QChar drawChar();
    QString drawNumberText();

    // The windows of the run.
    void makeWindow();
    QList<QWidget*> roots() const;
    bool ours(const QWidget* w) const;
    QWidget* drawRoot();
    // A control of the root, a point in it, and the widget that is really under that point.
    bool drawTarget(QWidget*& receiver, QPoint& local, QString& what);
    // A drawn control to act on, with `action` and the control noted; `nothing` noted where
    // there is none.
    struct Aim {
        QWidget* receiver = nullptr;
        QPoint local;
        QString what;
    };
    std::optional<Aim> aimNoted(const QString& action, const QString& nothing);
    QList<QWidget*> controls(QWidget* root) const; // visible and not covered
    QWidget* drawControl(QWidget* root);
    bool aim(QWidget* root, QWidget* chosen, QWidget*& receiver, QPoint& local, QString& what);
    void activate(QWidget* root);

    // The kinds of event, each with its name, how often it is drawn among the others, and what
    // it does. The table's order and weights decide what a seed runs: changing them changes
    // every run.
    struct Event {
        const char16_t* name;
        int weight;
        void (Run::*act)();
    };
    static const Event kEvents[];
    const Event& drawEvent();
    // Names the event for the watchdog until it notes what it does.
    void begin(const Event& event);

    void click();
    void doubleClick();
    void rightClick();
    void middleClick();
    void clickWith(Qt::MouseButton button, const QString& name);
    void menuKey();
    void hold();
    void move();
    void fillIn();
    void typeChar();
    void typeText();
    void typeAnswer();
    void enter();
    void escape();
    void tab();
    void backtab();
    void backspace();
    void pressKey(const QString& what, Qt::Key key, const QString& text,
                  Qt::KeyboardModifiers mods = {});
    void editKey();
    void holdKey();
    void actionKey();
    void tickClock();
    void jumpClock();
    void waitRealTime();
    void otherWindow();
    void closeWindow();

    void note(const QString& what);
    void settle();
    void tick(qint64 ms);
    void closeBlockingDialog();
    // A context menu that opens during this step is answered at once: one of its enabled
    // commands is chosen, or it is closed.
    void answerContextMenu();
    void count(); // which states the window is in, for the summary

    const Program& program_;
    std::uint32_t seed_;
    int events_;
    bool verbose_;
    std::mt19937 engine_;
    Fakes fakes_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<QWidget> elsewhere_; // another application's window
    Pupil pupil_;
    QStringList log_;
    int index_ = 0;
    QString stepText_;
    RunResult result_;
    QElapsedTimer busy_;
    QMap<QString, int> reached_; // events after which the window was in each of these states
};

const Run::Event Run::kEvents[] = {
    {u"click", 250, &Run::click},
    {u"double click", 40, &Run::doubleClick},
    {u"hold", 50, &Run::hold},
    {u"move", 100, &Run::move},
    {u"fill in", 60, &Run::fillIn},
    {u"type a character", 210, &Run::typeChar},
    {u"type a text", 50, &Run::typeText},
    {u"type the answer", 40, &Run::typeAnswer},
    {u"Enter", 70, &Run::enter},
    {u"Escape", 30, &Run::escape},
    {u"Tab", 30, &Run::tab},
    {u"Shift+Tab", 10, &Run::backtab},
    {u"Backspace", 40, &Run::backspace},
    {u"editing key", 20, &Run::editKey},
    {u"held key", 15, &Run::holdKey},
    {u"tick", 70, &Run::tickClock},
    {u"clock jump", 15, &Run::jumpClock},
    {u"wait", 5, &Run::waitRealTime},
    {u"other window", 4, &Run::otherWindow},
    {u"close", 1, &Run::closeWindow},
    {u"right click", 30, &Run::rightClick},
    {u"middle click", 15, &Run::middleClick},
    {u"menu key", 10, &Run::menuKey},
    {u"action key", 40, &Run::actionKey},
};

const Run::Event& Run::drawEvent() {
    int total = 0;
    for (const Event& e : kEvents) total += e.weight;
    int pick = draw(total);
    for (const Event& e : kEvents) {
        if (pick < e.weight) return e;
        pick -= e.weight;
    }
    return kEvents[0];
}

void Run::begin(const Event& event) {
    stepText_ = u"%1 seed %2 event %3: %4, drawn and not yet noted"_s.arg(program_.name)
                    .arg(seed_)
                    .arg(index_)
                    .arg(QString::fromUtf16(event.name));
    Watchdog::instance().arm(stepText_, kStepSeconds);
}

QChar Run::drawChar() {
    const int group = draw(100);
    if (group < 50) return QChar(u'0' + draw(10));
    if (group < 58) return u'-';
    if (group < 62) return u'+';
    if (group < 68) return u',';
    if (group < 73) return u'.';
    if (group < 79) return u' ';
    if (group < 91) {
        static const char16_t letters[] = u"aeEkoxzQ";
        return letters[draw(8)];
    }
    static const char16_t others[] = u"éë€中";
    return others[draw(4)];
}

QString Run::drawNumberText() {
    if (chance(40)) return QString::fromUtf16(kTexts[draw(std::size(kTexts))]);
    QString text;
    if (chance(25)) text += u'-';
    const int digits = 1 + draw(7);
    for (int i = 0; i < digits; ++i) text += QChar(u'0' + draw(10));
    if (chance(25)) {
        text += chance(50) ? u',' : u'.';
        for (int i = 0, n = 1 + draw(4); i < n; ++i) text += QChar(u'0' + draw(10));
    }
    return text;
}

bool Run::ours(const QWidget* w) const {
    // Every window of the process belongs to the program, except the other program's window and
    // the platform's tooltips and popups.
    const QWidget* top = w ? w->window() : nullptr;
    if (!top || top == elsewhere_.get()) return false;
    const Qt::WindowType type = top->windowType();
    return type != Qt::ToolTip && type != Qt::Popup;
}

QList<QWidget*> Run::roots() const {
    QList<QWidget*> list;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && ours(modal)) return {modal};
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->isWindow() && ours(top)) list.append(top);
    // A stable order for a repeatable run (the application keeps its windows unordered).
    std::sort(list.begin(), list.end(), [](QWidget* a, QWidget* b) {
        const auto key = [](QWidget* w) {
            return w->objectName() + u'/' + QString::fromLatin1(w->metaObject()->className());
        };
        return key(a) < key(b);
    });
    return list;
}

QWidget* Run::drawRoot() {
    const QList<QWidget*> list = roots();
    if (list.isEmpty()) return nullptr;
    QWidget* active = QApplication::activeWindow();
    if (list.contains(active) && chance(80)) return active;
    return list[draw(int(list.size()))];
}

void Run::activate(QWidget* root) {
    // A click on a disabled window does not make it active.
    if (QApplication::activeWindow() == root || !root->isEnabled()) return;
    root->activateWindow();
    QCoreApplication::processEvents();
}

// Whether a click at the centre of the control reaches it (it is not under another widget).
static bool reachable(QWidget* root, QWidget* c) {
    const QWidget* hit = root->childAt(c->mapTo(root, c->rect().center()));
    return hit == c || (hit && c->isAncestorOf(hit)) || (!hit && c == root);
}

// A holder that one of its widgets covers whole (two panels in one place, one shown at a time) is
// reached only through what it holds: drawn once, not twice.
static bool heldWhole(const QWidget* c) {
    if (qobject_cast<const QAbstractScrollArea*>(c)) return false; // its viewport is itself
    for (const QObject* o : c->children())
        if (const auto* w = qobject_cast<const QWidget*>(o);
            w && w->isVisible() && w->geometry().contains(c->rect()))
            return true;
    return false;
}

QList<QWidget*> Run::controls(QWidget* root) const {
    QList<QWidget*> list{root};
    for (QWidget* c : root->findChildren<QWidget*>())
        if (c->isVisible() && c->window() == root && c->width() > 0 && c->height() > 0 &&
            reachable(root, c) && !heldWhole(c))
            list.append(c);
    return list;
}

QWidget* Run::drawControl(QWidget* root) {
    // Buttons and edits weigh more than labels and panels; everything visible can be clicked.
    const QList<QWidget*> candidates = controls(root);
    QList<int> weights;
    int total = 0;
    for (QWidget* c : candidates) {
        const QString cls = QString::fromLatin1(c->metaObject()->className());
        int weight = 1;
        if (qobject_cast<QAbstractButton*>(c))
            weight = 8;
        else if (qobject_cast<QLineEdit*>(c))
            weight = 6;
        else if (cls != u"QLabel" && cls != u"QFrame" && cls != u"QWidget" && cls != u"QGroupBox")
            weight = 4;
        weights.append(weight);
        total += weight;
    }
    int pick = draw(total);
    int i = 0;
    while (pick >= weights[i]) pick -= weights[i++];
    return candidates[i];
}

bool Run::aim(QWidget* root, QWidget* chosen, QWidget*& receiver, QPoint& local, QString& what) {
    const QPoint inChosen(draw(chosen->width()), draw(chosen->height()));
    const QPoint inRoot = chosen->mapTo(root, inChosen);
    receiver = root->childAt(inRoot);
    if (!receiver) receiver = root;
    local = receiver->mapFrom(root, inRoot);
    what = u"%1 (%2,%3 in %4)"_s.arg(describe(receiver))
               .arg(local.x())
               .arg(local.y())
               .arg(describe(root));
    activate(root);
    return true;
}

bool Run::drawTarget(QWidget*& receiver, QPoint& local, QString& what) {
    QWidget* root = drawRoot();
    if (!root) return false;
    return aim(root, drawControl(root), receiver, local, what);
}

void Run::note(const QString& what) {
    stepText_ = u"%1 seed %2 event %3: %4"_s.arg(program_.name).arg(seed_).arg(index_).arg(what);
    Watchdog::instance().arm(stepText_, kStepSeconds);
    log_.append(u"#%1 %2"_s.arg(index_).arg(what));
    result_.trace = result_.trace * 31 + qHash(log_.last());
    if (log_.size() > kLogLength) log_.removeFirst();
    if (verbose_) std::fprintf(stderr, "%s\n", qPrintable(stepText_));
}

void Run::settle() {
    settleEvents();
}

void Run::tick(qint64 ms) {
    fakes_.clock.advanceMs(ms);
    // The platform's timers fire now for every running timer of the window.
    QList<QTimer*> running;
    for (QTimer* t : window_->findChildren<QTimer*>())
        if (t->isActive()) running.append(t);
    for (const QPointer<QTimer> t : running)
        if (t && t->isActive()) QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
}

void Run::answerContextMenu() {
    const int choice = draw(100);
    QTimer::singleShot(0, window_.get(), [this, choice] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QList<QAction*> commands;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->isSeparator() && !a->menu()) commands.append(a);
        if (commands.isEmpty() || choice < 40) {
            log_.append(u"   (context menu closed)"_s);
            menu->close();
            return;
        }
        QAction* chosen = commands.at(choice % commands.size());
        log_.append(u"   (context menu: %1)"_s.arg(chosen->text().remove(u'&')));
        menu->close();
        chosen->trigger();
    });
}

// A modal dialog that runs its own event loop would stop the run; the safety net closes it.
void Run::closeBlockingDialog() {
    if (!busy_.isValid() || busy_.elapsed() < 1000) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    ++result_.blockingDialogs;
    log_.append(u"   (a modal %1 blocked the run and was closed)"_s.arg(describe(modal)));
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    busy_.restart();
}

void Run::count() {
    QWidget& w = *window_;
    const auto shown = [&w](const QString& name) {
        const QWidget* c = w.findChild<QWidget*>(name);
        return c && c->isVisible();
    };
    const auto reach = [this](const QString& state, bool now) {
        if (now) ++reached_[state];
    };
    reach(u"settings field focused"_s,
          qobject_cast<frame::SettingsField*>(w.focusWidget()) != nullptr);
    reach(u"info panel"_s, shown(u"Info"_s));
    reach(u"countdown"_s, shown(u"KlokVenster"_s) || shown(u"TimerVenster"_s));
    reach(u"result screen"_s, shown(u"Panel3"_s));
    const QList<QWidget*> windows = roots();
    reach(u"another window"_s, windows.size() > 1 || (windows.size() == 1 && windows[0] != &w));
    const QLabel* points = w.findChild<QLabel*>(u"Label6"_s);
    reach(u"points earned"_s, points && points->text().toInt() > 0);
    static const QRegularExpression good(u"^Oef\\d+Kontrol$"_s);
    bool marked = false;
    for (const QLabel* mark : w.findChildren<QLabel*>(good)) marked |= mark->text() == u"GOED";
    reach(u"row marked GOED"_s, marked);
}

void Run::makeWindow() {
    window_.reset();
    settle();
    window_ = program_.make(fakes_);
    window_->show();
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_.get(), 2000);
    settle();
    ++result_.windowsMade;
}

// The events of a pupil, one function each. Every event notes what it does before doing it, so
// that the trace, the log and the watchdog name it.

std::optional<Run::Aim> Run::aimNoted(const QString& action, const QString& nothing) {
    Aim aim;
    if (!drawTarget(aim.receiver, aim.local, aim.what)) {
        note(nothing);
        return std::nullopt;
    }
    note(action + u' ' + aim.what);
    return aim;
}

void Run::click() {
    if (const auto aim = aimNoted(u"click"_s, u"nothing to click"_s))
        pupil_.click(aim->receiver, aim->local);
}

void Run::doubleClick() {
    if (const auto aim = aimNoted(u"double click"_s, u"nothing to click"_s))
        pupil_.doubleClick(aim->receiver, aim->local);
}

void Run::clickWith(Qt::MouseButton button, const QString& name) {
    const auto aim = aimNoted(name, u"nothing to click"_s);
    if (!aim) return;
    answerContextMenu();
    pupil_.click(aim->receiver, aim->local, button);
}

void Run::rightClick() {
    clickWith(Qt::RightButton, u"right click"_s);
}

void Run::middleClick() {
    clickWith(Qt::MiddleButton, u"middle click"_s);
}

void Run::menuKey() {
    QWidget* target = Pupil::keyTarget();
    if (!target) return note(u"menu key with no window active"_s);
    note(u"menu key in "_s + describe(target));
    answerContextMenu();
    pupil_.contextMenu(target, target->rect().center(), QContextMenuEvent::Keyboard);
}

void Run::hold() {
    const auto aim = aimNoted(u"press and hold"_s, u"nothing to press"_s);
    if (!aim) return;
    const QPoint local = aim->local;
    QPointer<QWidget> held(aim->receiver);
    pupil_.press(aim->receiver, local);
    // While the button is held: the clock runs, keys are typed, the mouse moves (the widget
    // pressed keeps the mouse, as the platform does).
    for (int i = 0, n = draw(4); i < n && held; ++i) {
        settle();
        switch (draw(3)) {
        case 0: {
            const qint64 ms = chance(80) ? 1 + draw(1500) : 60'000LL * (1 + draw(20));
            note(u"  (held) tick +%1 ms"_s.arg(ms));
            tick(ms);
            break;
        }
        case 1: {
            const QChar c = drawChar();
            note(u"  (held) type '%1'"_s.arg(c));
            pupil_.type(QString(c));
            break;
        }
        default: {
            const QPoint to = local + QPoint(draw(81) - 40, draw(81) - 40);
            note(u"  (held) move to %1,%2"_s.arg(to.x()).arg(to.y()));
            pupil_.move(held, to);
        }
        }
    }
    const QPoint at = chance(70) ? local : local + QPoint(held ? held->width() + 5 : 0, 0);
    note(u"  release at %1,%2"_s.arg(at.x()).arg(at.y()));
    if (held)
        pupil_.release(held, at);
    else
        pupil_.release(window_.get(), QPoint(-1, -1)); // the mouse is let go all the same
}

void Run::move() {
    if (const auto aim = aimNoted(u"move over"_s, u"nothing to move over"_s))
        pupil_.move(aim->receiver, aim->local);
}

// Click into an edit, type a number or the answer, and leave it one way or another.
void Run::fillIn() {
    QWidget* root = drawRoot();
    QList<QWidget*> edits;
    if (root)
        for (QWidget* c : controls(root))
            if (qobject_cast<QLineEdit*>(c)) edits.append(c);
    if (edits.isEmpty()) return note(u"no edit to fill in"_s);
    QWidget* receiver = nullptr;
    QPoint local;
    QString what;
    aim(root, edits[draw(int(edits.size()))], receiver, local, what);
    note(u"fill in: click "_s + what);
    pupil_.click(receiver, local);
    settle();
    QWidget* focus = Pupil::keyTarget();
    QString text = chance(50) && program_.answer && focus && ours(focus)
                       ? program_.answer(*window_, focus)
                       : QString();
    if (text.isEmpty()) text = drawNumberText();
    note(u"  type \"%1\" into %2"_s.arg(text, describe(focus)));
    pupil_.type(text);
    settle();
    const int how = draw(100);
    if (how < 40) {
        note(u"  Enter"_s);
        pupil_.key(Qt::Key_Return, u"\r"_s);
    } else if (how < 60) {
        note(u"  Tab"_s);
        pupil_.key(Qt::Key_Tab, u"\t"_s);
    } else if (how < 85 && drawTarget(receiver, local, what)) {
        note(u"  click "_s + what);
        pupil_.click(receiver, local);
    }
}

void Run::typeChar() {
    const QChar c = drawChar();
    note(u"type '%1' into %2"_s.arg(c).arg(describe(Pupil::keyTarget())));
    pupil_.type(QString(c));
}

void Run::typeText() {
    const QString text = drawNumberText();
    note(u"type \"%1\" into %2"_s.arg(text, describe(Pupil::keyTarget())));
    pupil_.type(text);
}

void Run::typeAnswer() {
    QWidget* focus = Pupil::keyTarget();
    QString text =
        program_.answer && focus && ours(focus) ? program_.answer(*window_, focus) : QString();
    if (text.isEmpty()) text = QString::number(draw(100));
    if (chance(20)) text.replace(u',', u'.');
    note(u"type the answer \"%1\" into %2"_s.arg(text, describe(focus)));
    pupil_.type(text);
}

void Run::enter() {
    const bool keypad = chance(15);
    note(u"%1 in %2"_s.arg(keypad ? u"keypad Enter"_s : u"Enter"_s, describe(Pupil::keyTarget())));
    pupil_.key(keypad ? Qt::Key_Enter : Qt::Key_Return, u"\r"_s,
               keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

void Run::pressKey(const QString& what, Qt::Key key, const QString& text,
                   Qt::KeyboardModifiers mods) {
    note(what + describe(Pupil::keyTarget()));
    pupil_.key(key, text, mods);
}

void Run::escape() {
    pressKey(u"Escape in "_s, Qt::Key_Escape, u"\x1b"_s);
}

void Run::tab() {
    pressKey(u"Tab from "_s, Qt::Key_Tab, u"\t"_s);
}

void Run::backtab() {
    pressKey(u"Shift+Tab from "_s, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
}

void Run::backspace() {
    pressKey(u"Backspace in "_s, Qt::Key_Backspace, u"\b"_s);
}

// Moving in the text, and the editing commands: select all, undo, redo, copy, cut and paste (of a
// number, nearly a number, or anything).
void Run::editKey() {
    struct Edit {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char16_t* text;
    };
    static const Edit edits[] = {
        {Qt::Key_Left, {}, u""},
        {Qt::Key_Right, {}, u""},
        {Qt::Key_Home, {}, u""},
        {Qt::Key_End, {}, u""},
        {Qt::Key_Delete, {}, u"\x7f"},
        {Qt::Key_A, Qt::ControlModifier, u"\x01"},
        {Qt::Key_Z, Qt::ControlModifier, u"\x1a"},
        {Qt::Key_Y, Qt::ControlModifier, u"\x19"},
        {Qt::Key_C, Qt::ControlModifier, u"\x03"},
        {Qt::Key_X, Qt::ControlModifier, u"\x18"},
        {Qt::Key_V, Qt::ControlModifier, u"\x16"},
    };
    const Edit& e = edits[draw(int(std::size(edits)))];
    QString what = QKeySequence(e.key | e.mods).toString();
    if (e.key == Qt::Key_V && chance(70)) {
        const QString copied = chance(70) ? drawNumberText() : u"12 abc\n3 中"_s;
        QGuiApplication::clipboard()->setText(copied);
        what += u" with \"%1\" copied"_s.arg(copied);
    }
    note(u"key %1 in %2"_s.arg(what, describe(Pupil::keyTarget())));
    pupil_.key(e.key, QString::fromUtf16(e.text), e.mods);
}

// The keys every program adds for its buttons and pictures, F6 between the parts of the window,
// what moves and acts inside a part, and the keys of the clock; now and then the check key held
// down, repeating, and let go. The stop key closes the window, as rarely as a close does.
void Run::actionKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char16_t* text;
    };
    static const Key keys[] = {
        {frame::keyFor(frame::KeyAction::Info), {}, u""},
        {frame::keyFor(frame::KeyAction::Check), {}, u""},
        {frame::keyFor(frame::KeyAction::Next), {}, u""},
        {frame::keyFor(frame::KeyAction::Start), {}, u""},
        {frame::keyFor(frame::KeyAction::Reset), {}, u""},
        {frame::keyFor(frame::KeyAction::Print), {}, u""},
        {frame::kPartKey, {}, u""},
        {frame::kPartKey, Qt::ShiftModifier, u""},
        {Qt::Key_Space, {}, u" "},
        {Qt::Key_Up, {}, u""},
        {Qt::Key_Down, {}, u""},
        {Qt::Key_PageUp, {}, u""},
        {Qt::Key_PageDown, {}, u""},
        {Qt::Key_U, {}, u"u"},
        {Qt::Key_M, {}, u"m"},
        {Qt::Key_S, {}, u"s"},
    };
    if (chance(1)) {
        pressKey(u"key Stop in "_s, frame::keyFor(frame::KeyAction::Stop), QString());
        return;
    }
    if (chance(10)) {
        const Qt::Key check = frame::keyFor(frame::KeyAction::Check);
        const int repeats = 1 + draw(10);
        note(u"hold the check key for %1 repeats in %2"_s.arg(repeats).arg(
            describe(Pupil::keyTarget())));
        for (int i = 0; i < repeats; ++i) {
            pupil_.keyPress(check, QString(), {}, i > 0);
            settle();
        }
        pupil_.keyRelease(check, QString(), {});
        return;
    }
    const Key& k = keys[draw(int(std::size(keys)))];
    pressKey(u"key %1 in "_s.arg(QKeySequence(k.key | k.mods).toString()), k.key,
             QString::fromUtf16(k.text), k.mods);
}

// A key held down: the platform repeats it until it is let go.
void Run::holdKey() {
    static const Qt::Key keys[] = {Qt::Key_5,      Qt::Key_Minus,  Qt::Key_Backspace,
                                   Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};
    static const char16_t* texts[] = {u"5", u"-", u"\b", u"\r", u"\x1b", u"\t"};
    static const char16_t* names[] = {u"5", u"-", u"Backspace", u"Enter", u"Escape", u"Tab"};
    const int which = draw(6);
    const int repeats = 2 + draw(30);
    note(u"hold %1 for %2 repeats in %3"_s.arg(QString::fromUtf16(names[which]))
             .arg(repeats)
             .arg(describe(Pupil::keyTarget())));
    const QString text = QString::fromUtf16(texts[which]);
    if (chance(50)) {
        note(u"  (the program keeps up with the repeats)"_s);
        for (int i = 0; i < repeats; ++i) {
            pupil_.keyPress(keys[which], text, {}, i > 0);
            settle();
        }
        pupil_.keyRelease(keys[which], text, {});
    } else {
        // The program is busy: the repeats queue up for the window that had the focus when they
        // were made, and arrive one after the other at its focus widget, also when the first one
        // has closed that window.
        note(u"  (the repeats queue up)"_s);
        QWidget* target = Pupil::keyTarget();
        const QPointer<QWidget> to = target ? target->window() : nullptr;
        for (int i = 0; i < repeats && to; ++i) pupil_.keyPress(keys[which], text, {}, i > 0, to);
        if (to) pupil_.keyRelease(keys[which], text, {}, to);
    }
}

void Run::tickClock() {
    const qint64 ms = 1 + draw(1500);
    note(u"tick +%1 ms"_s.arg(ms));
    tick(ms);
}

// Past a time-out of whole minutes, just before or just after it.
void Run::jumpClock() {
    const qint64 ms = 60'000LL * (1 + draw(30)) + draw(5) - 2;
    note(u"clock jumps +%1 ms"_s.arg(ms));
    tick(ms);
}

void Run::waitRealTime() {
    const int ms = 1 + draw(25);
    note(u"wait %1 ms of real time"_s.arg(ms));
    QTest::qWait(ms);
}

void Run::otherWindow() {
    if (QApplication::activeWindow() == elsewhere_.get()) {
        note(u"back to the program's window"_s);
        const QList<QWidget*> list = roots();
        if (!list.isEmpty()) activate(list.last());
    } else {
        note(u"another program's window becomes active"_s);
        elsewhere_->show();
        activate(elsewhere_.get());
    }
}

// The window's close box, or the keyboard's close command, on the active window.
void Run::closeWindow() {
    QWidget* active = QApplication::activeWindow();
    QWidget* target = active && ours(active) ? active : window_.get();
    if (!target->isEnabled()) return note(u"a disabled window cannot be closed"_s);
    note(u"close %1 from its title bar"_s.arg(describe(target)));
    target->close();
}

// With MONKEY_PICTURES=<folder>, the window as drawn is kept as <row>-<seed>-<moment>.png: two
// builds that should draw the same can then be compared picture by picture.
void Run::savePicture(const QString& moment) const {
    const QString folder = qEnvironmentVariable("MONKEY_PICTURES");
    if (folder.isEmpty() || !window_ || !window_->isVisible()) return;
    QDir().mkpath(folder);
    window_->grab().save(
        QDir(folder).filePath(u"%1-%2-%3.png"_s.arg(program_.name).arg(seed_).arg(moment)));
}

RunResult Run::go() {
    elsewhere_ = std::make_unique<QWidget>();
    elsewhere_->setObjectName(u"Elsewhere"_s);
    elsewhere_->setGeometry(0, 0, 120, 80);
    QTimer guard;
    guard.setInterval(250);
    QObject::connect(&guard, &QTimer::timeout, [this] { closeBlockingDialog(); });
    guard.start();

    QStringList warnings;
    runWarnings = &warnings;
    previousHandler = qInstallMessageHandler(collectWarnings);
    const auto check = [&] {
        if (!warnings.isEmpty()) return u"Qt warned: "_s + warnings.join(u" / "_s);
        return checkInvariants(*window_, program_, fakes_);
    };

    // Nothing carried over from an earlier run in this process: a seed replays alone as it ran.
    QGuiApplication::clipboard()->clear();

    note(u"open the window"_s);
    makeWindow();
    savePicture(u"open"_s);
    QString broken = check();
    for (index_ = 1; index_ <= events_ && broken.isEmpty(); ++index_) {
        busy_.start();
        const Event& event = drawEvent();
        begin(event);
        (this->*event.act)();
        settle();
        busy_.invalidate();
        broken = check();
        count();
        if (broken.isEmpty() && !window_->isVisible()) {
            note(u"the window was closed: open it again"_s);
            makeWindow();
            broken = check();
        }
    }
    Watchdog::instance().disarm();
    savePicture(u"end"_s);
    qInstallMessageHandler(previousHandler);
    runWarnings = nullptr;
    result_.events = index_ - 1;
    if (!broken.isEmpty()) {
        result_.passed = false;
        result_.failedAt = index_ - 1;
        result_.message = u"%1, seed %2, after event %3: %4\nThe events before it:\n  %5\n"
                          "Replay: QT_QPA_PLATFORM=offscreen MONKEY_PROGRAM=%1 MONKEY_SEED=%2 "
                          "MONKEY_EVENTS=%3 MONKEY_VERBOSE=1 <build>/monkey/monkey_tests "
                          "randomEventsKeepEveryInvariant"_s.arg(program_.name)
                              .arg(seed_)
                              .arg(result_.failedAt)
                              .arg(broken, log_.join(u"\n  "_s));
    }
    result_.summary =
        u"%1 seed %2: %3 events, window made %4 times, %5 printer dialogs, %6 programs started"_s
            .arg(program_.name)
            .arg(seed_)
            .arg(result_.events)
            .arg(result_.windowsMade)
            .arg(fakes_.printer.dialogs)
            .arg(fakes_.starter.started.size());
    QStringList states;
    for (auto it = reached_.cbegin(); it != reached_.cend(); ++it)
        states << u"%1 %2"_s.arg(it.key()).arg(it.value());
    result_.summary += u"; events in each state: "_s + states.join(u", "_s) +
                       u"; trace %1"_s.arg(result_.trace, 16, 16, QChar(u'0'));
    window_.reset();
    elsewhere_.reset();
    settle();
    return result_;
}

} // namespace

RunResult run(const Program& program, std::uint32_t seed, int events, bool verbose) {
    Run r(program, seed, events, verbose);
    return r.go();
}

Replay Replay::fromEnvironment(QList<std::uint32_t> defaultSeeds, int defaultEvents) {
    Replay r;
    r.program = qEnvironmentVariable("MONKEY_PROGRAM");
    bool ok = false;
    const uint seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&ok);
    r.seeds = ok ? QList<std::uint32_t>{seed} : defaultSeeds;
    const int events = qEnvironmentVariableIntValue("MONKEY_EVENTS", &ok);
    r.events = ok && events > 0 ? events : defaultEvents;
    r.verbose = qEnvironmentVariableIntValue("MONKEY_VERBOSE") != 0;
    return r;
}

} // namespace monkey
