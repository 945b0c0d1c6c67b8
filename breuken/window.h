#pragma once
// Breuken's main window: five fraction rows and the fraction settings on the shared frame.

#include "fraction.h"
#include "sheetwindow.h"
#include "worksheet.h"

#include <array>

class QCheckBox;

namespace breuken {

class TForm1 : public frame::SheetWindow {
    Q_OBJECT
public:
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);

    static constexpr int kRows = 5;

    frame::SettingsField* MaxTeller = nullptr;
    frame::SettingsField* MaxNoemer = nullptr;
    frame::SettingsField* MaxGetal = nullptr;
    frame::SettingsField* CijfersNaDeKomma = nullptr;
    frame::SignBoxes signBoxes; // RadioGroup1 with Positief, Negatief, PositiefNegatief
    QCheckBox* TellerKleinerDanNoemer = nullptr;
    QCheckBox* GeheleGetallen = nullptr;
    QLabel* NaDeKomma = nullptr;
    QFrame* groep2 = nullptr;

    struct Row {
        QLabel* teller = nullptr; // numerator, OefkTeller
        QLabel* noemer = nullptr; // denominator, OefkNoemer, under the fraction bar
        QLabel* getal = nullptr;  // the number the fraction is taken of, OefkGetal
        frame::AnswerEdit* result = nullptr;
        QLabel* kontrol = nullptr;
    };
    std::array<Row, kRows> rows;

    // The expected answer of each row, made together with the row's exercise.
    std::array<QString, kRows> ExpectedAnswerText;

    frame::AnswerEdit* answer(int row) const override { return rows[row - 1].result; }
    QLabel* mark(int row) const override { return rows[row - 1].kontrol; }
    QString spokenTask(int row) const override;
    QString expectedAnswer(int row) const override { return ExpectedAnswerText[row - 1]; }

    // The settings as generation reads them from the controls. A field being edited counts with
    // its last valid value.
    FractionSettings settings() const;

    Worksheet WorksheetRows; // the exercises of the last print run

protected:
    void GenerateRow(int row) override;
    bool CheckRow(int row) override;

private:
    void buildSettings();
    void buildRows();
    void buildInfo();
};

} // namespace breuken
