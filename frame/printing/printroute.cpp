#include "printroute.h"

#include "printdialog.h"

#include <QEvent>
#include <QPrinter>
#include <QWidget>

namespace frame {

PrintRoute::PrintRoute(QWidget* window, std::function<void()> activate)
    : window_(window), activate_(std::move(activate)) {
    window_->installEventFilter(this);
}

bool PrintRoute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && dialog_) {
        windowClosed_ = true;
        dialog_->reject();
        windowClosed_ = false;
    }
    return QObject::eventFilter(watched, event);
}

PrintRoute::~PrintRoute() {
    delete dialog_.data();
}

TPrintDialoog1* PrintRoute::dialog() const {
    return dialog_;
}

void PrintRoute::setPrinterPort(PrinterPort* port) {
    port_ = port ? port : &systemPrinter_;
}

void PrintRoute::openDialog() {
    delete dialog_.data(); // only one dialog at a time
    dialog_ = new TPrintDialoog1(state, window_);
    // Handled once: keys that queued up for the dialog (a held Enter) can still reach its
    // buttons after it has closed, and close it again.
    connect(
        dialog_, &QDialog::finished, this,
        [this] {
            dialog_->deleteLater(); // hidden now, and never shown again
            dialog_ = nullptr;
            if (windowClosed_) return; // the main window is closing: no new sheet, no print

            // The dialog has gone: the main window becomes active again, and its activation
            // handler makes a new sheet and the print run that was asked for.
            window_->activateWindow();
            if (activate_) activate_();
        },
        Qt::SingleShotConnection);
    dialog_->show();
}

bool PrintRoute::run(const std::function<void()>& generate,
                     const std::function<QString(Sheet)>& pageText) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    state.PrintRequested = port_->choosePrinter(*printer_, window_);
    if (!state.PrintRequested) return false;
    generate();
    bool printed = true;
    const QString fileName = printer_->outputFileName();
    SheetKind = Sheet::Exercises;
    while (SheetKind != Sheet::None) {
        // Printing to a file: the second document goes to a file of its own.
        if (SheetKind == Sheet::Solutions && !fileName.isEmpty())
            printer_->setOutputFileName(solutionsFileName(fileName));
        printed = port_->printDocument(*printer_, pageText(SheetKind)) && printed;
        SheetKind =
            SheetKind == Sheet::Exercises && state.PrintSolutions ? Sheet::Solutions : Sheet::None;
    }
    if (!fileName.isEmpty()) printer_->setOutputFileName(fileName);
    return printed;
}

} // namespace frame
