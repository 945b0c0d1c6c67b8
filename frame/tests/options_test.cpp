// The command line of the programs: what is read from it, and every refusal with its message.
#include "options.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using frame::OptionSet;
using frame::Preset;
using frame::Setting;

namespace {

frame::Options parse(QStringList arguments, OptionSet set = OptionSet::Program) {
    arguments.prepend(u"/usr/lib/rekenen/Delen"_s);
    return frame::parseOptions(arguments, u"Delen"_s, set);
}

TEST(CommandLine, NoOptionsAsksForNothing) {
    const frame::Options o = parse({});
    EXPECT_TRUE(o.error.isEmpty());
    EXPECT_FALSE(o.help || o.version || o.listSettings || o.lock || o.zoom || o.accessible);
    EXPECT_TRUE(o.presets.isEmpty());
}

TEST(CommandLine, AccessibleForProgramsAndTheMenuAlike) {
    for (const OptionSet set : {OptionSet::Program, OptionSet::Menu}) {
        const frame::Options o = parse({u"--accessible"_s, u"--zoom"_s, u"2"_s}, set);
        ASSERT_TRUE(o.error.isEmpty()) << o.error.toStdString();
        EXPECT_TRUE(o.accessible);
        EXPECT_EQ(o.zoom, 2.0);
    }
    const frame::Options locked =
        parse({u"--set"_s, u"Term2=10"_s, u"--lock"_s, u"--accessible"_s});
    EXPECT_TRUE(locked.error.isEmpty() && locked.accessible && locked.lock);
}

TEST(CommandLine, ReadsEveryOption) {
    const frame::Options o = parse({u"--set"_s, u"Term2=10"_s, u"--lock"_s, u"--set=Positief=off"_s,
                                    u"--zoom"_s, u"1,5"_s, u"--list-settings"_s});
    ASSERT_TRUE(o.error.isEmpty()) << o.error.toStdString();
    EXPECT_EQ(o.presets, (QList<Preset>{{u"Term2"_s, u"10"_s}, {u"Positief"_s, u"off"_s}}));
    EXPECT_TRUE(o.lock);
    EXPECT_TRUE(o.listSettings);
    ASSERT_TRUE(o.zoom);
    EXPECT_DOUBLE_EQ(*o.zoom, 1.5);
    EXPECT_EQ(o.zoomText, u"1,5"_s);
    EXPECT_TRUE(parse({u"-h"_s}).help);
    EXPECT_TRUE(parse({u"--help"_s}).help);
    EXPECT_TRUE(parse({u"-v"_s}).version);
    EXPECT_TRUE(parse({u"--version"_s}).version);
    EXPECT_TRUE(parse({u"--check"_s}).check);
    EXPECT_TRUE(parse({u"--check"_s, u"--zoom"_s, u"fit"_s}, OptionSet::Menu).check);
}

TEST(CommandLine, ZoomFromOneToFour) {
    for (const auto& [text, factor] : {std::pair{u"1"_s, 1.0},
                                       {u"2"_s, 2.0},
                                       {u"1.5"_s, 1.5},
                                       {u"2,25"_s, 2.25},
                                       {u"4"_s, 4.0}}) {
        const frame::Options o = parse({u"--zoom"_s, text});
        ASSERT_TRUE(o.zoom) << text.toStdString();
        EXPECT_DOUBLE_EQ(*o.zoom, factor);
    }
    // fit: the factor is the screen's to give, and passed on as it was given.
    const frame::Options fit = parse({u"--zoom"_s, u"fit"_s});
    EXPECT_TRUE(fit.error.isEmpty());
    EXPECT_TRUE(fit.zoomFit);
    EXPECT_FALSE(fit.zoom);
    EXPECT_EQ(fit.zoomText, u"fit"_s);
}

// The largest factor, in hundredths, at which the window and its frame fit the available area:
// Delen (887 x 647) on a 1920 x 1080 board and a 1366 x 768 laptop.
TEST(CommandLine, FittingZoomIsTheLargestThatFits) {
    const QSize delen(887, 647), frame(8, 40);
    EXPECT_DOUBLE_EQ(frame::fittingZoom(delen, {0, 0}, {1920, 1080}), 1.66); // 1074 high
    EXPECT_DOUBLE_EQ(frame::fittingZoom(delen, frame, {1920, 1080}), 1.6);   // 1036 + 40
    EXPECT_DOUBLE_EQ(frame::fittingZoom(delen, frame, {1366, 768}), 1.12);   // 725 + 40
    EXPECT_DOUBLE_EQ(frame::fittingZoom(delen, frame, {4000, 3000}), 4.0);
    EXPECT_DOUBLE_EQ(frame::fittingZoom(delen, frame, {4000, 3000}, 2.0), 2.0);
    EXPECT_DOUBLE_EQ(frame::fittingZoom(delen, frame, {1024, 600}), 1.0); // not even at 1
    EXPECT_DOUBLE_EQ(frame::fittingZoom({429, 467}, {0, 0}, {1920, 1080}), 2.31);
}

// A factor asked for is lowered only when the window does not fit at it, and only then one line
// says so: Delen (887 x 647) offscreen (no frame), at exactly twice its size and one pixel less.
TEST(CommandLine, OnlyALoweredZoomIsTold) {
    const QSize delen(887, 647);
    struct Case {
        QStringList zoom;
        QSize frame, available;
        double factor;
        QString line;
    };
    const QString lowered =
        u"Delen: --zoom 2 past niet op dit scherm; het venster komt %1 keer zo groot.\n"_s;
    const Case cases[] = {
        {{u"--zoom"_s, u"2"_s}, {0, 0}, {1774, 1294}, 2.0, {}}, // just fits: nothing said
        {{u"--zoom"_s, u"2"_s}, {0, 0}, {4000, 3000}, 2.0, {}},
        {{u"--zoom"_s, u"2"_s}, {0, 0}, {1773, 1294}, 1.99, lowered.arg(u"1,99"_s)},
        {{u"--zoom"_s, u"2"_s}, {0, 0}, {1774, 1293}, 1.99, lowered.arg(u"1,99"_s)},
        {{u"--zoom"_s, u"2"_s}, {8, 40}, {1366, 768}, 1.12, lowered.arg(u"1,12"_s)},
        {{u"--zoom"_s, u"1,5"_s}, {8, 40}, {1920, 1080}, 1.5, {}},
        // fit asks for no factor: whatever it gets is not a lowered one.
        {{u"--zoom"_s, u"fit"_s}, {8, 40}, {1366, 768}, 1.12, {}},
    };
    for (const Case& c : cases) {
        const frame::SettledZoom settled =
            frame::settleZoom(u"Delen"_s, parse(c.zoom), delen, c.frame, c.available);
        const std::string where =
            (c.zoom.join(u' ') + u" on %1x%2"_s.arg(c.available.width()).arg(c.available.height()))
                .toStdString();
        EXPECT_DOUBLE_EQ(settled.factor, c.factor) << where;
        EXPECT_EQ(settled.line, c.line) << where; // once: one line, or none
    }
}

// The options Qt reads itself stay Qt's: they are neither refused nor read as ours.
TEST(CommandLine, LeavesQtsOwnOptionsToQt) {
    const frame::Options o =
        parse({u"-platform"_s, u"offscreen"_s, u"--lock"_s, u"-reverse"_s, u"--style"_s, u"x"_s});
    EXPECT_TRUE(o.error.isEmpty()) << o.error.toStdString();
    EXPECT_TRUE(o.lock);
}

// Every refusal of the command line names what was wrong and where to read more.
TEST(CommandLine, RefusalsSayWhatWasWrong) {
    const struct {
        QStringList arguments;
        OptionSet set;
        QString message;
    } cases[] = {
        {{u"--bogus"_s},
         OptionSet::Program,
         u"Delen: onbekende optie '--bogus'.\nZie 'Delen --help'."_s},
        {{u"-x"_s}, OptionSet::Program, u"Delen: onbekende optie '-x'.\nZie 'Delen --help'."_s},
        {{u"--set"_s},
         OptionSet::Program,
         u"Delen: bij --set hoort een waarde (--set NAAM=WAARDE).\nZie 'Delen --help'."_s},
        {{u"--zoom"_s},
         OptionSet::Program,
         u"Delen: bij --zoom hoort een waarde (--zoom FACTOR).\nZie 'Delen --help'."_s},
        {{u"--set"_s, u"Term2"_s},
         OptionSet::Program,
         u"Delen: --set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=5), niet 'Term2'.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--set"_s, u"=10"_s},
         OptionSet::Program,
         u"Delen: --set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=5), niet '=10'.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--zoom"_s, u"0.5"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt fit of een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), "
         u"niet '0.5'.\nZie 'Delen --help'."_s},
        {{u"--zoom"_s, u"4.01"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt fit of een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), "
         u"niet '4.01'.\nZie 'Delen --help'."_s},
        {{u"--zoom"_s, u"groot"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt fit of een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), "
         u"niet 'groot'.\nZie 'Delen --help'."_s},
        {{u"--zoom"_s, u"Fit"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt fit of een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), "
         u"niet 'Fit'.\nZie 'Delen --help'."_s},
        {{u"--zoom"_s, u"2"_s, u"--zoom"_s, u"3"_s},
         OptionSet::Program,
         u"Delen: --zoom is meer dan eens gegeven.\nZie 'Delen --help'."_s},
        {{u"Term2=10"_s},
         OptionSet::Program,
         u"Delen: onverwacht argument 'Term2=10'.\nZie 'Delen --help'."_s},
        // A value given at length is cut in the message.
        {{u"--set"_s, QString(5000, u'x')},
         OptionSet::Program,
         u"Delen: --set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=5), niet '%1… (5000 "
         u"tekens)'.\nZie 'Delen --help'."_s.arg(QString(40, u'x'))},
        // The menu has no settings; its command is "rekenen".
        {{u"--lock"_s},
         OptionSet::Menu,
         u"Rekenen: --lock hoort bij een programma, niet bij het menu (bijvoorbeeld 'Delen "
         u"--lock'). Het menu neemt --zoom, --adaptive, --remember, --forget, --accessible, "
         u"--check, --help en --version.\nZie 'rekenen --help'."_s},
        {{u"--set"_s, u"a=1"_s},
         OptionSet::Menu,
         u"Rekenen: --set hoort bij een programma, niet bij het menu (bijvoorbeeld 'Delen "
         u"--set'). Het menu neemt --zoom, --adaptive, --remember, --forget, --accessible, "
         u"--check, --help en --version.\nZie 'rekenen --help'."_s},
        {{u"--remember"_s},
         OptionSet::Menu,
         u"Rekenen: --remember hoort bij --adaptive.\nZie 'rekenen --help'."_s},
        // An option without a value given one is named itself, wherever it stands.
        {{u"--set"_s, u"Term2=5"_s, u"--lock=ja"_s, u"--check"_s},
         OptionSet::Program,
         u"Delen: bij --lock hoort geen waarde ('--lock=ja'); geef alleen --lock.\n"
         u"Zie 'Delen --help'."_s},
        {{u"-check=1"_s},
         OptionSet::Program,
         u"Delen: bij --check hoort geen waarde ('-check=1'); geef alleen --check.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--zoom"_s, u"2"_s, u"--adaptive=ja"_s},
         OptionSet::Menu,
         u"Rekenen: bij --adaptive hoort geen waarde ('--adaptive=ja'); geef alleen --adaptive.\n"
         u"Zie 'rekenen --help'."_s},
        // The value of --set may hold anything, also what looks like an option.
        {{u"--set"_s, u"--lock=ja"_s, u"--zoom"_s},
         OptionSet::Program,
         u"Delen: bij --zoom hoort een waarde (--zoom FACTOR).\nZie 'Delen --help'."_s},
        // A slip of the keyboard gets the option meant.
        {{u"--lokc"_s},
         OptionSet::Program,
         u"Delen: onbekende optie '--lokc'. Bedoelt u '--lock'?\nZie 'Delen --help'."_s},
        {{u"--Zoom"_s, u"2"_s},
         OptionSet::Menu,
         u"Rekenen: onbekende optie '--Zoom'. Bedoelt u '--zoom'?\nZie 'rekenen --help'."_s},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        arguments.prepend(c.set == OptionSet::Menu ? u"/usr/lib/rekenen/Rekenen"_s
                                                   : u"/usr/lib/rekenen/Delen"_s);
        const frame::Options o = frame::parseOptions(
            arguments, c.set == OptionSet::Menu ? u"Rekenen"_s : u"Delen"_s, c.set);
        EXPECT_EQ(o.error, c.message) << c.arguments.join(u' ').toStdString();
    }
    EXPECT_EQ(frame::kRefusedStatus, 2);
}

using Together = Setting::Together;
const QStringList kSigns{u"Positief"_s, u"Negatief"_s, u"PositiefNegatief"_s};
const QStringList kMeasures{u"Meter"_s, u"Gram"_s, u"Liter"_s};

Setting number(const QString& name, const QString& caption, const QString& value, int maxLength,
               int minimum, int maximum, QList<std::pair<int, QString>> meanings = {}) {
    Setting s;
    s.name = name;
    s.caption = caption;
    s.value = value;
    s.maxLength = maxLength;
    s.minimum = minimum;
    s.maximum = maximum;
    s.meanings = meanings;
    return s;
}

Setting box(const QString& name, const QString& caption, const QString& value,
            const QStringList& set = {}, Together together = Together::Free,
            Setting::Kind kind = Setting::Kind::CheckBox) {
    Setting s;
    s.name = name;
    s.kind = kind;
    s.caption = caption;
    s.value = value;
    s.group = set.join(u'/');
    s.together = together;
    s.groupNames = set;
    return s;
}

Setting radio(const QString& name, const QString& caption, const QString& value,
              const QStringList& set) {
    return box(name, caption, value, set, Together::OneOf, Setting::Kind::Radio);
}

const QList<Setting> kSettings = {
    number(u"Term2"_s, u"Max. Deler"_s, u"10"_s, 6, 1, 999999),
    number(u"MaxQuotient"_s, u"Max. Quotiënt"_s, u"10"_s, 6, 0, 999999, {{0, u"geen grens"_s}}),
    number(u"Level"_s, u"Mode (0 -> 5)"_s, u"0"_s, 1, 0, 5,
           {{0, u"met kolom- en rijnummers"_s}, {1, u"met rijnummers"_s}}),
    number(u"MaxGetal"_s, u"Max. Getal"_s, u"10"_s, 32767, 4, 2147483647),
    box(u"GeheleGetallen"_s, u"Gehele getallen"_s, u"on"_s),
    box(u"Positief"_s, u"Positief"_s, u"on"_s, kSigns, Together::OneOf),
    box(u"Negatief"_s, u"Negatief"_s, u"off"_s, kSigns, Together::OneOf),
    box(u"PositiefNegatief"_s, u"Positief én negatief"_s, u"off"_s, kSigns, Together::OneOf),
    box(u"Meter"_s, u"Meter"_s, u"on"_s, kMeasures, Together::AtLeastOne),
    box(u"Gram"_s, u"Gram"_s, u"off"_s, kMeasures, Together::AtLeastOne),
    box(u"Liter"_s, u"Liter"_s, u"off"_s, kMeasures, Together::AtLeastOne),
    radio(u"Romeins"_s, u"Romeinse cijfers"_s, u"off"_s, {u"Romeins"_s, u"Cijfers"_s}),
    radio(u"Cijfers"_s, u"Cijfers"_s, u"on"_s, {u"Romeins"_s, u"Cijfers"_s}),
    radio(u"TwaalfUren"_s, u"12 uren"_s, u"on"_s, {u"TwaalfUren"_s, u"VierentwintigUren"_s}),
    box(u"Centi"_s, u"Centi"_s, u"on"_s, {}, Together::Free, Setting::Kind::Fixed),
};

QString check(const QList<Preset>& presets) {
    return frame::checkPresets(kSettings, presets, u"Delen"_s);
}

TEST(Presets, AcceptsWhatEachKindOfControlTakes) {
    for (const QList<Preset>& presets : QList<QList<Preset>>{
             {},
             {{u"Term2"_s, u"10"_s}},
             {{u"Term2"_s, u"1"_s}},
             {{u"Term2"_s, u"999999"_s}},
             {{u"Term2"_s, u" 7 "_s}}, // blanks around it go, as when a pupil leaves the field
             {{u"MaxQuotient"_s, u"0"_s}},
             {{u"Level"_s, u"0"_s}},
             {{u"Level"_s, u"5"_s}},
             {{u"MaxGetal"_s, u"2147483647"_s}},
             {{u"GeheleGetallen"_s, u"off"_s}, {u"Romeins"_s, u"on"_s}},
             {{u"Romeins"_s, u"on"_s}, {u"TwaalfUren"_s, u"on"_s}}, // one of each set
             {{u"GeheleGetallen"_s, u"on"_s}, {u"Term2"_s, u"3"_s}, {u"Level"_s, u"2"_s}},
             // A box of a set that keeps one on can go once another is on, in either order.
             {{u"Negatief"_s, u"on"_s}},
             {{u"Positief"_s, u"off"_s}, {u"PositiefNegatief"_s, u"on"_s}},
             {{u"Positief"_s, u"on"_s}, {u"Negatief"_s, u"off"_s}},
             {{u"Negatief"_s, u"off"_s}}, // already off: nothing to undo
             {{u"Meter"_s, u"off"_s}, {u"Liter"_s, u"on"_s}},
             {{u"Gram"_s, u"on"_s}, {u"Liter"_s, u"on"_s}, {u"Meter"_s, u"off"_s}},
         })
        EXPECT_EQ(check(presets), QString()) << presets.size();
}

// "neemt on of off (aan of uit)": the Dutch words, and ja/nee, are taken wherever on and off are,
// and reach the window as on and off.
TEST(Presets, AanUitAndJaNeeAreOnAndOff) {
    const QList<Preset> given{{u"GeheleGetallen"_s, u"uit"_s},
                              {u"Negatief"_s, u"Aan"_s},
                              {u"Romeins"_s, u"ja"_s},
                              {u"Gram"_s, u"JA"_s},
                              {u"Meter"_s, u"nee"_s},
                              {u"Liter"_s, u"ON"_s},
                              {u"Term2"_s, u"5"_s}};
    EXPECT_EQ(check(given), QString());
    const QList<Preset> applied{{u"GeheleGetallen"_s, u"off"_s},
                                {u"Negatief"_s, u"on"_s},
                                {u"Romeins"_s, u"on"_s},
                                {u"Gram"_s, u"on"_s},
                                {u"Meter"_s, u"off"_s},
                                {u"Liter"_s, u"on"_s},
                                {u"Term2"_s, u"5"_s}};
    EXPECT_EQ(frame::normalizedPresets(kSettings, given), applied);
    // A field keeps its text, even one that reads as a word.
    EXPECT_EQ(frame::normalizedPresets(kSettings, {{u"Term2"_s, u"ja"_s}}),
              (QList<Preset>{{u"Term2"_s, u"ja"_s}}));
}

// A refused start shows its message in a dialog only where no one reads standard error.
TEST(Presets, ARefusalGetsADialogOnlyFromTheDesktop) {
    const struct {
        bool terminal, screen, check, dialog;
    } cases[] = {
        {false, true, false, true},   // a launcher on the desktop
        {true, true, false, false},   // a terminal shows the line
        {false, false, false, false}, // no screen to show it on (a script over ssh)
        {false, true, true, false},   // --check answers on standard error alone
        {true, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame::refusalInADialog(c.terminal, c.screen, c.check), c.dialog)
            << c.terminal << c.screen << c.check;
}

// A preset is checked whole before anything is applied: the first thing wrong is named, with
// the control and what it accepts.
TEST(Presets, RefusalsNameTheControlAndWhatItAccepts) {
    const QString list = u"\nZie 'Delen --list-settings'."_s;
    const struct {
        QList<Preset> presets;
        QString message;
    } cases[] = {
        {{{u"Term3"_s, u"4"_s}},
         u"Delen: 'Term3' is geen instelling van Delen. Bedoelt u 'Term2'?"_s},
        // A name close to a setting's gets it as a suggestion; one far from all gets none.
        {{{u"term2"_s, u"4"_s}},
         u"Delen: 'term2' is geen instelling van Delen. Bedoelt u 'Term2'?"_s},
        {{{u"Trem2"_s, u"4"_s}},
         u"Delen: 'Trem2' is geen instelling van Delen. Bedoelt u 'Term2'?"_s},
        {{{u"Deler"_s, u"4"_s}}, u"Delen: 'Deler' is geen instelling van Delen."_s},
        {{{u"GeheleGetalen"_s, u"aan"_s}},
         u"Delen: 'GeheleGetalen' is geen instelling van Delen. Bedoelt u 'GeheleGetallen'?"_s},
        {{{u"MaxQuotent"_s, u"4"_s}},
         u"Delen: 'MaxQuotent' is geen instelling van Delen. Bedoelt u 'MaxQuotient'?"_s},
        // A setting that cannot be preset is not suggested.
        {{{u"Cent"_s, u"on"_s}}, u"Delen: 'Cent' is geen instelling van Delen."_s},
        {{{u"Term2"_s, u"4"_s}, {u"GeheleGetallen"_s, u"on"_s}, {u"Term2"_s, u"5"_s}},
         u"Delen: Term2 (Max. Deler) is meer dan eens ingesteld."_s},
        {{{u"Term2"_s, u"abc"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet 'abc'."_s},
        {{{u"Term2"_s, u"2,5"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet '2,5'."_s},
        {{{u"Term2"_s, u""_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet ''."_s},
        // Outside the range the exercises can use, though a pupil could type it.
        {{{u"Term2"_s, u"0"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet '0'."_s},
        {{{u"Term2"_s, u"-5"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet '-5'."_s},
        {{{u"MaxQuotient"_s, u"-1"_s}},
         u"Delen: MaxQuotient (Max. Quotiënt) is een getalveld en neemt een geheel getal van 0 "
         u"tot en met 999999, niet '-1'."_s},
        {{{u"Level"_s, u"6"_s}},
         u"Delen: Level (Mode (0 -> 5)) is een getalveld en neemt een geheel getal van 0 tot en "
         u"met 5, niet '6'."_s},
        // Longer than a pupil could type, though within the range.
        {{{u"Term2"_s, u"0000010"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet '0000010'."_s},
        {{{u"MaxGetal"_s, u"2147483648"_s}},
         u"Delen: MaxGetal (Max. Getal) is een getalveld en neemt een geheel getal van 4 tot en "
         u"met 2147483647, niet '2147483648'."_s},
        {{{u"GeheleGetallen"_s, u"waar"_s}},
         u"Delen: GeheleGetallen (Gehele getallen) is een vinkje en neemt on of off (aan of uit), "
         u"niet 'waar'."_s},
        {{{u"GeheleGetallen"_s, u"1"_s}},
         u"Delen: GeheleGetallen (Gehele getallen) is een vinkje en neemt on of off (aan of uit), "
         u"niet '1'."_s},
        {{{u"Romeins"_s, u"off"_s}},
         u"Delen: Romeins (Romeinse cijfers) is een keuzerondje en neemt on (aan); één van: "
         u"Romeins / Cijfers, niet 'off'."_s},
        {{{u"Romeins"_s, u"nee"_s}},
         u"Delen: Romeins (Romeinse cijfers) is een keuzerondje en neemt on (aan); één van: "
         u"Romeins / Cijfers, niet 'nee'."_s},
        // The Dutch words follow the same rules as on and off.
        {{{u"Positief"_s, u"aan"_s}, {u"Negatief"_s, u"ja"_s}},
         u"Delen: Positief (Positief) en Negatief (Negatief) zijn keuzes uit dezelfde groep: er "
         u"kan er maar één aan staan."_s},
        {{{u"Positief"_s, u"uit"_s}},
         u"Delen: Positief (Positief) kan niet uit: van Positief / Negatief / PositiefNegatief "
         u"staat er altijd één aan. Zet er een ander aan, bijvoorbeeld --set Negatief=on."_s},
        {{{u"Cijfers"_s, u"on"_s}, {u"TwaalfUren"_s, u"on"_s}, {u"Romeins"_s, u"on"_s}},
         u"Delen: Cijfers (Cijfers) en Romeins (Romeinse cijfers) zijn keuzes uit dezelfde groep: "
         u"er kan er maar één aan staan."_s},
        // Boxes that exclude each other, named both.
        {{{u"Positief"_s, u"on"_s}, {u"Negatief"_s, u"on"_s}},
         u"Delen: Positief (Positief) en Negatief (Negatief) zijn keuzes uit dezelfde groep: er "
         u"kan er maar één aan staan."_s},
        // The last box on of a set that keeps one on, whatever else is turned off with it.
        {{{u"Positief"_s, u"off"_s}},
         u"Delen: Positief (Positief) kan niet uit: van Positief / Negatief / PositiefNegatief "
         u"staat er altijd één aan. Zet er een ander aan, bijvoorbeeld --set Negatief=on."_s},
        {{{u"Gram"_s, u"off"_s}, {u"Meter"_s, u"off"_s}},
         u"Delen: Meter (Meter) kan niet uit: van Meter / Gram / Liter staat er altijd minstens "
         u"één aan. Zet er een ander aan, bijvoorbeeld --set Gram=on."_s},
        {{{u"Gram"_s, u"on"_s}, {u"Gram"_s, u"off"_s}},
         u"Delen: Gram (Gram) is meer dan eens ingesteld."_s},
        {{{u"Liter"_s, u"on"_s}, {u"Meter"_s, u"off"_s}, {u"Liter"_s, u"off"_s}},
         u"Delen: Liter (Liter) is meer dan eens ingesteld."_s},
        {{{u"Centi"_s, u"off"_s}},
         u"Delen: Centi (Centi) ligt vast (on) en kan niet ingesteld worden."_s},
        // Checked whole: a good preset before a wrong one does not make it pass.
        {{{u"GeheleGetallen"_s, u"off"_s}, {u"Term2"_s, u"x"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet 'x'."_s},
    };
    for (const auto& c : cases) EXPECT_EQ(check(c.presets), c.message + list);
}

// A refused value of thousands of characters is not echoed back whole.
TEST(Presets, ALongRefusedValueIsCutInTheMessage) {
    for (const QString& name : {u"Term2"_s, u"GeheleGetallen"_s}) {
        const QString message = check({{name, QString(5000, u'9')}});
        EXPECT_TRUE(message.contains(u"'%1… (5000 tekens)'"_s.arg(QString(40, u'9'))))
            << message.toStdString();
        EXPECT_LT(message.size(), 400);
    }
    const QString unknown = check({{QString(5000, u'X'), u"1"_s}});
    EXPECT_LT(unknown.size(), 400);
}

TEST(Texts, HelpListsEveryOptionWithAnExample) {
    const QString help = frame::helpText(u"Delen"_s, OptionSet::Program, u"Term2=5"_s);
    for (const QString& option :
         {u"--help"_s, u"--version"_s, u"--set NAAM=WAARDE"_s, u"--list-settings"_s, u"--lock"_s,
          u"--zoom FACTOR"_s, u"--check"_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
    EXPECT_TRUE(help.startsWith(u"Gebruik: Delen [opties]"_s));
    EXPECT_TRUE(help.contains(u"Delen --set Term2=5 --lock\n"_s));
    EXPECT_TRUE(help.contains(u"Delen --zoom fit"_s));

    // The keys of every program, with the one that moves between the parts of the window.
    EXPECT_TRUE(help.contains(u"--accessible"_s));
    for (const QString& key :
         {u"F1"_s, u"F2"_s, u"F3"_s, u"F4"_s, u"F5"_s, u"F6"_s, u"F7"_s, u"F8"_s})
        EXPECT_TRUE(help.contains(u"\n  "_s + key)) << key.toStdString();

    const QString menu = frame::helpText(u"Rekenen"_s, OptionSet::Menu, {});
    EXPECT_TRUE(menu.startsWith(u"Gebruik: rekenen [opties]"_s));
    EXPECT_TRUE(menu.contains(u"rekenen --zoom fit"_s));
    EXPECT_TRUE(menu.contains(u"--check"_s));
    EXPECT_TRUE(menu.contains(u"--accessible"_s));
    EXPECT_FALSE(menu.contains(u"--set"_s));
    EXPECT_FALSE(menu.contains(u"--lock"_s));
    // The menu refuses --list-settings: its help sends the teacher to a program's.
    EXPECT_FALSE(menu.contains(u"zie --list-settings"_s));
    EXPECT_TRUE(menu.contains(u"'Delen --list-settings'"_s));
}

// The suite's version and the program's own, as its window shows it.
TEST(Texts, VersionIsTheProgramsAndTheSuites) {
    EXPECT_EQ(frame::versionText(u"Delen"_s, u"v.7.01"_s),
              u"Delen v.7.01 (Rekenen %1)\n"_s.arg(frame::suiteVersion()));
    EXPECT_EQ(frame::versionText(u"Rekenen"_s), u"Rekenen %1\n"_s.arg(frame::suiteVersion()));
    EXPECT_FALSE(frame::suiteVersion().isEmpty());
    for (const auto& [caption, version] : {std::pair{u"Delen v.7.01 (QVK)"_s, u"v.7.01"_s},
                                           {u"Voorbeeld v.2.1 (QVK)"_s, u"v.2.1"_s},
                                           {u"Splitsen v.1(QVK)"_s, u"v.1"_s},
                                           {u"Rekenen"_s, QString()}})
        EXPECT_EQ(frame::versionInCaption(caption), version) << caption.toStdString();
}

// What a teacher reads before the lesson: each control by its name and caption, its default, and
// what it takes in words, with what some values mean.
TEST(Texts, SettingsListGivesNameCaptionDefaultAndWhatItTakes) {
    const QString list = frame::settingsListText(u"Delen"_s, kSettings);
    for (const QString& entry : {
             u"Term2\n    opschrift:  Max. Deler\n    soort:      getalveld\n"
             u"    standaard:  10\n    neemt:      een geheel getal van 1 tot en met 999999\n"
             u"MaxQuotient\n"_s,
             u"    neemt:      een geheel getal van 0 tot en met 999999\n"
             u"    betekenis:  0 = geen grens\nLevel\n"_s,
             u"    neemt:      een geheel getal van 0 tot en met 5\n"
             u"    betekenis:  0 = met kolom- en rijnummers\n"
             u"                1 = met rijnummers\nMaxGetal\n"_s,
             u"    neemt:      een geheel getal van 4 tot en met 2147483647\n"_s,
             u"GeheleGetallen\n    opschrift:  Gehele getallen\n    soort:      vinkje\n"
             u"    standaard:  on\n    neemt:      on of off (aan of uit)\n"_s,
             u"Negatief\n    opschrift:  Negatief\n    soort:      vinkje\n    standaard:  off\n"
             u"    neemt:      on of off (aan of uit); één van: Positief / Negatief / "
             u"PositiefNegatief\n"_s,
             u"    neemt:      on of off (aan of uit); minstens één van: Meter / Gram / Liter\n"_s,
             u"TwaalfUren\n    opschrift:  12 uren\n    soort:      keuzerondje\n"
             u"    standaard:  on\n    neemt:      on (aan); één van: TwaalfUren / "
             u"VierentwintigUren\n"_s,
             u"Centi\n    opschrift:  Centi\n    soort:      vaste keuze\n    standaard:  on\n"
             u"    neemt:      niets: ligt vast\n"_s,
         })
        EXPECT_TRUE(list.contains(entry)) << entry.toStdString() << "\nin\n" << list.toStdString();
    EXPECT_FALSE(list.contains(u"tekens"_s)); // the field's length says nothing to a teacher
}

} // namespace
