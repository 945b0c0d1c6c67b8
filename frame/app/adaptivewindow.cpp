#include "adaptivewindow.h"

#include "helpbar.h"
#include "settings.h"
#include "timedrun.h"

#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace frame {

AdaptivePractice::AdaptivePractice(QWidget& window, const AdaptiveStart& start)
    : QObject(&window), window_(&window), start_(start),
      climb_(start.ladder.size(), start.ladder.unitSize, start.rung), shown_(climb_.rung()),
      caption_(window.windowTitle()) {
    start_.groups += start_.ladder.groups;
    applyPresets(window, start_.ladder.rung(shown_), start_.groups);
    lock_ = new SettingsLock(window, start_.groups,
                             start_.lockTimer ? QStringList() : QStringList{u"TimerMinuten"_s});
    showCaption();

    // The rung moves once the work that moved it has been handled to its end (a sheet replaced,
    // a task scored), as if the pupil changed the settings right after.
    const auto later = [this](std::optional<int> rung) {
        if (rung)
            QMetaObject::invokeMethod(
                this, [this, to = *rung] { moveTo(to); }, Qt::QueuedConnection);
    };
    connect(scoredWork(&window), &ScoredWork::scored, this,
            [this, later](int right, int total) { later(climb_.scored(right, total)); });
    for (TimedRun* run : window.findChildren<TimedRun*>()) {
        connect(run, &TimedRun::runStarted, this, [this] { climb_.runStarted(); });
        connect(run, &TimedRun::runTimedOut, this,
                [this](int right, int total) { climb_.runResult(right, total); });
        connect(run, &TimedRun::runReset, this, [this, later] { later(climb_.runReset()); });
    }
}

void AdaptivePractice::moveTo(int rung) {
    if (!window_ || rung == shown_) return;
    const bool up = rung > shown_;
    shown_ = rung;
    lock_->relock(start_.ladder.rung(rung));
    showCaption();
    Q_EMIT scoredWork(window_)->rungSet();
    // A new series starts at 0: a short line says why, where the pupil looks.
    if (auto* help = window_->findChild<HelpBar*>())
        help->say(up ? u"Goed zo! Je gaat naar niveau %1."_s.arg(rung)
                     : u"We oefenen nog even op niveau %1."_s.arg(rung));
    if (start_.rememberIn.isEmpty()) return;
    // The other programs' rungs stay; a file that could not be read is replaced.
    RememberedRungs rungs = readRememberedRungs(start_.rememberIn, start_.program).rungs;
    rungs.insert(start_.program, rung);
    writeRememberedRungs(start_.rememberIn, rungs);
}

void AdaptivePractice::showCaption() {
    window_->setWindowTitle(caption_ + u" - niveau %1 van %2"_s.arg(shown_).arg(rungs()));
}

AdaptivePractice* startAdaptive(QWidget& window, AdaptiveStart start) {
    return new AdaptivePractice(window, start); // owned by the window
}

} // namespace frame
