#pragma once
// --adaptive in a window: the window reports each piece of scored work, and the climb moves the
// rung after each full unit by applying the rung's presets through the settings controls, as a
// preset is applied, while the settings stay locked. The caption tells the rung.

#include "adaptive.h"
#include "scoredwork.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace frame {

class SettingsLock;

struct AdaptiveStart {
    QString program;
    Ladder ladder;
    QStringList groups; // the program's settings groups (the ladder may add its own)
    int rung = 1;
    QString rememberIn;     // the remembered rungs' file; empty: nothing is remembered
    bool lockTimer = false; // the timer's minutes stay the teacher's choice unless --lock
};

class AdaptivePractice : public QObject {
    Q_OBJECT
public:
    AdaptivePractice(QWidget& window, const AdaptiveStart& start);

    // The rung whose settings the window shows.
    int rung() const { return shown_; }
    int rungs() const { return climb_.rungs(); }
    const Ladder& ladder() const { return start_.ladder; }

private:
    void moveTo(int rung);
    void showCaption();

    QPointer<QWidget> window_;
    AdaptiveStart start_;
    Climb climb_;
    int shown_;
    SettingsLock* lock_ = nullptr;
    QString caption_; // the window's own caption
};

// Applies the start rung, locks the settings and starts the climb.
AdaptivePractice* startAdaptive(QWidget& window, AdaptiveStart start);

} // namespace frame
