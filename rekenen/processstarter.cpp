#include "processstarter.h"

#include <QProcess>
#include <QStringList>

namespace rekenen {

void DetachedProcessStarter::start(const QString& programPath) {
    // Whether the program started is not examined: a missing program simply does not start.
    static_cast<void>(QProcess::startDetached(programPath, arguments_));
}

} // namespace rekenen
