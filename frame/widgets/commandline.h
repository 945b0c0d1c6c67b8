#pragma once
// The command line of a program of the suite, read in main() in two steps: before the application
// object is made (help, version, a refused option, and the zoom, which Qt must know before it
// makes its first window), and once the window is made, before it is shown (the list of
// settings, the presets and the lock). Without any option nothing changes.
//
//     frame::CommandLine commandLine(argc, argv, u"Delen"_s, OptionSet::Program, u"Term2=10"_s);
//     if (commandLine.finished()) return commandLine.exitStatus();
//     QApplication app(argc, argv);
//     delen::TForm1 window;
//     if (const auto status = commandLine.applyTo(window)) return *status;
//     window.show();

#include "options.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QAbstractButton;
class QWidget;

namespace frame {

class SettingsField;

// The settings group of every exercise window.
QStringList defaultSettingsGroups();

class CommandLine {
public:
    // Reads the command line. Help and version are printed here, and a refused option is
    // reported on standard error; finished() then tells main() to end with exitStatus(). A zoom
    // sets Qt's scale factor for the application object still to be made.
    CommandLine(int argc, char** argv, const QString& program, OptionSet set = OptionSet::Program,
                const QString& example = {});

    bool finished() const { return status_.has_value(); }
    int exitStatus() const { return status_.value_or(0); }
    const Options& options() const { return options_; }

    // With the window made and not yet shown: prints its settings (--list-settings) and returns 0,
    // or checks the presets against its settings and refuses them (a message on standard error,
    // kRefusedStatus) or applies them and the lock. Returns a status when the program ends here.
    std::optional<int> applyTo(QWidget& window,
                               const QStringList& groups = defaultSettingsGroups()) const;

    // The arguments the menu passes to every program it starts: its own --zoom and
    // --accessible, or nothing.
    QStringList passedOn() const;

private:
    QString program_;
    Options options_;
    std::optional<int> status_;
};

// The settings controls of a window: the numeric fields, check boxes and radio buttons inside its
// settings groups (found by their layout names), in the order they were made.
QList<QWidget*> settingsControls(QWidget& window, const QStringList& groups);
// The same as the command line describes them, with their present values as defaults.
QList<Setting> describeSettings(QWidget& window, const QStringList& groups);

// Applies checked presets as a pupil would: the boxes first, each as a click (its rule runs),
// then each field as a click, the value typed and the field left (its checks and clamps run). A
// field that is hidden at the time takes the value as its text, to be read when it shows.
void applyPresets(QWidget& window, const QList<Preset>& presets, const QStringList& groups);
void applyFieldValue(SettingsField* field, const QString& value);

// Keeps a window's settings as they are for as long as it lives: every settings control (and
// every shortcut in the settings groups that changes them) is disabled and stays disabled, also
// when the window enables the group or the control again; a value the window changes in code (a
// RESET that empties the timer) is put back right after, as the pupil would have set it.
class SettingsLock : public QObject {
    Q_OBJECT
public:
    SettingsLock(QWidget& window, const QStringList& groups);

    // The locked value of each setting, by layout name ("on"/"off" for boxes).
    QList<Preset> lockedValues() const;
    // The values the controls hold now, in the same order.
    QList<Preset> presentValues() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleRestore();
    void restore();

    struct Locked {
        QPointer<QWidget> control;
        QString value;
    };
    QPointer<QWidget> window_;
    std::vector<Locked> locked_;
    bool restoring_ = false;
    bool scheduled_ = false;
};

} // namespace frame
