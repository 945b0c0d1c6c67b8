#pragma once
// Delen's main window: ten division rows and the division settings on the shared frame.

#include "division.h"
#include "sheetwindow.h"
#include "worksheet.h"

#include <array>

class QCheckBox;

namespace delen {

class TForm1 : public frame::SheetWindow {
    Q_OBJECT
public:
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);

    static constexpr int kRows = 10;

    frame::SettingsField* Term1 = nullptr;
    frame::SettingsField* Term2 = nullptr;
    frame::SettingsField* MaxQuotient = nullptr;
    frame::SettingsField* CijfersNaDeKomma = nullptr;
    frame::SignBoxes signBoxes; // RadioGroup1 with Positief, Negatief, PositiefNegatief
    QCheckBox* DeeltalGroterDanDeler = nullptr;
    QCheckBox* GeheleGetallen = nullptr;
    QLabel* NaDeKomma = nullptr;
    QFrame* groep2 = nullptr;

    struct Row {
        QLabel* term1 = nullptr; // dividend, OefkTerm1
        QLabel* term2 = nullptr; // divisor, OefkTerm2
        frame::AnswerEdit* result = nullptr;
        QLabel* kontrol = nullptr;
    };
    std::array<Row, kRows> rows;

    frame::AnswerEdit* answer(int row) const override { return rows[row - 1].result; }
    QLabel* mark(int row) const override { return rows[row - 1].kontrol; }
    QString spokenTask(int row) const override;
    QString expectedAnswer(int row) const override;

    // The settings as generation reads them from the controls.
    DivisionSettings settings() const;

    Worksheet WorksheetRows; // the exercises of the last print run

protected:
    void GenerateRow(int row) override;
    bool CheckRow(int row) override;

private:
    void buildSettings();
    void buildRows();
    void buildInfo();
    void applyTexts();
};

} // namespace delen
