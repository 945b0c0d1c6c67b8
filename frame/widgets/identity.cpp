#include "identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace frame {

QString desktopId(const QString& program) {
    const QString lower = program.toLower();
    return lower == QStringLiteral("rekenen") ? lower : QStringLiteral("rekenen-") + lower;
}

QIcon installedIcon(const QString& id, const QString& programDir) {
    // The install rules put the programs and the data folder at these places below the prefix.
    const QDir icons(QDir(programDir)
                         .filePath(QStringLiteral(REKENEN_DATA_FROM_PROGRAMS) +
                                   QStringLiteral("/icons/hicolor")));
    QIcon icon;
    const QStringList sizes = icons.entryList({QStringLiteral("*x*")}, QDir::Dirs, QDir::Name);
    for (const QString& size : sizes) {
        const QString file =
            icons.filePath(size + QStringLiteral("/apps/") + id + QStringLiteral(".png"));
        if (QFile::exists(file)) icon.addFile(file);
    }
    if (icon.isNull()) icon = QIcon::fromTheme(id);
    return icon;
}

bool setProgramIdentity(const QString& program, const QString& programDir) {
    const QString id = desktopId(program);
    QGuiApplication::setDesktopFileName(id);
    const QIcon icon = installedIcon(
        id, programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir);
    if (icon.isNull()) return false;
    QGuiApplication::setWindowIcon(icon);
    return true;
}

} // namespace frame
