/*
 * Builds Breuken's main window on the shared SheetWindow frame: the settings group, five fraction
 * rows placed from a fixed coordinate table, and the info panel. It then hands the frame its
 * answer edits and its worksheet printing. The frame reaches the rows through GenerateRow and
 * CheckRow, which take row numbers starting at 1 and pass the work to the free breuken functions
 * of the same names. GenerateRow stores each row's answer in ExpectedAnswerText, where CheckRow,
 * expectedAnswer and the print callback read it back.
 */
#include "window.h"

#include "checkboxes.h"
#include "look.h"
#include "pictures.h"
#include "texts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <limits>

namespace breuken {

using namespace frame;

namespace {

// The places of one fraction row on the exercise panel, and the names of its fixed labels.
struct RowPlaces {
    // The top-left corner of each control on the panel, passed as x and y to addLabel or used in
    // the AnswerEdit rectangle.
    QPoint teller, bar, noemer, van, getal, is, result, kontrol;
    // The object names of the bar, "van" and "=" labels follow no pattern by row, so each row
    // lists its own.
    const char16_t* barName;
    const char16_t* vanName;
    const char16_t* isName;
};

// The table is indexed by row number minus one. The rows step down by about 60 pixels, with small
// offsets that differ from row to row.
const RowPlaces kRowPlaces[TForm1::kRows] = {
    {{32, 24},
     {35, 22},
     {31, 47},
     {154, 33},
     {192, 33},
     {316, 33},
     {342, 31},
     {549, 33},
     u"Label5",
     u"Label12",
     u"Label7"},
    {{32, 85},
     {35, 84},
     {32, 108},
     {154, 94},
     {192, 94},
     {315, 92},
     {341, 90},
     {549, 90},
     u"Label15",
     u"Label16",
     u"Label11"},
    {{32, 143},
     {35, 142},
     {31, 167},
     {154, 154},
     {192, 154},
     {315, 153},
     {341, 151},
     {549, 153},
     u"Label13",
     u"Label19",
     u"Label39"},
    {{30, 203},
     {35, 203},
     {30, 228},
     {154, 213},
     {192, 213},
     {315, 212},
     {341, 210},
     {549, 213},
     u"Label9",
     u"Label20",
     u"Label17"},
    {{29, 258},
     {35, 258},
     {29, 283},
     {154, 274},
     {192, 274},
     {315, 273},
     {341, 271},
     {549, 272},
     u"Label10",
     u"Label21",
     u"Label18"},
};

// A number in its label: the row font, made smaller where the text would not fit the label's
// width (numbers of up to fifteen characters, such as -2147483647,999).
void showNumber(QLabel* label, const QString& text) {
    // The loop tries 16 down to 10 pixels and keeps the first size at which the text fits with a
    // 2-pixel margin. If no size fits, the loop ends at 10. For a 106-pixel number label, the text
    // must measure at most 104 pixels.
    QFont font = arialFont(16, Bold | Italic);
    for (int pixels = 16; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= label->width() - 2) break;
    }
    // The font is set only when it changed, so a label that already has the right size is left
    // untouched.
    if (font != label->font()) label->setFont(font);
    label->setText(text);
}

// Only the timer-minutes rectangle and the name of its caption label are set here. The other
// layout fields keep FrameLayout's defaults.
FrameLayout breukenLayout() {
    FrameLayout layout;
    layout.timerMinutes = {179, 88, 59, 17};
    layout.timerCaptionName = QStringLiteral("Label4");
    return layout;
}

} // namespace

TForm1::TForm1(Services services, QWidget* parent)
    : SheetWindow(kRows, breukenLayout(), services, parent) {
    // The builders run first, so applyControlTexts finds the named controls and wireAnswerEdits
    // finds the rows' answer edits.
    setWindowTitle(kCaption);
    buildSettings();
    buildRows();
    buildInfo();
    applyControlTexts(this, Help, kControlTexts, kRows);
    wireAnswerEdits();
    // Twelve exercises, each as screen row 1 shows it, with row 1's answer; row 1 is checked
    // against the last of them afterwards.
    attachPrinting(
        kWorksheetRows,
        [this](int index) {
            const Row& r = rows[0];
            WorksheetRows[index] = {r.teller->text(), r.noemer->text(), r.getal->text(),
                                    ExpectedAnswerText[0]};
        },
        [this](Sheet sheet, const QString& title) {
            // Both sheets come from the same PageText call: only the sheet value chooses between
            // dotted answer places and solutions.
            return PageText(WorksheetRows, title, sheet).plainText();
        });
}

void TForm1::buildSettings() {
    // Each field gets its object name, its default text, its maximum length and its rectangle. The
    // default "10" is the value the help texts call standard.
    MaxTeller = new SettingsField(QStringLiteral("MaxTeller"), QStringLiteral("10"), 6,
                                  {181, 16, 57, 17}, Instellingen);
    MaxNoemer = new SettingsField(QStringLiteral("MaxNoemer"), QStringLiteral("10"), 6,
                                  {180, 40, 58, 17}, Instellingen);
    // No length limit: any whole number up to 2 147 483 647.
    MaxGetal = new SettingsField(QStringLiteral("MaxGetal"), QStringLiteral("10"), 32767,
                                 {179, 64, 59, 18}, Instellingen);
    addCaptionLeftOf(MaxTeller, QStringLiteral("Label1"), kMaxTellerCaption, colour::white);
    addCaptionLeftOf(MaxNoemer, QStringLiteral("Label3"), kMaxNoemerCaption, colour::white);
    addCaptionLeftOf(MaxGetal, QStringLiteral("Label53"), kMaxGetalCaption, colour::white);

    signBoxes =
        addSignBoxes({{246, 0, 197, 115},
                      {kPositiefCaption, kNegatiefCaption, kPositiefNegatiefCaption},
                      {QRect(277, 22, 129, 17), QRect(276, 54, 129, 17), QRect(276, 83, 161, 17)}});

    groep2 = new QFrame(Instellingen);
    groep2->setObjectName(QStringLiteral("groep2"));
    groep2->setGeometry(442, 8, 259, 106);
    setBackground(groep2, colour::teal);
    TellerKleinerDanNoemer =
        makeCheckBox(groep2, QStringLiteral("TellerKleinerDanNoemer"), kTellerKleinerCaption,
                     {99, 13, 142, 17}, CaptionSide::Left);
    GeheleGetallen = makeCheckBox(groep2, QStringLiteral("GeheleGetallen"), kGeheleGetallenCaption,
                                  {100, 45, 142, 17}, CaptionSide::Left);
    // Both boxes start ticked, and the decimals caption and field are hidden by hand below to
    // match the ticked GeheleGetallen.
    TellerKleinerDanNoemer->setChecked(true);
    GeheleGetallen->setChecked(true);
    NaDeKomma = addLabel(groep2, QStringLiteral("NaDeKomma"), kNaDeKommaCaption, 13, 75,
                         sansFont(13), colour::white, 208, 16);
    CijfersNaDeKomma = new SettingsField(QStringLiteral("CijfersNaDeKomma"), QStringLiteral("0"), 1,
                                         {225, 75, 17, 19}, groep2);
    NaDeKomma->setBuddy(CijfersNaDeKomma);
    NaDeKomma->hide();
    CijfersNaDeKomma->hide();
    Help->setClears(groep2);

    // What the exercises can use: the smallest values a pupil's entry is raised to, and up to
    // three digits after the comma.
    MaxTeller->setPresetRange({1, 999999, {}});
    MaxNoemer->setPresetRange({2, 999999, {}});
    MaxGetal->setPresetRange({4, std::numeric_limits<int>::max(), {}});
    CijfersNaDeKomma->setPresetRange({0, 3, {}});

    // Each check raises a value below the preset minimum to that minimum, and the decimals check
    // lowers anything above 3 to 3. Typing 0 in MaxNoemer leaves "2", and typing 1 in MaxGetal
    // leaves "4".
    wireSettingsField(MaxTeller, [this] {
        if (MaxTeller->value() <= 0) MaxTeller->setText(QStringLiteral("1"));
    });
    wireSettingsField(MaxNoemer, [this] {
        if (MaxNoemer->value() < 2) MaxNoemer->setText(QStringLiteral("2"));
    });
    wireSettingsField(MaxGetal, [this] {
        if (MaxGetal->value() < 4) MaxGetal->setText(QStringLiteral("4"));
    });
    wireSettingsField(CijfersNaDeKomma, [this] {
        if (CijfersNaDeKomma->value() > 3) CijfersNaDeKomma->setText(QStringLiteral("3"));
    });
    // Unticking whole numbers shows the decimals caption and field, and ticking it hides them
    // again.
    wireCheckBox(GeheleGetallen, [this](bool ticked) {
        NaDeKomma->setVisible(!ticked);
        CijfersNaDeKomma->setVisible(!ticked);
    });
    wireCheckBox(TellerKleinerDanNoemer);
}

void TForm1::buildRows() {
    // One label of 553 pixels holds all the column names, spaced by headerText.
    QLabel* header = addLabel(Panel1, QStringLiteral("Label27"), headerText(), 42, 4,
                              arialFont(13, Bold | Italic), colour::green, 553, 16);
    header->setAccessibleName(QStringLiteral("Kolommen"));
    const QFont rowFont = arialFont(16, Bold | Italic);
    // Each number label is 106 by 20 pixels, centred, in the row font. showNumber later shrinks
    // the font to fit this width.
    const auto number = [&](const QString& name, QPoint at) {
        QLabel* label =
            addLabel(Panel1, name, QString(), at.x(), at.y(), rowFont, colour::black, 106, 20);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::ForbiddenCursor);
        return label;
    };
    // k is the row number starting at 1, used in object names. kRowPlaces and rows are indexed
    // from 0.
    for (int k = 1; k <= kRows; ++k) {
        const RowPlaces& at = kRowPlaces[k - 1];
        Row& row = rows[k - 1];
        const QString oef = QStringLiteral("Oef%1").arg(k);
        // The bar lies under the numerator and over the denominator: made first, drawn below them.
        addLabel(Panel1, QString::fromUtf16(at.barName), kFractionBar, at.bar.x(), at.bar.y(),
                 arialFont(20, Bold | Italic), colour::black, 99, 24);
        row.teller = number(oef + QStringLiteral("Teller"), at.teller);
        row.noemer = number(oef + QStringLiteral("Noemer"), at.noemer);
        addLabel(Panel1, QString::fromUtf16(at.vanName), kVan, at.van.x(), at.van.y(), rowFont,
                 colour::black);
        row.getal = number(oef + QStringLiteral("Getal"), at.getal);
        addLabel(Panel1, QString::fromUtf16(at.isName), kIs, at.is.x(), at.is.y(), rowFont,
                 colour::black);
        // One character more than twenty: the longest right answer must fit.
        row.result =
            new AnswerEdit(oef + QStringLiteral("Result"), {at.result.x(), at.result.y(), 191, 20},
                           Panel1, kLongestAnswer);
        // This verdict label is the one mark(row) returns for the row.
        row.kontrol = addLabel(Panel1, oef + QStringLiteral("Kontrol"), QString(), at.kontrol.x(),
                               at.kontrol.y(), rowFont, colour::black, 68, 16);
    }
}

void TForm1::buildInfo() {
    // The shared maker items come first, then Breuken's title, description and decimals warning.
    QVector<InfoItem> items = makerItems();
    items += {
        {QStringLiteral("Label44"),
         kInfoTitle,
         {216, 75, 0, 0},
         16,
         Bold | Underline,
         colour::yellow,
         {}},
        {QStringLiteral("Label45"),
         kInfoDescription,
         {16, 99, 498, 120},
         16,
         Plain,
         colour::yellow,
         {}},
        {QStringLiteral("Label2"),
         decimalsWarning(),
         {16, 230, 553, 99},
         16,
         Plain,
         colour::white,
         colour::black},
    };
    // The icon comes from the lambda: a "½" on maroon.
    attachInfo(new InfoPanel(
        {272, 42, 585, 384}, items, [] { return programIcon(QStringLiteral("½"), colour::maroon); },
        {537, 6, 33, 36}, {286, 338, 36, 25}, this));
}

// The settings are read anew from the controls on each call, so each generated row uses the
// controls' current state.
FractionSettings TForm1::settings() const {
    FractionSettings s;
    s.maxNumerator = MaxTeller->value();
    s.maxDenominator = MaxNoemer->value();
    s.maxNumber = MaxGetal->value();
    s.numeratorNotAboveDenominator = TellerKleinerDanNoemer->isChecked();
    s.wholeNumbers = GeheleGetallen->isChecked();
    s.digitsAfterComma = CijfersNaDeKomma->value();
    s.signs = signBoxes.signs();
    return s;
}

void TForm1::GenerateRow(int row) {
    // The qualified call reaches the free generator. Without the qualification, the name would
    // find this member and call it again.
    const FractionRow exercise = breuken::GenerateRow(settings(), random());
    Row& r = rows[row - 1];
    showNumber(r.teller, exercise.numerator);
    showNumber(r.noemer, exercise.denominator);
    showNumber(r.getal, exercise.number);
    ExpectedAnswerText[row - 1] = exercise.expected;
    // Clearing the answer and resetting the mark keep the verdict of the previous exercise off the
    // new one.
    r.result->clear();
    showMark(row, frame::Verdict::None);
}

QString TForm1::spokenTask(int row) const {
    // The fraction as said in class: "3 op 4 van 20".
    const Row& r = rows[row - 1];
    // The texts come from the labels, so decimals are spoken as shown, with their commas.
    return r.teller->text() + QStringLiteral(" op ") + r.noemer->text() + QStringLiteral(" van ") +
           r.getal->text();
}

bool TForm1::CheckRow(int row) {
    // The entered text is compared with the stored answer of the same row through the free
    // CheckRow, qualified for the same reason as in GenerateRow.
    return breuken::CheckRow(rows[row - 1].result->text(), ExpectedAnswerText[row - 1]);
}

} // namespace breuken
