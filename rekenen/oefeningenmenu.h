#pragma once
// The start menu window: fifteen buttons that each start a program of the suite, a close picture,
// and the desktop copy made when the window is first activated.

#include "installation.h"

#include <QWidget>

namespace rekenen {

class ProcessStarter;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The window starts programs through starter, which must outlive it.
    TForm1(Installation installation, ProcessStarter& starter, QWidget* parent = nullptr);

    // The window's fixed size (it has no frame).
    static constexpr QSize kClientSize{429, 467};

protected:
    bool event(QEvent* event) override;

private:
    void FormActivate();
    void Image2Click();
    void Uitvoeren();
    // A button whose program is not in the installation folder is shown unavailable, with a
    // hint that says so; the others are enabled. Checked at start and whenever the menu becomes
    // active again, so that a program installed meanwhile can be started.
    void showAvailablePrograms();

    Installation installation_;
    ProcessStarter& starter_;
    QString programPath_;     // the program the last button asked for
    QString desktopCopyPath_; // where the desktop copy goes
    bool activatedOnce_ = false;
};

} // namespace rekenen
