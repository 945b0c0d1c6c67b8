#include "entries.h"

#include "adaptivewindow.h"
#include "breuken/ladder.h"
#include "commandline.h"
#include "delen/ladder.h"
#include "honderdveld/ladder.h"
#include "kloklezen/ladder.h"
#include "omzetten/ladder.h"
#include "splitsen/ladder.h"

#include <QFile>
#include <vector>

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

// Another program's level in the file from the start: every move must keep it.
const QString kOther = u"Anders"_s;
constexpr int kOtherRung = 2;

QString levelsFile(const Fakes& f) {
    return f.folder.filePath(u"data/rekenen/niveaus.txt"_s);
}

// A program's window as its command line makes it with --adaptive --remember (and `presets`),
// with the levels file in the run's own data folder: a window made again starts on the level
// its predecessor reached, and the file always holds the level shown and the other program's.
Program remembering(const Program& base, const frame::Ladder& ladder, const QStringList& groups,
                    const QStringList& presets) {
    Program p = adaptive(base, ladder, groups, {});
    p.name = base.name + u"-onthouden"_s;
    p.optionVariant = true;
    p.make = [make = base.make, ladder, groups, presets, name = base.name](Fakes& f) {
        f.useDataFolder();
        if (!QFile::exists(levelsFile(f)))
            frame::writeRememberedRungs(levelsFile(f), {{kOther, kOtherRung}});
        std::unique_ptr<QWidget> w = make(f);
        QList<QByteArray> arguments{name.toUtf8(), "--adaptive", "--remember"};
        for (const QString& preset : presets) arguments << "--set" << preset.toUtf8();
        std::vector<char*> argv;
        for (QByteArray& a : arguments) argv.push_back(a.data());
        const frame::CommandLine line(int(argv.size()), argv.data(), name);
        if (line.finished() || line.applyTo(*w, groups, ladder))
            qFatal("%s: the command line was refused", qPrintable(name));
        return w;
    };
    p.invariant = [invariant = p.invariant, name = base.name](QWidget& w,
                                                              const Fakes& f) -> QString {
        const frame::RememberedRead read = frame::readRememberedRungs(levelsFile(f), name);
        if (!read.problem.isEmpty()) return read.problem;
        if (read.rungs.value(kOther) != kOtherRung) return u"the other program's level is lost"_s;
        const auto* climb = w.findChild<frame::AdaptivePractice*>();
        if (climb && read.rungs.contains(name) && read.rungs.value(name) != climb->rung())
            return u"the file remembers level %1, the window shows %2"_s.arg(read.rungs.value(name))
                .arg(climb->rung());
        return invariant(w, f);
    };
    return p;
}

} // namespace

std::vector<Program> rememberingPrograms() {
    const QStringList settings = frame::defaultSettingsGroups();
    const QStringList timer{u"TimerMinuten=1"_s};
    return {
        remembering(delenProgram(), delen::ladder(), settings, timer),
        remembering(breukenProgram(), breuken::ladder(), settings, timer),
        remembering(omzettenProgram(), omzetten::ladder(), settings, timer),
        remembering(splitsenProgram(), splitsen::ladder(), {u"GroupBox1"_s}, {}),
        remembering(honderdveldProgram(), honderdveld::ladder(), settings, timer),
        remembering(kloklezenProgram(), kloklezen::ladder(), settings, timer),
    };
}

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
