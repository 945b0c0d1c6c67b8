#include "identity.h"

#include "look.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// The installed icon files of the program that a window icon uses, smallest first.
QStringList installedIconFiles(const QString& id, const QString& programDir) {
    // The install rules put the programs and the data folder at these places below the prefix.
    const QDir icons(QDir(programDir)
                         .filePath(QStringLiteral(REKENEN_DATA_FROM_PROGRAMS) +
                                   QStringLiteral("/icons/hicolor")));
    QStringList files;
    // No name filter: a wildcard is compiled to a regular expression, which costs more than the
    // whole listing.
    const QStringList sizes = icons.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& size : sizes) {
        // "<n>x<n>". A title bar or task switcher shows no more than the largest size taken;
        // every size given is read and handed to the display server.
        bool isSize = false;
        const int width = size.section(u'x', 0, 0).toInt(&isSize);
        if (!isSize || width > kLargestWindowIcon) continue;
        const QString file =
            icons.filePath(size + QStringLiteral("/apps/") + id + QStringLiteral(".png"));
        if (QFileInfo::exists(file)) files.append(file);
    }
    return files;
}

QIcon readIcon(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) {
        // Read as PNG outright: a reader left to find the format itself loads every image
        // plugin first.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QIcon installedIcon(const QString& id, const QString& programDir) {
    QIcon icon = readIcon(installedIconFiles(id, programDir));
    if (icon.isNull()) icon = QIcon::fromTheme(id);
    return icon;
}

bool setProgramIdentity(const QString& program, const QString& programDir) {
    const QString id = desktopId(program);
    QGuiApplication::setDesktopFileName(id);
    const QStringList files = installedIconFiles(
        id, programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir);
    if (!files.isEmpty()) {
        // Reading the icon and handing it to the display server would delay the first frame.
        afterFirstFrame([files] { QGuiApplication::setWindowIcon(readIcon(files)); });
        return true;
    }
    const QIcon themed = QIcon::fromTheme(id);
    if (themed.isNull()) return false;
    QGuiApplication::setWindowIcon(themed);
    return true;
}

} // namespace frame
