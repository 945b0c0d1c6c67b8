#include "variants.h"

#include "adaptivewindow.h"
#include "commandline.h"
#include "controls.h"
#include "sheetwindow.h"

#include <QFile>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace monkey {

namespace {

// The timer is preset wherever a window has one, so that timed runs happen too.
QList<frame::Preset> timerPreset(QWidget& window) {
    if (!window.findChild<frame::SettingsField*>(u"TimerMinuten"_s)) return {};
    return {{u"TimerMinuten"_s, u"1"_s}};
}

// Another program's level in the file from the start: every move must keep it.
const QString kOther = u"Anders"_s;
constexpr int kOtherRung = 2;

QString levelsFile(const Fakes& f) {
    return f.folder.filePath(u"data/rekenen/niveaus.txt"_s);
}

} // namespace

Program exerciseProgram(const ProgramRow& row) {
    const frame::ProgramRecord& record = *row.record;
    Program p{
        record.name, [&record](Fakes& f) {
            std::unique_ptr<QWidget> w = record.makeWindow(frame::Services{&f.clock, &f.random});
            // A worksheet prints through the fake printer behind its printer image.
            if (auto* sheet = dynamic_cast<frame::SheetWindow*>(w.get()))
                sheet->printing.setPrinterPort(&f.printer);
            return w;
        }};
    p.invariant = row.invariant;
    p.answer = row.answer;
    return p;
}

// The window as its command line makes it with presets and --lock: the pupil's random events must
// never change a setting, and every setting stays out of reach.
Program locked(const Program& base, const ProgramRow& row) {
    const QStringList groups = row.record->settingsGroups;
    QList<frame::Preset> values;
    for (const QString& p : row.lockedPresets)
        values.append({p.section(u'=', 0, 0), p.section(u'=', 1)});
    Program p = base;
    p.name = base.name + u"-vast"_s;
    p.make = [make = base.make, groups, values, name = base.name](Fakes& f) {
        std::unique_ptr<QWidget> w = make(f);
        const QString refused =
            frame::checkPresets(frame::describeSettings(*w, groups), values, name);
        if (!refused.isEmpty()) qFatal("%s", qPrintable(refused));
        frame::applyPresets(*w, values, groups);
        new frame::SettingsLock(*w, groups);
        return w;
    };
    p.invariant = [invariant = base.invariant, groups](QWidget& w, const Fakes& f) -> QString {
        const auto* lock = w.findChild<frame::SettingsLock*>();
        if (!lock) return u"the window has no lock"_s;
        const QList<frame::Preset> locked = lock->lockedValues();
        const QList<frame::Preset> present = lock->presentValues();
        for (qsizetype i = 0; i < locked.size() && i < present.size(); ++i)
            if (present[i] != locked[i])
                return u"the locked setting %1 holds %2, locked at %3"_s.arg(
                    locked[i].name, present[i].value, locked[i].value);
        if (present.size() != locked.size()) return u"a locked setting is gone"_s;
        for (QWidget* control : frame::settingsControls(w, groups))
            if (control->isEnabled())
                return u"the locked setting %1 is enabled"_s.arg(control->objectName());
        return invariant ? invariant(w, f) : QString();
    };
    return p;
}

// The window as its command line makes it with --adaptive, from the middle rung: whatever the
// pupil does, the rung stays on the ladder, the settings are the rung's, and the lock holds them.
Program adaptive(const Program& base, const ProgramRow& row) {
    const frame::Ladder ladder = row.record->ladder;
    const QStringList groups = row.record->settingsGroups;
    Program p = base;
    p.name = base.name + u"-niveau"_s;
    p.make = [make = base.make, ladder, groups, name = base.name](Fakes& f) {
        std::unique_ptr<QWidget> w = make(f);
        frame::applyPresets(*w, timerPreset(*w), groups);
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

// The window as its command line makes it with --adaptive --remember (and the timer preset), with
// the levels file in the run's own data folder: a window made again starts on the level its
// predecessor reached, and the file always holds the level shown and the other program's.
Program remembering(const Program& base, const ProgramRow& row) {
    const frame::Ladder ladder = row.record->ladder;
    const QStringList groups = row.record->settingsGroups;
    Program p = adaptive(base, row);
    p.name = base.name + u"-onthouden"_s;
    p.optionVariant = true;
    p.make = [make = base.make, ladder, groups, name = base.name](Fakes& f) {
        f.useDataFolder();
        if (!QFile::exists(levelsFile(f)))
            frame::writeRememberedRungs(levelsFile(f), {{kOther, kOtherRung}});
        std::unique_ptr<QWidget> w = make(f);
        QList<QByteArray> arguments{name.toUtf8(), "--adaptive", "--remember"};
        for (const frame::Preset& preset : timerPreset(*w))
            arguments << "--set" << (preset.name + u'=' + preset.value).toUtf8();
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

// The window as --accessible makes it: the look switched on before the window is made, for as
// long as the run lasts (the Tab order, the signs beside a verdict and the help bar read it while
// the pupil plays).
Program accessible(const Program& base) {
    Program p = base;
    p.name += u"-toegankelijk"_s;
    p.make = [make = base.make](Fakes& f) {
        f.useAccessibleLook();
        return make(f);
    };
    p.optionVariant = true;
    return p;
}

} // namespace monkey
