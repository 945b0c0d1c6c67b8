#pragma once
// Where the suite is installed, where its programs are and where the desktop copy goes.
//
// On Windows the suite keeps its fixed folder "C:\Rekenen" and ".exe" names. Elsewhere the suite
// is the folder that holds the menu's own executable and the programs carry no suffix. The
// desktop folder is passed in so that tests can point it at a temporary folder.

#include <QString>

namespace rekenen {

class Installation {
public:
    // The Windows layout: "C:\Rekenen\<name>.exe", desktop copy "<desktop>\Rekenen.exe".
    static Installation windows(const QString& desktopDir);
    // The layout with the programs beside the menu in installDir: "<installDir>/<name>".
    // The start file "Setup" is a desktop entry that starts the installed menu; its desktop copy
    // is "<desktop>/Rekenen.desktop", the launcher file managers show on the desktop.
    static Installation beside(const QString& installDir, const QString& desktopDir);
    // The layout of the running system: its menu executable and its desktop folder.
    // Needs a QCoreApplication.
    static Installation current();

    QString folder() const { return folder_; }
    // The path of a program of the suite; name without suffix, e.g. "Cijferend-Aftrekken".
    QString programPath(const QString& name) const;
    // The installed file that the menu copies to the desktop.
    QString desktopCopySource() const;
    // Where the desktop copy goes; empty when the desktop folder is unknown.
    QString desktopCopyDestination() const;

private:
    Installation(QString folder, QString desktop, QString suffix, QChar separator);
    QString join(const QString& dir, const QString& name) const;

    QString folder_;
    QString desktop_;
    QString suffix_;
    QChar separator_;
};

} // namespace rekenen
