#pragma once
// The command line of a program of the suite, read in main() in steps: before the application
// object is made (help, a refused option, a start without a screen), the zoom (once the
// application object is made, before its first window; fitting it to the screen needs only the
// window's size, fixed by its layout, and the screen's), and once the window is made, before it
// is shown (the version, the list of settings, the check, the presets and the lock). Without any
// option nothing changes.
//
// The settings themselves (described, applied, locked) are settings.h's.

#include "adaptive.h"
#include "keys.h"
#include "options.h"
#include "settings.h"

#include <QList>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

namespace frame {

// The room left for the desktop's title bar and borders around a framed window when the zoom is
// fitted to the screen (at the desktop's own scale): they are only known once a window is shown.
inline constexpr QSize kAssumedWindowFrame{8, 40};

class CommandLine {
public:
    // Reads the command line. Help is printed here, and a refused option or a start without a
    // screen is reported on standard error; finished() then tells main() to end with
    // exitStatus(). The version, the list of settings and the check need the window but no
    // screen: they run offscreen.
    // The help lists the keys of `keys` beside every program's.
    CommandLine(int argc, char** argv, const QString& program, OptionSet set = OptionSet::Program,
                const QString& example = {}, const std::vector<ProgramKeys>& keys = {});

    bool finished() const { return status_.has_value(); }
    int exitStatus() const { return status_.value_or(0); }
    // What main() returns when the program ends early: `status` (by default exitStatus()). A
    // refusal started from the desktop, where no one reads standard error, also shows its message
    // in a dialog (see refusalInADialog).
    int end(std::optional<int> status = std::nullopt) const;
    const Options& options() const { return options_; }

    // Whether the zoom asked for depends on the screen: --zoom fit, or a factor above 1 that may
    // not fit.
    bool zoomNeedsScreen() const;
    // With the application object made (at the desktop's own scale) and before the first window:
    // settles the zoom for a window of `window` pixels (its layout's size; a frameless window
    // gets no room for the desktop's frame) from the available area of the screen, and scales
    // the application by it: the largest factor at which the window (with its frame) fits, for
    // fit; for a factor, that factor or, when it does not fit, the largest that does, with one
    // line on standard error.
    void fitZoom(QSize window, bool frameless = false);
    // The zoom settled on (1 without --zoom).
    double zoom() const { return zoom_; }

    // For a zoom settled without the screen, around the making of the application object: Qt
    // reads its scale factor there. The desktop's own factor stays the base the zoom multiplies;
    // afterwards the environment is the desktop's again, so that a program started from here gets
    // the desktop's factor, not this one.
    void setApplicationScale() const;
    void restoreDesktopScale() const;

    // With the window made and not yet shown: prints the version or its settings
    // (--list-settings) and returns 0, or checks the presets against its settings and refuses
    // them (a message on standard error, kRefusedStatus); with --check it prints "in orde" and
    // returns 0, else it applies them and the lock. Returns a status when the program ends here.
    // Under --adaptive the window climbs `ladder` (which --list-settings prints too).
    std::optional<int> applyTo(QWidget& window, const QStringList& groups = defaultSettingsGroups(),
                               const Ladder& ladder = {}) const;

    // The arguments the menu passes to every program it starts: its own --zoom as given (fit
    // too: each program fits itself), --adaptive and --remember, or nothing.
    QStringList passedOn() const;

private:
    void refuse(const QString& message) const;
    double desktopFactor() const; // the desktop's own QT_SCALE_FACTOR, 1 without one

    QString program_;
    int argc_ = 0;
    char** argv_ = nullptr;
    QStringList arguments_;
    Options options_;
    mutable QString refusal_; // the message of a refused start, for end()
    std::optional<int> status_;
    double zoom_ = 1;
    std::optional<QByteArray> desktopScale_; // QT_SCALE_FACTOR as the desktop set it
};

// The message of a refused start in a small dialog, until it is closed; makes an application
// object for it when there is none yet.
void showRefusal(const QString& program, const QString& message, int argc, char** argv);

// Whether this start has a screen to show a window on: the platform Qt will use (from -platform,
// QT_QPA_PLATFORM or the desktop's default) and the display it needs.
bool hasScreen(const QStringList& arguments);

} // namespace frame
