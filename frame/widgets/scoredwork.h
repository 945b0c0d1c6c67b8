#pragma once
// Each window reports the work it scored, for --adaptive to listen to: a window reports, it does
// not know whether anyone listens.

#include <QObject>

class QWidget;

namespace frame {

// Each window's report of scored work: a checked sheet (`right` of its rows) or one task (1 or 0
// of 1). Windows call reportScored(); --adaptive listens.
class ScoredWork : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void scored(int right, int total);
    // --adaptive has just set the settings of a new rung: a window whose settings are read only
    // when an exercise starts begins it anew.
    void rungSet();
};
ScoredWork* scoredWork(QWidget* window); // the window's reporter, made on first use
void reportScored(QWidget* window, int right, int total);

} // namespace frame
