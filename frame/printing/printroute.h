#pragma once
// The printing route of a worksheet program, held by its main window: the printer image opens a
// fresh print dialog; when that dialog closes the main window becomes active again, and its
// activation handler makes a new sheet and then, when printing was asked for, the print run: the
// printer dialog, the worksheet exercises, and one document per sheet.

#include "pagetext.h"
#include "printer.h"
#include "printstate.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace frame {

class TPrintDialoog1;

class PrintRoute : public QObject {
    Q_OBJECT
public:
    // `window` is the main window, disabled while the dialog is open; `activate` is its activation
    // handler, run as soon as the dialog has closed.
    PrintRoute(QWidget* window, std::function<void()> activate);
    ~PrintRoute() override;

    PrintState state;
    Sheet SheetKind = Sheet::None;

    // The printer image was clicked: a new print dialog with its defaults is shown.
    void openDialog();
    // The dialog now open, or null.
    TPrintDialoog1* dialog() const;

    // True when the dialog was closed with OK and no print run has cleared it since.
    bool requested() const { return state.PrintRequested && !state.PrintCancelled; }

    // The print run. Asks for a printer (a cancel ends the run: nothing is generated or printed),
    // then `generate` makes the worksheet exercises, then each sheet's text from `pageText` is
    // printed as one document: the exercise sheet, and the solutions sheet when it was asked for.
    // False when the printer dialog was cancelled or a document could not be printed.
    bool run(const std::function<void()>& generate, const std::function<QString(Sheet)>& pageText);

    // Tests answer the printer dialog through their own port; null restores the system's.
    void setPrinterPort(PrinterPort* port);

protected:
    // Closing the main window (its close box stays live while it is disabled) closes the dialog
    // as a Cancel would: nothing is printed for a window that is gone.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> activate_;
    QPointer<TPrintDialoog1> dialog_;
    SystemPrinter systemPrinter_;
    PrinterPort* port_ = &systemPrinter_;
    std::unique_ptr<QPrinter> printer_; // keeps the user's printer choice for the next run
    bool windowClosed_ = false;
};

} // namespace frame
