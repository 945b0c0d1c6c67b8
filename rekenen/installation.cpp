/*
 * Builds the suite's paths by joining a folder, a program name and the layout's suffix with its
 * separator. The constructor trims folders once, so join can add a single separator, and current()
 * picks the Windows or beside layout by build platform.
 */
#include "installation.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace rekenen {

Installation::Installation(QString folder, QString desktop, QString suffix, QChar separator)
    : folder_(std::move(folder)), desktop_(std::move(desktop)), suffix_(std::move(suffix)),
      separator_(separator) {
    // Folders are kept without a trailing separator (a root folder keeps its one separator).
    for (QString* dir : {&folder_, &desktop_}) {
        // QStandardPaths gives forward slashes, so in the Windows layout they become backslashes
        // and the trim and join see one separator, e.g. "C:/Users/a/Desktop/" ends as
        // "C:\Users\a\Desktop".
        if (separator_ == u'\\') dir->replace(u'/', u'\\');
        while (dir->size() > 1 && dir->endsWith(separator_)) dir->chop(1);
    }
}

Installation Installation::windows(const QString& desktopDir) {
    return Installation(u"C:\\Rekenen"_s, desktopDir, u".exe"_s, u'\\');
}

Installation Installation::beside(const QString& installDir, const QString& desktopDir) {
    return Installation(installDir, desktopDir, QString(), u'/');
}

Installation Installation::current() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
#ifdef Q_OS_WIN
    return windows(desktop);
#else
    return beside(QCoreApplication::applicationDirPath(), desktop);
#endif
}

QString Installation::join(const QString& dir, const QString& name) const {
    if (dir.endsWith(separator_)) return dir + name + suffix_;
    // Joining "C:\Rekenen" and "Setup" with the suffix ".exe" gives "C:\Rekenen\Setup.exe".
    return dir + separator_ + name + suffix_;
}

QString Installation::programPath(const QString& name) const {
    return join(folder_, name);
}

QString Installation::desktopCopySource() const {
    return join(folder_, u"Setup"_s);
}

QString Installation::desktopCopyDestination() const {
    // An empty result makes copyWholeFile refuse the copy.
    if (desktop_.isEmpty()) return QString();
    // Beside the programs the copy is a desktop entry: file managers want that suffix.
    return join(desktop_, suffix_.isEmpty() ? u"Rekenen.desktop"_s : u"Rekenen"_s);
}

} // namespace rekenen
