#pragma once
// A program run as an IT person meets it over ssh or in a script, with no screen at all.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace frame::test {

struct Outcome {
    int status = -1;
    QString out, err;
};

inline Outcome runWithoutScreen(const QString& program, const QStringList& arguments,
                                const QStringList& unset = {}, const QString& dataFolder = {}) {
    static QTemporaryDir runtime; // a session's own folder, as a login over ssh has one
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                QStringLiteral("QT_QPA_PLATFORM")})
        environment.remove(name);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!dataFolder.isEmpty()) environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder);
    for (const QString& name : unset) environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace frame::test
