#include "commandline.h"

#include "adaptivewindow.h"
#include "look.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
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

CommandLine::CommandLine(int argc, char** argv, const QString& program, OptionSet set,
                         const QString& example, const std::vector<ProgramKeys>& keys)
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
        print(stdout, helpText(program, set, example, keys));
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

} // namespace frame
