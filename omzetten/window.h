#pragma once
// Omzetten's main window: ten conversion rows and the measure and prefix settings on the shared
// frame.

#include "conversion.h"
#include "sheetwindow.h"
#include "worksheet.h"

#include <array>

class QCheckBox;
class QGroupBox;

namespace frame {
class ClickableLabel;
}

namespace omzetten {

class TForm1 : public frame::SheetWindow {
    Q_OBJECT
public:
    explicit TForm1(frame::Services services = {}, QWidget* parent = nullptr);

    static constexpr int kRows = 10;

    frame::SettingsField* MaxWaarde = nullptr;
    QCheckBox* Eenvoudig = nullptr;
    QCheckBox* OpgaveMetKomma = nullptr;
    QFrame* groep2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QCheckBox*, kMeasures> measureBoxes{}; // Meter, Gram, Liter
    QCheckBox* Meter = nullptr;
    QCheckBox* Gram = nullptr;
    QCheckBox* Liter = nullptr;
    // The twelve prefix boxes, Femto to Giga, by prefix number - 1 (no box for "no prefix").
    std::array<QCheckBox*, kPrefixes> prefixBoxes{};
    frame::ClickableLabel* AlleOptiesWissen = nullptr; // "Beginsituatie"
    frame::ClickableLabel* Label3 = nullptr;           // "Alles kiezen"

    struct Row {
        QLabel* task = nullptr; // the quantity to convert, OefkTeller
        frame::AnswerEdit* result = nullptr;
        QLabel* doel = nullptr; // the target unit, Oefkdoel
        QLabel* kontrol = nullptr;
    };
    std::array<Row, kRows> rows;
    std::array<QString, kRows> ExpectedAnswerText;

    frame::AnswerEdit* answer(int row) const override { return rows[row - 1].result; }
    QString spokenTask(int row) const override;
    QString expectedAnswer(int row) const override { return ExpectedAnswerText[row - 1]; }
    QLabel* mark(int row) const override { return rows[row - 1].kontrol; }

    // The settings as generation reads them from the controls.
    ConversionSettings settings() const;

    void AlleOptiesWissenClick(); // "Beginsituatie": centi and deci only
    void Label3Click();           // "Alles kiezen": every prefix

    Worksheet WorksheetRows; // the exercises of the last print run

protected:
    void GenerateRow(int row) override;
    bool CheckRow(int row) override;

private:
    void buildSettings();
    void buildUnitChoices();
    void buildRows();
    void buildInfo();
    void MeterClick();
};

} // namespace omzetten
