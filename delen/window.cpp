/*
 * Builds Delen's division window on the frame's SheetWindow and answers the frame's per-row
 * questions. The constructor builds the settings group, the ten rows and the info panel, then
 * applies the texts to the controls those steps created, then wires the answer fields and attaches
 * printing. Generation and checking meet only in the row labels: GenerateRow writes a dividend and
 * divisor into them, and CheckRow, expectedAnswer and spokenTask read those texts back. settings()
 * reads the controls afresh on each GenerateRow, so a changed setting takes effect with the next
 * generated row.
 */
#include "window.h"

#include "checkboxes.h"
#include "look.h"
#include "pictures.h"
#include "texts.h"

#include <QCheckBox>
#include <QGroupBox>

namespace delen {

using namespace frame;

TForm1::TForm1(Services services, QWidget* parent)
    : SheetWindow(kRows, FrameLayout{}, services, parent) {
    setWindowTitle(kCaption);
    buildSettings();
    buildRows();
    buildInfo();
    applyTexts();
    wireAnswerEdits();
    // Forty exercises, each as screen row 1 shows it.
    attachPrinting(
        kWorksheetRows,
        [this](int index) {
            // index counts from 0 over the 40 records; makeWorksheetRow computes the solution from
            // row 1's texts at once, so record and solution agree.
            WorksheetRows[index] = makeWorksheetRow(rows[0].term1->text(), rows[0].term2->text());
        },
        [this](Sheet sheet, const QString& title) {
            // Both sheets are rendered from the same stored records, so the solutions page matches
            // the exercises of that print run.
            return PageText(WorksheetRows, title, sheet).plainText();
        });
}

void TForm1::buildSettings() {
    Term1 = new SettingsField(QStringLiteral("Term1"), QStringLiteral("10"), 6, {181, 16, 55, 17},
                              Instellingen);
    Term2 = new SettingsField(QStringLiteral("Term2"), QStringLiteral("10"), 6, {180, 40, 56, 17},
                              Instellingen);
    MaxQuotient = new SettingsField(QStringLiteral("MaxQuotient"), QStringLiteral("10"), 6,
                                    {179, 64, 57, 18}, Instellingen);
    addCaptionLeftOf(Term1, QStringLiteral("Term1Label"), kTerm1Caption, colour::white);
    addCaptionLeftOf(Term2, QStringLiteral("Term2Label"), kTerm2Caption, colour::white);
    addCaptionLeftOf(MaxQuotient, QStringLiteral("MaxQuotientLabel"), kMaxQuotientCaption,
                     colour::white);

    signBoxes = addSignBoxes({{246, 0, 197, 115},
                              {kPositiefCaption, kNegatiefCaption, kPositiefNegatiefCaption},
                              {QRect(277, 22, 0, 0), QRect(276, 54, 0, 0), QRect(276, 83, 0, 0)}});

    groep2 = new QFrame(Instellingen);
    groep2->setObjectName(QStringLiteral("groep2"));
    groep2->setGeometry(442, 8, 259, 106);
    setBackground(groep2, colour::teal);
    DeeltalGroterDanDeler = makeCheckBox(groep2, QStringLiteral("DeeltalGroterDanDeler"),
                                         kDeeltalGroterCaption, {108, 13, 0, 0}, CaptionSide::Left);
    GeheleGetallen = makeCheckBox(groep2, QStringLiteral("GeheleGetallen"), kGeheleGetallenCaption,
                                  {100, 45, 0, 0}, CaptionSide::Left);
    // These calls run before wireCheckBox connects the handlers below, so the GeheleGetallen
    // handler does not run for this start state; the hide calls here set by hand what it would do
    // for a ticked box.
    DeeltalGroterDanDeler->setChecked(true);
    GeheleGetallen->setChecked(true);
    DeeltalGroterDanDeler->hide();
    CijfersNaDeKomma = new SettingsField(QStringLiteral("CijfersNaDeKomma"), QStringLiteral("0"), 1,
                                         {225, 75, 17, 19}, groep2);
    NaDeKomma = addLabel(groep2, QStringLiteral("NaDeKomma"), kNaDeKommaCaption, 13, 77,
                         sansFont(13), colour::white);
    NaDeKomma->setBuddy(CijfersNaDeKomma);
    NaDeKomma->hide();
    CijfersNaDeKomma->hide();
    Help->setClears(groep2);

    // What the exercises can use: a dividend and a divisor of at least 1, and up to three digits
    // after the comma.
    Term1->setPresetRange({1, 999999, {}});
    Term2->setPresetRange({1, 999999, {}});
    // Only MaxQuotient allows 0, named "geen grens", matching the help text where 0 puts no limit
    // on the quotient.
    MaxQuotient->setPresetRange({0, 999999, {{0, QStringLiteral("geen grens")}}});
    CijfersNaDeKomma->setPresetRange({0, 3, {}});

    wireSettingsField(Term1);
    wireSettingsField(Term2);
    wireSettingsField(MaxQuotient);
    // Besides the common wiring, a typed value above 3 is put back, e.g. "7" becomes "3".
    wireSettingsField(CijfersNaDeKomma, [this] {
        if (CijfersNaDeKomma->value() > 3) CijfersNaDeKomma->setText(QStringLiteral("3"));
    });
    // ticked is true for whole numbers, which hides the dividend-over-divisor box and the decimals
    // field with its label; unticking shows all three.
    wireCheckBox(GeheleGetallen, [this](bool ticked) {
        DeeltalGroterDanDeler->setVisible(!ticked);
        NaDeKomma->setVisible(!ticked);
        CijfersNaDeKomma->setVisible(!ticked);
    });
    wireCheckBox(DeeltalGroterDanDeler);
}

void TForm1::buildRows() {
    QLabel* header = addLabel(Panel1, QStringLiteral("Label38"), headerText(), 14, 10,
                              sansFont(13, Bold | Italic), colour::navy);
    header->setAccessibleName(QStringLiteral("Kolommen"));
    const QFont rowFont = arialFont(16, Bold | Italic);
    for (int k = 1; k <= kRows; ++k) {
        // The +4 makes the division by 9 round to nearest: row 1 gives 36 + 4/9 = 36, row 2 gives
        // 36 + 248/9 = 63.
        const int y = 36 + ((k - 1) * 244 + 4) / 9; // rows about 27 pixels apart, row 10 at 280
        const QString n = QString::number(k);
        Row& row = rows[k - 1];
        const int numberX = k == 10 ? 3 : (k >= 5 ? 11 : 12);
        addLabel(Panel1, QStringLiteral("Nr") + n, n + u')', numberX, y,
                 sansFont(13, Bold | Italic), colour::navy);
        // The dividend is right-aligned so it ends next to the ":" at x = 171; the divisor is
        // left-aligned from x = 196.
        row.term1 = addLabel(Panel1, QStringLiteral("Oef%1Term1").arg(k), QString(), 50, y, rowFont,
                             colour::black, 106, 18);
        row.term1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        addLabel(Panel1, QStringLiteral("Deel") + n, QStringLiteral(":"), 171, y, rowFont,
                 colour::black);
        row.term2 = addLabel(Panel1, QStringLiteral("Oef%1Term2").arg(k), QString(), 196, y,
                             rowFont, colour::black, 106, 18);
        row.term2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        addLabel(Panel1, QStringLiteral("Is") + n, QStringLiteral("="), 311, y, rowFont,
                 colour::black);
        row.result =
            new AnswerEdit(QStringLiteral("Oef%1Result").arg(k), {337, y - 2, 191, 20}, Panel1);
        row.kontrol = addLabel(Panel1, QStringLiteral("Oef%1Kontrol").arg(k), QString(), 549, y,
                               rowFont, colour::black, 68, 16);
    }
}

void TForm1::buildInfo() {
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
         {16, 99, 527, 120},
         16,
         Plain,
         colour::yellow,
         {}},
        {QStringLiteral("Label2"),
         infoWarning(),
         {16, 230, 553, 99},
         16,
         Plain,
         colour::white,
         colour::black},
    };
    attachInfo(new InfoPanel(
        {272, 42, 585, 384}, items, [] { return programIcon(QStringLiteral(":"), colour::teal); },
        {537, 6, 33, 36}, {286, 338, 36, 25}, this));
}

void TForm1::applyTexts() {
    applyControlTexts(this, Help, kControlTexts, kRows);
}

DivisionSettings TForm1::settings() const {
    DivisionSettings s;
    s.maxDividend = Term1->value();
    s.maxDivisor = Term2->value();
    s.maxQuotient = MaxQuotient->value();
    s.wholeNumbers = GeheleGetallen->isChecked();
    s.digitsAfterComma = CijfersNaDeKomma->value();
    s.dividendNotBelowDivisor = DeeltalGroterDanDeler->isChecked();
    s.signs = signBoxes.signs();
    return s;
}

void TForm1::GenerateRow(int row) {
    // Qualified with delen:: so it calls the free generator of the division code, not this member
    // of the same name.
    const DivisionRow exercise = delen::GenerateRow(settings(), random());
    Row& r = rows[row - 1];
    r.term1->setText(exercise.dividend);
    r.term2->setText(exercise.divisor);
    // The old answer and its mark are cleared so nothing of the previous exercise stays beside the
    // new terms.
    r.result->clear();
    showMark(row, frame::Verdict::None);
}

QString TForm1::spokenTask(int row) const {
    const Row& r = rows[row - 1];
    return r.term1->text() + QStringLiteral(" gedeeld door ") + r.term2->text();
}

QString TForm1::expectedAnswer(int row) const {
    const Row& r = rows[row - 1];
    // The expected quotient is worked out from the texts on screen, so it agrees with what the
    // pupil sees.
    return ExpectedQuotientText(r.term1->text(), r.term2->text());
}

bool TForm1::CheckRow(int row) {
    const Row& r = rows[row - 1];
    return delen::CheckRow(r.result->text(), r.term1->text(), r.term2->text());
}

} // namespace delen
