#include "commandline.h"

#include "adaptivewindow.h"
#include "checkboxes.h"
#include "controls.h"
#include "look.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtMath>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace frame {

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

QString withNewline(const QString& text) {
    return text.endsWith(u'\n') ? text : text + u'\n';
}

QString buttonValue(const QAbstractButton* b) {
    return b->isChecked() ? u"on"_s : u"off"_s;
}

// The set a radio button chooses from: its button group, or else the radio buttons beside it.
QString groupOf(const QAbstractButton* b) {
    const QObject* set = b->group() ? static_cast<const QObject*>(b->group()) : b->parentWidget();
    return QString::number(reinterpret_cast<quintptr>(set));
}

// A caption as a list shows it: without shortcut marks and the colon at its end.
QString plainCaption(QString caption) {
    caption.remove(u'&');
    caption = caption.trimmed();
    while (caption.endsWith(u':')) caption = caption.chopped(1).trimmed();
    return caption;
}

// The caption beside a field: the label that names it, or its accessible name.
QString fieldCaption(QWidget& window, SettingsField* field) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == field) return plainCaption(label->text());
    return plainCaption(field->accessibleName());
}

QWidget* findControl(QWidget& window, const QStringList& groups, const QString& name) {
    for (QWidget* w : settingsControls(window, groups))
        if (w->objectName() == name) return w;
    return nullptr;
}

// A zoomed window placed where its layout puts it can reach past the screen's edge, though it
// fits: it moves in, so far as needed, with room for its frame (not zoomed: the desktop's).
void keepOnScreen(QWidget& window, double zoom) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize frame = (window.windowFlags() & Qt::FramelessWindowHint)
                            ? QSize(0, 0)
                            : QSize(qCeil(kAssumedWindowFrame.width() / zoom),
                                    qCeil(kAssumedWindowFrame.height() / zoom));
    const QSize outer = window.size() + frame;
    QPoint at = window.pos();
    at.setX(qMax(available.left(), qMin(at.x(), available.right() + 1 - outer.width())));
    at.setY(qMax(available.top(), qMin(at.y(), available.bottom() + 1 - outer.height())));
    window.move(at);
}

// Standard error speaks Dutch: Qt's own note that the session has no runtime folder (a login
// without one, over ssh or from cron) says nothing a teacher can act on and would come before
// every line of ours. Every other message goes where it went.
QtMessageHandler qtsOwnHandler = nullptr;

void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to"_s))
        return;
    qtsOwnHandler(type, context, message);
}

void keepStandardErrorDutch() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    qtsOwnHandler = qInstallMessageHandler(withoutRuntimeFolderNote);
}

} // namespace

QStringList defaultSettingsGroups() {
    return {u"Instellingen"_s};
}

CommandLine::CommandLine(int argc, char** argv, const QString& program, OptionSet set,
                         const QString& example)
    : program_(program), argc_(argc), argv_(argv) {
    keepStandardErrorDutch();
    for (int i = 0; i < argc; ++i) arguments_ << QString::fromLocal8Bit(argv[i]);
    options_ = parseOptions(arguments_, program, set);
    if (!options_.error.isEmpty()) {
        refuse(options_.error);
        status_ = kRefusedStatus;
        return;
    }
    if (options_.help) {
        print(stdout, helpText(program, set, example));
        status_ = 0;
        return;
    }
    // Before the window is made: it is built with the accessible look from the start.
    if (options_.accessible) setAccessibleLook(true);
    if (options_.zoom) zoom_ = *options_.zoom;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) desktopScale_ = qgetenv("QT_SCALE_FACTOR");
    // These need the window, not a screen.
    if (options_.version || options_.listSettings || options_.check) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (set == OptionSet::Menu) {
            // The menu has no settings: nothing more to check.
            print(stdout, options_.version ? versionText(program) : checkedText());
            status_ = 0;
        }
        return;
    }
    if (options_.forget) {
        // A program forgets its own rung, the menu every program's; no screen needed.
        const Forgotten forgotten = set == OptionSet::Menu
                                        ? forgetRememberedRungs(rememberedRungsPath(), program)
                                        : forgetRememberedRung(rememberedRungsPath(), program);
        print(forgotten.failed ? stderr : stdout, forgotten.text);
        status_ = forgotten.failed ? 1 : 0;
        return;
    }
    if (!hasScreen(arguments_)) {
        print(stderr, noScreenText(program));
        status_ = kNoScreenStatus;
    }
}

int CommandLine::end(std::optional<int> status) const {
    const int ending = status.value_or(exitStatus());
    if (ending != kRefusedStatus || refusal_.isEmpty()) return ending;
    // --check may have been refused before it was read: it counts as given.
    const bool check =
        options_.check || arguments_.contains(u"--check"_s) || arguments_.contains(u"-check"_s);
    if (refusalInADialog(isatty(STDERR_FILENO), hasScreen(arguments_), check))
        showRefusal(program_, refusal_, argc_, argv_);
    return ending;
}

void CommandLine::refuse(const QString& message) const {
    refusal_ = withNewline(message);
    print(stderr, refusal_);
}

void showRefusal(const QString& program, const QString& message, int argc, char** argv) {
    // Refused before the program made its application object: one of its own, for the dialog.
    std::unique_ptr<QApplication> own;
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    if (!QApplication::instance()) own = std::make_unique<QApplication>(count, arguments.data());
    QMessageBox box(QMessageBox::Warning, u"%1 kan niet starten"_s.arg(program), message.trimmed(),
                    QMessageBox::NoButton);
    box.setObjectName(u"Weigering"_s);
    box.addButton(u"Sluiten"_s, QMessageBox::AcceptRole);
    box.exec();
}

bool CommandLine::zoomNeedsScreen() const {
    return !finished() && !options_.version && !options_.listSettings && !options_.check &&
           (options_.zoomFit || zoom_ > kSmallestZoom);
}

void CommandLine::fitZoom(QSize window, bool frameless) {
    // The application object is made at the desktop's own scale and its screen measured before
    // the first window is made: the window's size is fixed by its layout, so nothing is made
    // twice, and there is one connection to the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // A framed window gets the desktop's title bar and borders, which the zoom does not scale;
    // they are only known once the window is shown, so this leaves room for a usual frame.
    const bool framed = !frameless && QGuiApplication::platformName() != u"offscreen"_s;
    const QSize frame = framed ? kAssumedWindowFrame : QSize(0, 0);
    const SettledZoom settled =
        settleZoom(program_, options_, window, frame, screen->availableGeometry().size());
    if (!settled.line.isEmpty()) print(stderr, settled.line);
    zoom_ = settled.factor;
    // Qt's scale factor, which the environment gives only before the application object is
    // made, set in place; the desktop's own factor stays the base the zoom multiplies.
    if (zoom_ != 1) QHighDpiScaling::setGlobalFactor(zoom_ * desktopFactor());
}

double CommandLine::desktopFactor() const {
    bool ok = false;
    const double desktop = desktopScale_ ? desktopScale_->toDouble(&ok) : 1;
    return ok && desktop > 0 ? desktop : 1;
}

void CommandLine::setApplicationScale() const {
    if (zoom_ == 1) return;
    // The desktop's own factor is the base the zoom multiplies.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom_ * desktopFactor()));
}

void CommandLine::restoreDesktopScale() const {
    if (desktopScale_)
        qputenv("QT_SCALE_FACTOR", *desktopScale_);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

std::optional<int> CommandLine::applyTo(QWidget& window, const QStringList& groups,
                                        const Ladder& ladder) const {
    if (options_.version) {
        print(stdout, versionText(program_, versionInCaption(window.windowTitle())));
        return 0;
    }
    const QList<Setting> settings = describeSettings(window, groups);
    if (options_.listSettings) {
        print(stdout, settingsListText(program_, settings));
        if (!ladder.isEmpty()) print(stdout, u"\n"_s + ladderText(ladder));
        return 0;
    }
    if (const QString refused = checkPresets(settings, options_.presets, program_);
        !refused.isEmpty()) {
        refuse(refused);
        return kRefusedStatus;
    }
    if (options_.check) {
        print(stdout, checkedText());
        return 0;
    }
    const QList<Preset> presets = normalizedPresets(settings, options_.presets);
    applyPresets(window, presets, groups);
    if (zoom_ != 1) keepOnScreen(window, zoom_);
    if (options_.adaptive && !ladder.isEmpty()) {
        AdaptiveStart start;
        start.program = program_;
        start.ladder = ladder;
        start.groups = groups;
        start.rung = nearestRung(ladder, presets);
        start.lockTimer = options_.lock;
        if (options_.remember) {
            start.rememberIn = rememberedRungsPath();
            const RememberedRead read = readRememberedRungs(start.rememberIn, program_);
            if (!read.problem.isEmpty()) print(stderr, withNewline(read.problem));
            if (read.rungs.contains(program_)) {
                start.rung = read.rungs.value(program_);
                if (start.rung > ladder.size()) {
                    print(stderr, rungAboveLadderText(program_, start.rung, ladder.size()));
                    start.rung = ladder.size();
                }
            }
        }
        startAdaptive(window, start); // locks the settings too
        return std::nullopt;
    }
    if (options_.adaptive)
        print(stderr, u"%1: --adaptive heeft nog geen niveaus voor %1; het programma start zoals "
                      u"altijd.\n"_s.arg(program_));
    if (options_.lock) new SettingsLock(window, groups); // owned by the window
    return std::nullopt;
}

QStringList CommandLine::passedOn() const {
    QStringList arguments;
    if (!options_.zoomText.isEmpty()) arguments << u"--zoom"_s << options_.zoomText;
    if (options_.adaptive) arguments << u"--adaptive"_s;
    if (options_.remember) arguments << u"--remember"_s;
    if (options_.accessible) arguments << u"--accessible"_s;
    return arguments;
}

bool hasScreen(const QStringList& arguments) {
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == u"-platform"_s || arguments[i] == u"--platform"_s)
            platform = arguments[i + 1];
    // A list of platforms is tried in turn; a name may carry options after a colon.
    const QStringList candidates =
        platform.isEmpty() ? QStringList{u"wayland"_s, u"xcb"_s} : platform.split(u';');
    for (const QString& candidate : candidates) {
        const QString name = candidate.section(u':', 0, 0).trimmed();
        if (name == u"xcb"_s) {
            if (!qEnvironmentVariableIsEmpty("DISPLAY")) return true;
        } else if (name.startsWith(u"wayland"_s)) {
            if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
        } else if (!name.isEmpty()) {
            return true; // offscreen, a framebuffer, a remote screen: Qt's own to judge
        }
    }
    return false;
}

QList<Setting> describeSettings(QWidget& window, const QStringList& groups) {
    QList<Setting> settings;
    for (QWidget* w : settingsControls(window, groups)) {
        Setting s;
        s.name = w->objectName();
        if (auto* field = qobject_cast<SettingsField*>(w)) {
            s.kind = Setting::Kind::Number;
            s.caption = fieldCaption(window, field);
            s.value = field->text();
            s.maxLength = field->maxLength();
            const SettingsField::Range range = field->presetRange();
            s.minimum = range.minimum;
            s.maximum = range.maximum;
            s.meanings = range.meanings;
        } else {
            auto* button = static_cast<QAbstractButton*>(w);
            s.kind =
                qobject_cast<QRadioButton*>(w) ? Setting::Kind::Radio : Setting::Kind::CheckBox;
            s.caption = plainCaption(button->text());
            if (s.caption.isEmpty()) s.caption = plainCaption(button->accessibleName());
            if (const QVariant own = w->property(kSettingCaption); own.isValid())
                s.caption = own.toString();
            s.value = buttonValue(button);
            if (s.kind == Setting::Kind::Radio) {
                s.group = groupOf(button);
                s.together = Setting::Together::OneOf;
            } else if (const QStringList set = boxSetOf(button); !set.isEmpty()) {
                s.group = set.join(u'/');
                s.together = boxSetRule(button);
                s.groupNames = set;
            }
        }
        // A box the window keeps out of the pupil's reach from the start stays as it is.
        if (!w->isEnabled()) s.kind = Setting::Kind::Fixed;
        settings << s;
    }
    // The radio buttons of one set, named together.
    for (Setting& s : settings)
        if (s.kind == Setting::Kind::Radio)
            for (const Setting& other : settings)
                if (other.kind == Setting::Kind::Radio && other.group == s.group)
                    s.groupNames << other.name;
    return settings;
}

void applyFieldValue(SettingsField* field, const QString& value) {
    QWidget* window = field->window();
    if (!field->isVisibleTo(window)) {
        // Out of sight the pupil could not type it; the window reads it when it shows the field.
        field->setText(value.trimmed());
        field->remember();
        return;
    }
    // The steps of a pupil's edit: the field gets the focus (entered), the click, the value
    // typed into the emptied field, and leaving it (exited), which runs its checks and clamps.
    field->remember();
    Q_EMIT field->entered();
    Q_EMIT field->clicked();
    field->setText(value);
    Q_EMIT field->exited();
    field->remember(); // what it holds now is what a later edit starts from
    if (window->focusWidget() == field && !window->isVisible()) field->clearFocus();
}

void applyPresets(QWidget& window, const QList<Preset>& presets, const QStringList& groups) {
    // The boxes first: they can show a field (Delen's digits after the comma). Those turned on
    // before those turned off, so that a box can go once another of its set is on, whatever the
    // order of the presets.
    for (const QString& value : {u"on"_s, u"off"_s})
        for (const Preset& p : presets)
            if (auto* button = qobject_cast<QAbstractButton*>(findControl(window, groups, p.name));
                button && p.value == value)
                button->setChecked(p.value == u"on"_s);
    for (const Preset& p : presets)
        if (auto* field = qobject_cast<SettingsField*>(findControl(window, groups, p.name)))
            applyFieldValue(field, p.value);
}

SettingsLock::SettingsLock(QWidget& window, const QStringList& groups, const QStringList& free)
    : QObject(&window), window_(&window), groups_(groups) {
    QList<QWidget*> controls = settingsControls(window, groups);
    controls.removeIf([&](QWidget* w) { return free.contains(w->objectName()); });
    for (QWidget* w : controls) {
        Locked entry{w, {}};
        if (auto* field = qobject_cast<SettingsField*>(w)) {
            entry.value = field->text();
            connect(field, &QLineEdit::textChanged, this, &SettingsLock::scheduleRestore);
        } else {
            auto* button = static_cast<QAbstractButton*>(w);
            entry.value = buttonValue(button);
            connect(button, &QAbstractButton::toggled, this, &SettingsLock::scheduleRestore);
        }
        locked_.push_back(entry);
    }
    // The shortcuts in the settings groups that set boxes for the pupil ("Alles kiezen").
    QList<QWidget*> disabled = controls;
    for (const QString& name : groups)
        if (QWidget* group = window.findChild<QWidget*>(name))
            for (ClickableLabel* shortcut : group->findChildren<ClickableLabel*>())
                disabled << shortcut;
    for (QWidget* w : disabled) {
        w->setEnabled(false);
        w->installEventFilter(this);
    }
}

bool SettingsLock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Enabled again by the window's own rules: disabled at once, before any input reaches it.
        auto* w = static_cast<QWidget*>(watched);
        if (w->isEnabled()) w->setEnabled(false);
    }
    return QObject::eventFilter(watched, event);
}

void SettingsLock::scheduleRestore() {
    if (restoring_ || scheduled_) return;
    scheduled_ = true;
    // After the handler that changed it has run to its end: it may still read or set the value.
    QMetaObject::invokeMethod(this, &SettingsLock::restore, Qt::QueuedConnection);
}

void SettingsLock::restore() {
    scheduled_ = false;
    restoring_ = true;
    for (const Locked& entry : locked_) {
        if (!entry.control) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(entry.control.data())) {
            if (buttonValue(button) != entry.value) button->setChecked(entry.value == u"on"_s);
        }
    }
    for (const Locked& entry : locked_) {
        if (!entry.control) continue;
        if (auto* field = qobject_cast<SettingsField*>(entry.control.data()))
            if (field->text() != entry.value) applyFieldValue(field, entry.value);
    }
    restoring_ = false;
}

void SettingsLock::relock(const QList<Preset>& presets) {
    if (!window_) return;
    restoring_ = true;
    applyPresets(*window_, presets, groups_);
    restoring_ = false;
    const QList<Preset> present = presentValues();
    qsizetype i = 0;
    for (Locked& entry : locked_)
        if (entry.control) entry.value = present[i++].value;
}

QList<Preset> SettingsLock::lockedValues() const {
    QList<Preset> values;
    for (const Locked& entry : locked_)
        if (entry.control) values.append({entry.control->objectName(), entry.value});
    return values;
}

QList<Preset> SettingsLock::presentValues() const {
    QList<Preset> values;
    for (const Locked& entry : locked_) {
        if (!entry.control) continue;
        QString value;
        if (auto* field = qobject_cast<SettingsField*>(entry.control.data()))
            value = field->text();
        else
            value = buttonValue(static_cast<QAbstractButton*>(entry.control.data()));
        values.append({entry.control->objectName(), value});
    }
    return values;
}

} // namespace frame
