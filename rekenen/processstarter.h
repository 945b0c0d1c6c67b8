#pragma once
// Starting another program of the suite as an independent process.

#include <QString>
#include <QStringList>

namespace rekenen {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts the program at this path and returns at once; the program runs on its own and is not
    // watched. A program that cannot be started is quietly not started.
    virtual void start(const QString& programPath) = 0;
};

// Starts the program directly by its path, without a shell and without an argument string. It
// passes the arguments it was made with, each as one argument: none, unless the menu was started
// with a zoom, which every program it starts gets too.
class DetachedProcessStarter final : public ProcessStarter {
public:
    explicit DetachedProcessStarter(QStringList arguments = {})
        : arguments_(std::move(arguments)) {}
    void start(const QString& programPath) override;

private:
    QStringList arguments_;
};

} // namespace rekenen
