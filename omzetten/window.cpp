/*
 * Builds the Omzetten main window, TForm1, on top of SheetWindow and connects its controls to the
 * conversion code. The constructor creates the settings fields, the measure and prefix boxes, the
 * ten exercise rows and the info panel, and only then applies the control texts and wires the
 * answer edits. GenerateRow takes a snapshot of the controls through settings(), draws one
 * exercise and writes its task, target and expected answer together. CheckRow later compares the
 * typed text with that stored answer alone. Printing reuses row 1, copying whatever it holds at
 * each call, and every measure and prefix box change runs MeterClick.
 */
#include "window.h"

#include "checkboxes.h"
#include "look.h"
#include "pictures.h"
#include "texts.h"

#include <QCheckBox>
#include <QGroupBox>

namespace omzetten {

using namespace frame;

namespace {

// Timer field geometry inside the settings group, its caption, a 6-character limit and Label4 as
// the caption's object name.
FrameLayout omzettenLayout() {
    FrameLayout layout;
    layout.timerMinutes = {171, 91, 57, 17};
    layout.timerCaption = kTimerCaption;
    layout.timerMinutesLength = 6;
    layout.timerCaptionName = QStringLiteral("Label4");
    return layout;
}

// Places of the prefix boxes in groep2, Femto to Giga (none for "no prefix").
constexpr std::array<QPoint, kPrefixes> kPrefixPlaces = {{
    {130, 10},
    {130, 33},
    {130, 56},
    {130, 80}, // femto, pico, nano, micro
    {211, 10},
    {212, 33},
    {212, 56},
    {0, 0},    // milli, centi, deci, (none)
    {212, 80}, // deca
    {280, 10},
    {280, 33},
    {280, 56},
    {280, 80}, // hecto, kilo, mega, giga
}};

// Positions inside GroupBox1, in kMeasureTable order; indices 0, 1 and 2 become Meter, Gram and
// Liter below.
constexpr std::array<QPoint, kMeasures> kMeasurePlaces = {{{30, 19}, {29, 52}, {28, 86}}};

// Task labels, answer edits and target labels of the ten rows, as laid out in the panel.
struct RowPlace {
    // Task label rectangle: its width is used, but its height is replaced by 21.
    QRect task;
    QPoint equals;
    QRect result;
    // Only a position is given, because every target label is 104 by 18.
    QPoint doel;
    // Only a position is given, because every mark label is 68 by 16.
    QPoint kontrol;
};
constexpr std::array<RowPlace, TForm1::kRows> kRowPlaces = {{
    {{8, 21, 182, 20}, {202, 22}, {218, 20, 227, 20}, {450, 21}, {558, 21}},
    {{9, 49, 182, 20}, {202, 51}, {218, 49, 227, 20}, {450, 50}, {558, 51}},
    {{9, 77, 182, 20}, {202, 79}, {218, 77, 227, 20}, {450, 78}, {558, 78}},
    {{9, 106, 182, 20}, {202, 107}, {218, 105, 227, 20}, {450, 107}, {558, 107}},
    {{9, 133, 182, 20}, {203, 135}, {219, 133, 227, 20}, {450, 133}, {558, 134}},
    {{8, 162, 183, 20}, {203, 163}, {219, 161, 228, 20}, {450, 162}, {558, 162}},
    {{8, 190, 183, 20}, {203, 192}, {219, 190, 228, 20}, {450, 190}, {558, 191}},
    {{8, 218, 183, 20}, {203, 220}, {219, 218, 228, 20}, {450, 219}, {558, 218}},
    {{8, 247, 183, 20}, {203, 248}, {219, 246, 228, 20}, {450, 244}, {558, 247}},
    {{8, 274, 183, 20}, {202, 276}, {219, 274, 228, 20}, {450, 273}, {558, 274}},
}};
// Object names of the "=" labels, row 1 first; the label numbers do not follow row order.
const char16_t* const kEqualsNames[TForm1::kRows] = {u"Label7",  u"Label11", u"Label39", u"Label17",
                                                     u"Label18", u"Label15", u"Label16", u"Label19",
                                                     u"Label20", u"Label21"};

// Builds one of the two text shortcuts in groep2: a centred clickable label with a silver
// background, blue text and a hand cursor.
ClickableLabel* makeShortcut(QWidget* parent, const QString& name, const QString& caption,
                             const QRect& place) {
    auto* label = new ClickableLabel(parent);
    label->setObjectName(name);
    label->setText(caption);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(sansFont(13));
    label->setAutoFillBackground(true);
    setBackground(label, colour::silver);
    setTextColour(label, colour::blue);
    // Greyed while it cannot be clicked (the settings locked), as the boxes beside it.
    QPalette greyed = label->palette();
    greyed.setColor(QPalette::Disabled, QPalette::WindowText, colour::grey);
    label->setPalette(greyed);
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleName(caption);
    return label;
}

} // namespace

TForm1::TForm1(Services services, QWidget* parent)
    : SheetWindow(kRows, omzettenLayout(), services, parent) {
    setWindowTitle(kCaption);
    buildSettings();
    buildUnitChoices();
    buildRows();
    buildInfo();
    // The control texts are applied only after all four build steps, when every named control
    // exists.
    applyControlTexts(this, Help, kControlTexts, kRows);
    wireAnswerEdits();
    // Twenty exercises, each as screen row 1 shows it, with row 1's answer; row 1 checks against
    // the last of them afterwards.
    attachPrinting(
        kWorksheetRows,
        [this](int index) {
            // Copies row 1's task, target and expected answer into worksheet line index. Row 1
            // must hold a newly drawn exercise at each call for the twenty lines to differ.
            WorksheetRows[index] = {rows[0].task->text(), rows[0].doel->text(),
                                    ExpectedAnswerText[0]};
        },
        [this](Sheet sheet, const QString& title) {
            // Lays out all twenty stored lines as plain text for the chosen sheet and title.
            return PageText(WorksheetRows, title, sheet).plainText();
        });
}

void TForm1::buildSettings() {
    // Starts at 1 and accepts at most 6 characters, enough for 999999.
    MaxWaarde = new SettingsField(QStringLiteral("MaxWaarde"), QStringLiteral("1"), 6,
                                  {172, 18, 57, 17}, Instellingen);
    addCaptionLeftOf(MaxWaarde, QStringLiteral("Label1"), kMaxWaardeCaption, colour::white);
    MaxWaarde->setPresetRange({1, 999999, {}}); // values are drawn from 1 up
    Eenvoudig = makeCheckBox(Instellingen, QStringLiteral("Eenvoudig"), kEenvoudigCaption,
                             {125, 41, 103, 17}, CaptionSide::Left);
    OpgaveMetKomma = makeCheckBox(Instellingen, QStringLiteral("OpgaveMetKomma"),
                                  kOpgaveMetKommaCaption, {22, 64, 206, 17}, CaptionSide::Left);
    // Simple mode is ticked at start, and the window test expects this default.
    Eenvoudig->setChecked(true);
    for (QCheckBox* box : {Eenvoudig, OpgaveMetKomma}) box->setCursor(Qt::PointingHandCursor);

    wireSettingsField(MaxWaarde);
    wireCheckBox(Eenvoudig);
    wireCheckBox(OpgaveMetKomma);
}

void TForm1::buildUnitChoices() {
    groep2 = new QFrame(Instellingen);
    groep2->setObjectName(QStringLiteral("groep2"));
    groep2->setGeometry(256, 8, 445, 106);
    setBackground(groep2, colour::teal);
    Help->setClears(groep2);

    GroupBox1 = new QGroupBox(groep2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, -8, 108, 115);
    for (int m = 0; m < kMeasures; ++m) {
        // The table's box name serves as both the object name and the caption.
        const QString name = QString::fromUtf16(kMeasureTable[m].box);
        QCheckBox* box = makeCheckBox(GroupBox1, name, name,
                                      {kMeasurePlaces[m].x(), kMeasurePlaces[m].y(), 0, 0});
        box->setCursor(Qt::PointingHandCursor);
        measureBoxes[m] = box;
    }
    Meter = measureBoxes[0];
    Gram = measureBoxes[1];
    Liter = measureBoxes[2];
    Meter->setChecked(true);
    // Declared as a set in which at least one box stays ticked; MeterClick keeps that rule
    // whenever a box changes.
    declareBoxSet({Meter, Gram, Liter}, Setting::Together::AtLeastOne);

    for (int k = 1; k <= kPrefixes; ++k) {
        // kNoPrefix gets no box. Its slot in prefixBoxes stays null, which settings() and both
        // shortcut handlers check.
        if (k == kNoPrefix) continue;
        const QString name = QString::fromUtf16(prefix(k).box);
        const QPoint at = kPrefixPlaces[k - 1];
        QCheckBox* box = makeCheckBox(groep2, name, name, {at.x(), at.y(), 0, 0});
        box->setCursor(Qt::PointingHandCursor);
        prefixBoxes[k - 1] = box;
    }
    // Centi and deci are always allowed: ticked, and out of the pupil's reach.
    for (int k : {kCenti, kDeci}) {
        prefixBoxes[k - 1]->setChecked(true);
        prefixBoxes[k - 1]->setEnabled(false);
    }

    // One rule for all fifteen boxes, whether the pupil or the program ticks them.
    for (QCheckBox* box : measureBoxes) wireCheckBox(box, [this](bool) { MeterClick(); });
    for (QCheckBox* box : prefixBoxes)
        if (box) wireCheckBox(box, [this](bool) { MeterClick(); });

    AlleOptiesWissen = makeShortcut(groep2, QStringLiteral("AlleOptiesWissen"),
                                    kBeginsituatieCaption, {349, 10, 91, 16});
    Label3 = makeShortcut(groep2, QStringLiteral("Label3"), kAllesKiezenCaption, {349, 80, 93, 16});
    connect(AlleOptiesWissen, &ClickableLabel::clicked, this, &TForm1::AlleOptiesWissenClick);
    connect(Label3, &ClickableLabel::clicked, this, &TForm1::Label3Click);
}

// At least one measure is always ticked: without gram and liter, meter comes back.
void TForm1::MeterClick() {
    // If the wiring reacts to this change, the repeated call finds meter already checked and
    // changes nothing more.
    if (!Gram->isChecked() && !Liter->isChecked()) Meter->setChecked(true);
}

// Restores only the prefix boxes, with centi and deci ticked and the rest cleared; the measure
// boxes and other settings keep their state. It then starts a new series and draws a new sheet, so
// no task from the old settings stays on screen.
void TForm1::AlleOptiesWissenClick() {
    for (int k = 1; k <= kPrefixes; ++k)
        if (QCheckBox* box = prefixBoxes[k - 1]) box->setChecked(k == kCenti || k == kDeci);
    NewSeries();
    NewSheet();
}

void TForm1::Label3Click() {
    // Ticks every prefix box, including centi and deci, which are already ticked and disabled. It
    // then starts a new series and sheet, as the reset shortcut does.
    for (QCheckBox* box : prefixBoxes)
        if (box) box->setChecked(true);
    NewSeries();
    NewSheet();
}

void TForm1::buildRows() {
    addLabel(Panel1, QStringLiteral("Label27"), kHeaderCaption, 580, 4,
             arialFont(13, Bold | Italic), colour::green);
    const QFont rowFont = arialFont(16, Bold | Italic);
    for (int k = 1; k <= kRows; ++k) {
        const RowPlace& at = kRowPlaces[k - 1];
        Row& row = rows[k - 1];
        // Task labels are right-aligned, so every task ends next to its "=" label.
        row.task = addLabel(Panel1, QStringLiteral("Oef%1Teller").arg(k), QString(), at.task.x(),
                            at.task.y(), rowFont, colour::black, at.task.width(), 21);
        row.task->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.task->setCursor(Qt::ForbiddenCursor);
        addLabel(Panel1, QString::fromUtf16(kEqualsNames[k - 1]), QStringLiteral("="),
                 at.equals.x(), at.equals.y(), rowFont, colour::black);
        row.result = new AnswerEdit(QStringLiteral("Oef%1Result").arg(k), at.result, Panel1, 25);
        // Fixed at 104 wide; the window test checks that every unit text fits this width.
        row.doel = addLabel(Panel1, QStringLiteral("Oef%1doel").arg(k), QString(), at.doel.x(),
                            at.doel.y(), rowFont, colour::black, 104, 18);
        row.doel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Receives the row's GOED or FOUT mark.
        row.kontrol = addLabel(Panel1, QStringLiteral("Oef%1Kontrol").arg(k), QString(),
                               at.kontrol.x(), at.kontrol.y(), rowFont, colour::black, 68, 16);
    }
}

void TForm1::buildInfo() {
    // The maker items come first, then the program title and its description.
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
         {57, 99, 470, 140}, // the whole description, 470 wide
         16,
         Plain,
         colour::yellow,
         {}},
    };
    attachInfo(new InfoPanel(
        {272, 42, 585, 293}, items, [] { return programIcon(QStringLiteral("m"), colour::teal); },
        {537, 6, 33, 36}, {286, 247, 36, 25}, this));
}

// A snapshot of the controls at the moment of drawing. A prefix with no box, kNoPrefix, is
// reported as not allowed.
ConversionSettings TForm1::settings() const {
    ConversionSettings s;
    s.maxValue = MaxWaarde->value();
    s.simple = Eenvoudig->isChecked();
    s.withDecimals = OpgaveMetKomma->isChecked();
    for (int m = 0; m < kMeasures; ++m) s.measures[m] = measureBoxes[m]->isChecked();
    for (int k = 1; k <= kPrefixes; ++k)
        s.prefixes[k - 1] = prefixBoxes[k - 1] && prefixBoxes[k - 1]->isChecked();
    return s;
}

void TForm1::GenerateRow(int row) {
    // Draws from the current settings with the window's random source; row is 1-based.
    const ConversionRow exercise = omzetten::GenerateRow(settings(), random());
    Row& r = rows[row - 1];
    r.task->setText(exercise.task);
    r.doel->setText(exercise.target);
    // The previous answer and mark are cleared, so a new task never shows an old verdict.
    r.result->clear();
    showMark(row, frame::Verdict::None);
    // Stored together with the labels because CheckRow reads only this text, so a task and its
    // answer stay matched.
    ExpectedAnswerText[row - 1] = exercise.expected;
}

// Builds a sentence from the task and target, for example "35  kilometer is hoeveel meter".
QString TForm1::spokenTask(int row) const {
    const Row& r = rows[row - 1];
    return r.task->text() + QStringLiteral(" is hoeveel ") + r.doel->text();
}

bool TForm1::CheckRow(int row) {
    // The typed text is compared with the stored answer by value. The window test counts
    // "35000,000" right for 35000 but "35.000,0" wrong.
    return omzetten::CheckRow(rows[row - 1].result->text(), ExpectedAnswerText[row - 1]);
}

} // namespace omzetten
