#include "entries.h"

#include "adaptivewindow.h"
#include "breuken/ladder.h"
#include "commandline.h"
#include "delen/ladder.h"
#include "honderdveld/ladder.h"
#include "kloklezen/ladder.h"
#include "omzetten/ladder.h"
#include "splitsen/ladder.h"

using namespace Qt::Literals::StringLiterals;

namespace monkey {

namespace {

// A program's window as its command line makes it with --adaptive, from the middle rung: whatever
// the pupil does, the rung stays on the ladder, the settings are the rung's, and the lock holds
// them.
Program adaptive(const Program& base, const frame::Ladder& ladder, const QStringList& groups,
                 const QList<frame::Preset>& presets) {
    Program p = base;
    p.name = base.name + u"-niveau"_s;
    p.make = [make = base.make, ladder, groups, presets, name = base.name](Fakes& f) {
        std::unique_ptr<QWidget> w = make(f);
        frame::applyPresets(*w, presets, groups);
        frame::AdaptiveStart start;
        start.program = name;
        start.ladder = ladder;
        start.groups = groups;
        start.rung = (ladder.size() + 1) / 2;
        frame::startAdaptive(*w, start);
        return w;
    };
    p.invariant = [invariant = base.invariant, ladder](QWidget& w, const Fakes& f) -> QString {
        const auto* climb = w.findChild<frame::AdaptivePractice*>();
        const auto* lock = w.findChild<frame::SettingsLock*>();
        if (!climb || !lock) return u"the window has no climb or no lock"_s;
        if (climb->rung() < 1 || climb->rung() > ladder.size())
            return u"rung %1 of a ladder of %2"_s.arg(climb->rung()).arg(ladder.size());
        const QList<frame::Preset> present = lock->presentValues();
        if (present != lock->lockedValues()) return u"a locked setting changed"_s;
        for (const frame::Preset& setting : ladder.rung(climb->rung()))
            if (!present.contains(setting))
                return u"rung %1 sets %2=%3, which the window does not hold"_s.arg(climb->rung())
                    .arg(setting.name, setting.value);
        if (!w.windowTitle().endsWith(
                u" - niveau %1 van %2"_s.arg(climb->rung()).arg(ladder.size())))
            return u"the caption \"%1\" does not tell rung %2"_s.arg(w.windowTitle())
                .arg(climb->rung());
        return invariant ? invariant(w, f) : QString();
    };
    return p;
}

} // namespace

std::vector<Program> adaptivePrograms() {
    const QStringList settings = frame::defaultSettingsGroups();
    // The timer is preset where it exists, so that timed runs happen too.
    const QList<frame::Preset> timer{{u"TimerMinuten"_s, u"1"_s}};
    return {
        adaptive(delenProgram(), delen::ladder(), settings, timer),
        adaptive(breukenProgram(), breuken::ladder(), settings, timer),
        adaptive(omzettenProgram(), omzetten::ladder(), settings, timer),
        adaptive(splitsenProgram(), splitsen::ladder(), {u"GroupBox1"_s}, {}),
        adaptive(honderdveldProgram(), honderdveld::ladder(), settings, timer),
        adaptive(kloklezenProgram(), kloklezen::ladder(), settings, timer),
    };
}

} // namespace monkey
