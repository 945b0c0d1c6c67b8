#include "identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace frame {

QString desktopId(const QString& program) {
    const QString lower = program.toLower();
    return lower == QStringLiteral("rekenen") ? lower : QStringLiteral("rekenen-") + lower;
}

namespace {
constexpr int kLargestWindowIcon = 64;
} // namespace

QIcon installedIcon(const QString& id, const QString& programDir) {
    // The install rules put the programs and the data folder at these places below the prefix.
    const QDir icons(QDir(programDir)
                         .filePath(QStringLiteral(REKENEN_DATA_FROM_PROGRAMS) +
                                   QStringLiteral("/icons/hicolor")));
    QIcon icon;
    const QStringList sizes = icons.entryList({QStringLiteral("*x*")}, QDir::Dirs, QDir::Name);
    for (const QString& size : sizes) {
        // A title bar or task switcher shows no more than this; every size given is read and
        // handed to the display server while the window opens, and the largest cost the most.
        if (size.section(u'x', 0, 0).toInt() > kLargestWindowIcon) continue;
        // Read as PNG outright: a reader left to find the format itself loads every image
        // plugin first.
        QImageReader reader(
            icons.filePath(size + QStringLiteral("/apps/") + id + QStringLiteral(".png")), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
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
