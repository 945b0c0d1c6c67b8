/*
 * Checks how an Installation turns a program name into a path and where the desktop copy comes
 * from and goes to. The first test does this with a table of cases built by beside and windows.
 * The second checks that Installation::current uses the running executable's folder and the user's
 * desktop folder.
 */
#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rekenen::Installation;

namespace {

// One row of the table. An empty destination is expected when no desktop folder was given, while
// the program path and the source are still expected.
struct Case {
    const char* what;
    Installation installation;
    QString program;     // name asked for
    QString programPath; // expected
    QString source;      // expected desktop copy source
    QString destination; // expected desktop copy destination
};

} // namespace

TEST(Installation, MapsProgramsSourceAndDesktopCopy) {
    // The Windows rows expect backslashes, .exe names and the fixed C:\Rekenen folder whatever
    // desktop is given. "D:\Bureaublad\" becomes "D:\Bureaublad\Rekenen.exe" with no doubled
    // separator. The "/" root row expects "/Kloklezen", not "//Kloklezen".
    const Case cases[] = {
        {"programs beside the menu",
         Installation::beside(u"/opt/rekenen"_s, u"/home/p/Bureaublad"_s), u"Cijferend-Aftrekken"_s,
         u"/opt/rekenen/Cijferend-Aftrekken"_s, u"/opt/rekenen/Setup"_s,
         u"/home/p/Bureaublad/Rekenen.desktop"_s},
        {"trailing separators are not doubled",
         Installation::beside(u"/opt/rekenen/"_s, u"/home/p/Desktop/"_s), u"Delen"_s,
         u"/opt/rekenen/Delen"_s, u"/opt/rekenen/Setup"_s, u"/home/p/Desktop/Rekenen.desktop"_s},
        {"folders with blanks",
         Installation::beside(u"/opt/mijn rekenen"_s, u"/home/p q/Desktop"_s),
         u"Praktisch-Optellen"_s, u"/opt/mijn rekenen/Praktisch-Optellen"_s,
         u"/opt/mijn rekenen/Setup"_s, u"/home/p q/Desktop/Rekenen.desktop"_s},
        {"root folder", Installation::beside(u"/"_s, u"/"_s), u"Kloklezen"_s, u"/Kloklezen"_s,
         u"/Setup"_s, u"/Rekenen.desktop"_s},
        {"Windows keeps the fixed folder and .exe names",
         Installation::windows(u"C:/Users/p/Desktop"_s), u"Cijferend-Aftrekken"_s,
         u"C:\\Rekenen\\Cijferend-Aftrekken.exe"_s, u"C:\\Rekenen\\Setup.exe"_s,
         u"C:\\Users\\p\\Desktop\\Rekenen.exe"_s},
        {"Windows desktop given with backslashes", Installation::windows(u"D:\\Bureaublad\\"_s),
         u"Optellen"_s, u"C:\\Rekenen\\Optellen.exe"_s, u"C:\\Rekenen\\Setup.exe"_s,
         u"D:\\Bureaublad\\Rekenen.exe"_s},
        {"no desktop folder", Installation::beside(u"/opt/rekenen"_s, QString()), u"Splitsen"_s,
         u"/opt/rekenen/Splitsen"_s, u"/opt/rekenen/Setup"_s, QString()},
        {"no desktop folder on Windows", Installation::windows(QString()), u"Tafels"_s,
         u"C:\\Rekenen\\Tafels.exe"_s, u"C:\\Rekenen\\Setup.exe"_s, QString()},
    };
    // SCOPED_TRACE puts the case's description into every failure message, because all the rows
    // share the same three expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.installation.programPath(c.program), c.programPath);
        EXPECT_EQ(c.installation.desktopCopySource(), c.source);
        EXPECT_EQ(c.installation.desktopCopyDestination(), c.destination);
    }
}

TEST(Installation, RunningSystemUsesTheMenusOwnFolderAndTheUsersDesktop) {
    const Installation here = Installation::current();
#ifdef Q_OS_WIN
    // On Windows the folder is expected to be fixed, whatever folder the test executable runs
    // from.
    EXPECT_EQ(here.folder(), u"C:\\Rekenen"_s);
#else
    // The folder of the executable, not the working directory (the test runs elsewhere).
    ASSERT_NE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(here.folder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(here.programPath(u"Delen"_s), QCoreApplication::applicationDirPath() + u"/Delen"_s);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // QStandardPaths can report no desktop location on a system without one. In that case the
    // destination is left unchecked instead of failing.
    if (!desktop.isEmpty()) {
        EXPECT_EQ(here.desktopCopyDestination(), desktop + u"/Rekenen.desktop"_s);
    }
#endif
}
