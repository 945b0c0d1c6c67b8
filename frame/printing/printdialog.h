#pragma once
// The print dialog of the worksheet programs: the title of the worksheet and whether a solutions
// sheet is wanted. A fresh dialog is made for each print request; while it is open the main window
// is disabled, and when it closes (OK, Cancel or Escape) the main window is enabled again and the
// dialog reports `finished`.

#include "printstate.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class TPrintDialoog1 : public QDialog {
    Q_OBJECT
public:
    TPrintDialoog1(PrintState& state, QWidget* mainWindow);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* OKKnop = nullptr;
    QPushButton* CancelKnop = nullptr;

    void FormActivate();
    void OKKnopClick();
    void CancelKnopClick();

    // Escape and closing the window count as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    PrintState& state_;
    QPointer<QWidget> mainWindow_;
    bool activated_ = false;
};

} // namespace frame
