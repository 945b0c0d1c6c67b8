#pragma once
// Starting another program of the suite as an independent process.

#include <QString>

namespace rekenen {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts the program at this path with no arguments and returns at once; the program runs on
    // its own and is not watched. A program that cannot be started is quietly not started.
    virtual void start(const QString& programPath) = 0;
};

// Starts the program directly by its path, without a shell and without an argument string.
class DetachedProcessStarter final : public ProcessStarter {
public:
    void start(const QString& programPath) override;
};

} // namespace rekenen
