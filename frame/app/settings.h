#pragma once
// A window's settings as the command line and --adaptive see them: described (names, kinds,
// present values), presets applied as a pupil would apply them, and the lock that keeps them.
// The settings are the controls settingsControls (controls.h) finds in the window's settings
// groups.

#include "controls.h"
#include "options.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

class QWidget;

namespace frame {

class SettingsField;

// The settings group of every exercise window.
QStringList defaultSettingsGroups();

// settingsControls (controls.h) finds the settings the command line presets and locks.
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
    // `free`: controls of those groups (by name) that stay the pupil's.
    SettingsLock(QWidget& window, const QStringList& groups, const QStringList& free = {});

    // The locked value of each setting, by layout name ("on"/"off" for boxes).
    QList<Preset> lockedValues() const;
    // The values the controls hold now, in the same order.
    QList<Preset> presentValues() const;
    // Lets checked presets through as applyPresets applies them (--adaptive changing the rung),
    // then holds every setting at the value it has after them.
    void relock(const QList<Preset>& presets);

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
    QStringList groups_;
    std::vector<Locked> locked_;
    bool restoring_ = false;
    bool scheduled_ = false;
};

} // namespace frame
