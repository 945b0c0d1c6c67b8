#include "window.h"

#include "accessibility.h"
#include "checkboxes.h"
#include "keyboard.h"
#include "look.h"
#include "numbers.h"
#include "pictures.h"
#include "scoredwork.h"
#include "splitsign.h"
#include "texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace splitsen {

using namespace frame;

namespace {
const QColor kExerciseBackground{212, 208, 199};
constexpr int kCounterMinWidth = 12;
} // namespace

TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      services_(services) {

    setUpExerciseWindow(this, kClientSize, kCaption);

    Label36 = addLabel(this, QStringLiteral("Label36"), kCounterCaption, 196, 107, sansFont(13),
                       colour::black);
    Reeksteller = addLabel(this, QStringLiteral("Reeksteller"), QStringLiteral("1"), 300, 103,
                           sansFont(19), colour::yellow, kCounterMinWidth, 24);
    setBackground(Reeksteller, colour::blue);
    Reeksteller->setAlignment(Qt::AlignCenter);

    buildSettings();
    buildExercise();
    Panel2 = new ScorePanel({601, 136, 177, 338}, this);
    Panel2->setAccessibleName(QStringLiteral("Score"));
    Help = new HelpBar({24, 489, 753, 147}, this);
    buildInfo();
    applyTexts();

    // FormCreate
    NewSeries();
    showExerciseNumber(1);
    random().Reseed();
    setBackground(Panel1, kExerciseBackground);
    onFirstShow(this, [this] { FormActivate(); });
}

TForm1::~TForm1() {
    disconnectControls(this); // no new exercise while the settings fields are deleted
}

void TForm1::buildSettings() {
    GroupBox1 =
        addSettingsGroup(this, {23, 8, 754, 89}, kGroupCaption, QStringLiteral("GroupBox1"));

    MaxSplitsgetal = new SettingsField(QStringLiteral("MaxSplitsgetal"), QStringLiteral("5"), 6,
                                       {289, 25, 54, 19}, GroupBox1);
    MaxSplitsgetal->setAccessibleName(QStringLiteral("Maximum te splitsen getal"));
    Label1 = addLabel(GroupBox1, QStringLiteral("Label1"), kMaximumCaption, 58, 26, sansFont(13),
                      colour::white, 225, 16);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter); // ends just left of the field
    Label1->setBuddy(MaxSplitsgetal);
    MaxSplitsgetal->setPresetRange({1, 999999, {}}); // a number to split is at least 1

    OnderliggendeGetallen =
        makeCheckBox(GroupBox1, QStringLiteral("OnderliggendeGetallen"), kAlsoSmallerCaption,
                     {140, 52, 162, 17}, CaptionSide::Left);

    Image1 = new ClickableImage(QStringLiteral("Image1"), infoPicture({35, 33}), {701, 18, 35, 33},
                                GroupBox1);
    Image1->setAccessibleName(QStringLiteral("Info"));

    wirePracticeField(
        this, MaxSplitsgetal, [this] { MaxSplitsgetalKeyPress(); },
        [this] { MaxSplitsgetalExit(); });
    connect(MaxSplitsgetal, &SettingsField::entered, this, &TForm1::MaxSplitsgetalEnter);
    // Ticked or unticked, by the pupil or in code: the same rule.
    connect(OnderliggendeGetallen, &QCheckBox::toggled, this, &TForm1::OnderliggendeGetallenClick);
}

void TForm1::buildExercise() {
    Panel1 = addPanel(this, QStringLiteral("Panel1"), {23, 136, 546, 338});
    Panel1->setAccessibleName(QStringLiteral("Oefening"));
    const QFont panelFont = arialFont(16, Bold | Italic);
    Panel1->setFont(panelFont);

    const QFont numberFont = arialFont(27, Bold | Italic);
    Splitsgetal = addLabel(Panel1, QStringLiteral("Splitsgetal"), QString(), 224, 16, numberFont,
                           colour::black, 105, 32);
    Splitsgetal->setAlignment(Qt::AlignCenter);

    Image3 = new QLabel(Panel1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(187, 50, 177, 176);
    Image3->setPixmap(splitSignPicture(Image3->size()));

    LinkerSplitsgetal = addLabel(Panel1, QStringLiteral("LinkerSplitsgetal"), QString(), 128, 238,
                                 numberFont, colour::black, 105, 32);
    LinkerSplitsgetal->setAlignment(Qt::AlignCenter);

    Label2 = addLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("+"), 267, 237, panelFont,
                      colour::black);
    Label2->resize(Label2->width(), 32); // stands on the line of the two parts
    Label2->setAlignment(Qt::AlignCenter);

    RechterSplitsgetal = new EventEdit(Panel1);
    RechterSplitsgetal->setObjectName(QStringLiteral("RechterSplitsgetal"));
    RechterSplitsgetal->setGeometry(315, 234, 109, 40);
    RechterSplitsgetal->setFont(numberFont);
    RechterSplitsgetal->setCursor(Qt::IBeamCursor);

    Label3 = addLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("?"), 433, 238,
                      arialFont(27, Bold), colour::navy, 17, 32);
    Label3->setAlignment(Qt::AlignCenter);
    // A press by assistive technology checks as a click does; the verdict stays in the answer's
    // description.
    exposeAsButton(Label3, QStringLiteral("Controleren"), [this] {
        Label3MouseDown();
        Label3MouseUp();
    });
    // A verdict is about the answer it was given for.
    connect(RechterSplitsgetal, &QLineEdit::textEdited, this,
            [this] { describeAnswer(RechterSplitsgetal, 1, spokenTask()); });
    setBackground(Label3, colour::yellow);
    Label3->setCursor(Qt::ArrowCursor);
    Label3->installEventFilter(this);

    VolgendeOefening = new QPushButton(QStringLiteral("OK"), Panel1);
    VolgendeOefening->setObjectName(QStringLiteral("VolgendeOefening"));
    VolgendeOefening->setAccessibleName(QStringLiteral("OK"));
    VolgendeOefening->setGeometry(246, 291, 65, 32);
    VolgendeOefening->setFont(sansFont(13));
    VolgendeOefening->setIcon(okGlyph(18));
    VolgendeOefening->setIconSize({18, 18});
    VolgendeOefening->setFocusPolicy(Qt::ClickFocus); // no tab stop
    VolgendeOefening->setCursor(Qt::ArrowCursor);
    connect(VolgendeOefening, &QPushButton::clicked, this, &TForm1::VolgendeOefeningClick);
    if (accessibleLook()) {
        // The verdict also in a word and a sign beside the coloured answer, while "?" is held.
        Oordeel = addLabel(Panel1, QStringLiteral("Oordeel"), QString(), 454, 238,
                           arialFont(19, Bold), colour::black, 88, 32);
        Oordeel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    KeyboardAccess* keys = keyboardOf(this);
    keys->bindHold(
        KeyAction::Check, Label3, [this] { Label3MouseDown(); }, [this] { Label3MouseUp(); });
    keys->bind(KeyAction::Next, VolgendeOefening);
    keys->setExercise([this] { return QList<QWidget*>{RechterSplitsgetal, VolgendeOefening}; });
    // Enter in the answer acts as the OK button, so that a pupil can work from the keyboard.
    connect(RechterSplitsgetal, &EventEdit::enterPressed, this, [this] {
        if (!Info->isVisible()) VolgendeOefening->click();
    });
}

void TForm1::buildInfo() {
    QVector<InfoItem> items = makerItems(kInfoIntro, {{60, 28}, {210, 24}, {210, 52}, 16});
    items += {
        {QStringLiteral("Label44"),
         kInfoTitle,
         {300, 96, 0, 0},
         24,
         Bold | Underline,
         colour::yellow,
         {},
         true},
    };
    Info = new InfoPanel(
        {23, 20, 755, 453}, items, [] { return programIcon(); }, {680, 16, 56, 56},
        {357, 402, 40, 30}, this);
    Info->setAccessibleName(QStringLiteral("Info over het programma"));
    if (auto* icon = Info->findChild<QLabel*>(QStringLiteral("Image2")))
        icon->setAccessibleName(kInfoTitle);

    Memo1 = new QPlainTextEdit(Info);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(kInfoTitle);
    Memo1->setGeometry(40, 150, 675, 230);
    Memo1->setReadOnly(true);
    Memo1->setFont(sansFont(15));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // five short lines always fit
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, colour::black);
    p.setColor(QPalette::Text, colour::white);
    Memo1->setPalette(p);
    Memo1->setPlainText(infoMemoLines().join(u'\n'));
    Memo1->setCursor(Qt::ArrowCursor);

    Info->openWith(Image1);
}

void TForm1::applyTexts() {
    applyControlTexts(this, Help, kControlTexts);
}

void TForm1::FormActivate() {
    NewExercise();
}

void TForm1::NewExercise() {
    random().Reseed();
    firstCheck.newWork();
    // While the maximum is being typed, the last accepted value counts.
    exercise = splitsen::NewExercise(MaxSplitsgetal->value(), OnderliggendeGetallen->isChecked(),
                                     random());
    Splitsgetal->setText(QString::number(exercise.SplitNumber));
    LinkerSplitsgetal->setText(QString::number(exercise.LeftPart));
    RechterSplitsgetal->clear();
    describeAnswer(RechterSplitsgetal, 1, spokenTask());
    ShowScore();
    RechterSplitsgetal->setFocus(Qt::OtherFocusReason);
}

QString TForm1::spokenTask() const {
    return QStringLiteral("%1 is %2 plus hoeveel").arg(exercise.SplitNumber).arg(exercise.LeftPart);
}

void TForm1::ShowScore() {
    Panel2->ShowScore(QString::number(PointsEarned, 'g', 15), QString::number(PointsMax, 'g', 15));
}

void TForm1::NewSeries() {
    showExerciseNumber(1);
    PointsEarned = 0;
    PointsMax = 0;
    ShowScore();
}

void TForm1::showExerciseNumber(int number) {
    Reeksteller->setText(QString::number(number));
    // The label grows with its number, from its left edge.
    Reeksteller->resize(qMax(kCounterMinWidth, Reeksteller->sizeHint().width()),
                        Reeksteller->height());
}

void TForm1::showVerdict(frame::Verdict verdict) {
    answerVerdict_ = verdict;
    QPalette p = RechterSplitsgetal->palette();
    // Under the accessible look the verdict colours are the nearest that the answer reads on.
    p.setColor(QPalette::Base,
               readableColour(markColour(verdict, colour::white), p.color(QPalette::Text),
                              isLargeText(RechterSplitsgetal->font())));
    RechterSplitsgetal->setPalette(p);
    if (Oordeel)
        Oordeel->setText(verdict == frame::Verdict::None
                             ? QString()
                             : verdictSign(verdict) + u' ' + verdictWord(verdict));
}

void TForm1::Label3MouseDown() {
    const QString answer = RechterSplitsgetal->text().trimmed();
    if (answer != RechterSplitsgetal->text()) RechterSplitsgetal->setText(answer);
    switch (CheckAnswer(answer, exercise.ExpectedRightPart)) {
    case Verdict::Empty:
        break;
    case Verdict::Right:
        firstCheck.checked(1);
        showVerdict(frame::Verdict::Right);
        describeAnswer(RechterSplitsgetal, 1, spokenTask(), frame::Verdict::Right);
        break;
    case Verdict::Wrong:
        firstCheck.checked(0);
        showVerdict(frame::Verdict::Wrong);
        describeAnswer(RechterSplitsgetal, 1, spokenTask(), frame::Verdict::Wrong);
        break;
    case Verdict::NotWhole:
        RechterSplitsgetal->clear();
        break;
    }
}

void TForm1::Label3MouseUp() {
    showVerdict(frame::Verdict::None);
}

void TForm1::VolgendeOefeningClick() {
    // Blanks around the number do not make a typed answer invalid.
    const auto answer = ParseInteger(RechterSplitsgetal->text().trimmed());
    if (!answer) {
        RechterSplitsgetal->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool right = *answer == exercise.ExpectedRightPart;
    const int counted = firstCheck.counted(right);
    if (right) PointsEarned += 1;
    showExerciseNumber(ParseInteger(Reeksteller->text()).value_or(0) + 1);
    PointsMax += 1;
    NewExercise();
    frame::reportScored(this, counted, 1);
}

void TForm1::MaxSplitsgetalEnter() {
    // Remembered whenever the field gets the focus, also in an edit that was never left (another
    // window took the focus), so it is always the last whole number the field held.
    if (!IsNotInteger(MaxSplitsgetal->text()))
        MaxSplitsgetal->RememberedText = MaxSplitsgetal->text();
}

void TForm1::MaxSplitsgetalExit() {
    // Trims; an entry that is not a whole number comes back as it was. A field only passed through
    // with the keyboard starts nothing; after an edit, leaving always starts again, also when the
    // value did not change.
    if (MaxSplitsgetal->validate() == SettingsField::Exit::Untouched) return;
    NewExercise();
    NewSeries();
}

void TForm1::MaxSplitsgetalKeyPress() {
    // Enter: the focus goes to the answer, which makes the field's exit steps run.
    RechterSplitsgetal->setFocus(Qt::OtherFocusReason);
}

void TForm1::OnderliggendeGetallenClick() {
    NewExercise();
    NewSeries();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3) {
        // A quick second press arrives as a double click: it checks all the same.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            Label3MouseDown();
        if (event->type() == QEvent::MouseButtonRelease) Label3MouseUp();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace splitsen
