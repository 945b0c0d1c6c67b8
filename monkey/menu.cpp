// The start menu's row of the random runs. The menu is not an exercise program: it has no record
// and no row of the random pupil in its folder, and its row needs the run's installation and
// desktop folders and the starter that starts nothing, which are the fakes' own.
#include "variants.h"

#include "oefeningenmenu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace monkey {

namespace {

std::unique_ptr<QWidget> make(Fakes& f) {
    return std::make_unique<rekenen::TForm1>(
        rekenen::Installation::beside(f.installDir(), f.desktopDir()), f.starter);
}

// Only programs of the installation folder are started, and the desktop copy is whole.
QString invariant(QWidget&, const Fakes& f) {
    const QString folder = f.installDir() + u'/';
    for (; f.starter.checked < f.starter.started.size(); ++f.starter.checked) {
        const QString& path = f.starter.started[f.starter.checked];
        if (!path.startsWith(folder) || path.size() == folder.size() ||
            path.indexOf(u'/', folder.size()) >= 0)
            return u"started %1, which is not a program of %2"_s.arg(path, folder);
        if (!QFileInfo(path).isExecutable())
            return u"started %1, which is not installed"_s.arg(path);
    }
    QFile setup(folder + u"Setup"_s), copy(QDir(f.desktopDir()).filePath(u"Rekenen.desktop"_s));
    if (!setup.open(QIODevice::ReadOnly) || !copy.open(QIODevice::ReadOnly))
        return u"no desktop copy"_s;
    if (copy.readAll() != setup.readAll()) return u"the desktop copy differs from Setup"_s;
    if (QDir(f.desktopDir()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        return u"the desktop holds more than the copy: %1"_s.arg(
            QDir(f.desktopDir()).entryList(QDir::Files | QDir::Hidden).join(u", "_s));
    return {};
}

} // namespace

Program menuProgram() {
    return {u"Rekenen"_s, make, invariant};
}

} // namespace monkey
