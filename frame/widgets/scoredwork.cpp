/*
 * Gives each window a single ScoredWork, found among its direct children or made on first use, and
 * emits scores through it.
 */
#include "scoredwork.h"

#include <QWidget>

namespace frame {

ScoredWork* scoredWork(QWidget* window) {
    auto* work = window->findChild<ScoredWork*>(QString(), Qt::FindDirectChildrenOnly);
    return work ? work : new ScoredWork(window);
}

void reportScored(QWidget* window, int right, int total) {
    Q_EMIT scoredWork(window)->scored(right, total);
}

} // namespace frame
