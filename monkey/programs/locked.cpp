/*
 * Builds the locked variant of each exercise program. locked wraps a base Program. Its make checks
 * the Name=value presets against the window's settings, applies them, and attaches a SettingsLock.
 * Its invariant compares the lock's locked and present values, requires every settings control to
 * be disabled, and only then runs the base invariant. lockedPrograms lists six exercise programs,
 * each with its own presets.
 */
#include "entries.h"

#include "commandline.h"
#include "kloklezen/window.h"

#include <QAbstractButton>

using namespace Qt::Literals::StringLiterals;

namespace monkey {

namespace {

// A program's window as its command line makes it with presets and --lock: the pupil's random
// events must never change a setting, and every setting stays out of reach.
Program locked(const Program& base, const QStringList& groups, const QStringList& presets) {
    QList<frame::Preset> values;
    // Each preset is split at its first '=': "CijfersNaDeKomma=2" gives the name CijfersNaDeKomma
    // and the value 2. Any later '=' stays in the value, and a text without '=' gives an empty
    // value.
    for (const QString& p : presets) values.append({p.section(u'=', 0, 0), p.section(u'=', 1)});
    Program p = base;
    p.name = base.name + u"-vast"_s;
    p.make = [make = base.make, groups, values, name = base.name](Fakes& f) {
        std::unique_ptr<QWidget> w = make(f);
        const QString refused =
            frame::checkPresets(frame::describeSettings(*w, groups), values, name);
        // If the window refuses a preset, the whole run stops before the window is returned.
        if (!refused.isEmpty()) qFatal("%s", qPrintable(refused));
        frame::applyPresets(*w, values, groups);
        // The lock is made after applyPresets, so the values it holds are the preset ones; the
        // invariant finds it again with findChild.
        new frame::SettingsLock(*w, groups);
        return w;
    };
    p.invariant = [invariant = base.invariant, groups](QWidget& w, const Fakes& f) -> QString {
        const auto* lock = w.findChild<frame::SettingsLock*>();
        if (!lock) return u"the window has no lock"_s;
        const QList<frame::Preset> locked = lock->lockedValues();
        const QList<frame::Preset> present = lock->presentValues();
        // Values are compared by position, up to the shorter list, so a changed value is named
        // before a missing one is reported.
        for (qsizetype i = 0; i < locked.size() && i < present.size(); ++i)
            if (present[i] != locked[i])
                return u"the locked setting %1 holds %2, locked at %3"_s.arg(
                    locked[i].name, present[i].value, locked[i].value);
        if (present.size() != locked.size()) return u"a locked setting is gone"_s;
        for (QWidget* control : frame::settingsControls(w, groups))
            if (control->isEnabled())
                return u"the locked setting %1 is enabled"_s.arg(control->objectName());
        // The base invariant runs only after every lock check has passed; a base without one gives
        // an empty result, which counts as a pass.
        return invariant ? invariant(w, f) : QString();
    };
    return p;
}

} // namespace

std::vector<Program> lockedPrograms() {
    // kloklezen uses its own settings groups, and every other program uses the default ones.
    const QStringList settings = frame::defaultSettingsGroups();
    // The timer is preset everywhere it exists: RESET sets it to 0, and the lock puts it back.
    return {
        locked(
            delenProgram(), settings,
            {u"Term2=10"_s, u"GeheleGetallen=off"_s, u"CijfersNaDeKomma=2"_s, u"TimerMinuten=1"_s}),
        locked(breukenProgram(), settings,
               {u"MaxNoemer=8"_s, u"Negatief=on"_s, u"TimerMinuten=1"_s}),
        locked(omzettenProgram(), settings, {u"Gram=on"_s, u"Kilo=on"_s, u"TimerMinuten=1"_s}),
        locked(splitsenProgram(), settings, {u"MaxSplitsgetal=20"_s}),
        locked(kloklezenProgram(), kloklezen::kSettingsGroups,
               {u"VierentwintigUren=on"_s, u"Romeins=on"_s, u"AnaloogDigitaal=on"_s,
                u"MinutenAan=on"_s, u"Notitie4=on"_s, u"TimerMinuten=1"_s}),
        locked(honderdveldProgram(), settings, {u"Level=5"_s, u"Delen=on"_s, u"TimerMinuten=1"_s}),
    };
}

} // namespace monkey
