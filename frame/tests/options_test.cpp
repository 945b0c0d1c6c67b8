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
         u"Delen: --set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=10), niet 'Term2'.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--set"_s, u"=10"_s},
         OptionSet::Program,
         u"Delen: --set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=10), niet '=10'.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--zoom"_s, u"0.5"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), niet '0.5'.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--zoom"_s, u"4.01"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), niet '4.01'.\n"
         u"Zie 'Delen --help'."_s},
        {{u"--zoom"_s, u"groot"_s},
         OptionSet::Program,
         u"Delen: --zoom neemt een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), niet "
         u"'groot'.\nZie 'Delen --help'."_s},
        {{u"--zoom"_s, u"2"_s, u"--zoom"_s, u"3"_s},
         OptionSet::Program,
         u"Delen: --zoom is meer dan eens gegeven.\nZie 'Delen --help'."_s},
        {{u"Term2=10"_s},
         OptionSet::Program,
         u"Delen: onverwacht argument 'Term2=10'.\nZie 'Delen --help'."_s},
        // The menu has no settings.
        {{u"--lock"_s},
         OptionSet::Menu,
         u"Delen: onbekende optie '--lock'.\nZie 'Delen --help'."_s},
        {{u"--set"_s, u"a=1"_s},
         OptionSet::Menu,
         u"Delen: onbekende optie '--set'.\nZie 'Delen --help'."_s},
    };
    for (const auto& c : cases) {
        const frame::Options o = parse(c.arguments, c.set);
        EXPECT_EQ(o.error, c.message) << c.arguments.join(u' ').toStdString();
    }
    EXPECT_EQ(frame::kRefusedStatus, 2);
}

const QList<Setting> kSettings = {
    {u"Term2"_s, Setting::Kind::Number, u"Max. Deler"_s, u"10"_s, 6, {}},
    {u"Level"_s, Setting::Kind::Number, u"Niveau"_s, u"0"_s, 1, {}},
    {u"GeheleGetallen"_s, Setting::Kind::CheckBox, u"Gehele getallen"_s, u"on"_s, 0, {}},
    {u"Romeins"_s, Setting::Kind::Radio, u"Romeinse cijfers"_s, u"off"_s, 0, u"numerals"_s},
    {u"Cijfers"_s, Setting::Kind::Radio, u"Cijfers"_s, u"on"_s, 0, u"numerals"_s},
    {u"TwaalfUren"_s, Setting::Kind::Radio, u"12 uren"_s, u"on"_s, 0, u"hours"_s},
    {u"Centi"_s, Setting::Kind::Fixed, u"Centi"_s, u"on"_s, 0, {}},
};

QString check(const QList<Preset>& presets) {
    return frame::checkPresets(kSettings, presets, u"Delen"_s);
}

TEST(Presets, AcceptsWhatEachKindOfControlTakes) {
    for (const QList<Preset>& presets : QList<QList<Preset>>{
             {},
             {{u"Term2"_s, u"10"_s}},
             {{u"Term2"_s, u"-99999"_s}},
             {{u"Term2"_s, u"999999"_s}},
             {{u"Term2"_s, u"0"_s}},
             {{u"Level"_s, u"9"_s}}, // the window's own rule decides about the mode
             {{u"GeheleGetallen"_s, u"off"_s}, {u"Romeins"_s, u"on"_s}},
             {{u"Romeins"_s, u"on"_s}, {u"TwaalfUren"_s, u"on"_s}}, // one of each set
             {{u"GeheleGetallen"_s, u"on"_s}, {u"Term2"_s, u"3"_s}, {u"Level"_s, u"2"_s}},
         })
        EXPECT_EQ(check(presets), QString()) << presets.size();
}

// A preset is checked whole before anything is applied: the first thing wrong is named, with
// the control and what it accepts.
TEST(Presets, RefusalsNameTheControlAndWhatItAccepts) {
    const QString list = u"\nZie 'Delen --list-settings'."_s;
    const struct {
        QList<Preset> presets;
        QString message;
    } cases[] = {
        {{{u"Term3"_s, u"4"_s}}, u"Delen: 'Term3' is geen instelling van Delen."_s},
        {{{u"term2"_s, u"4"_s}}, u"Delen: 'term2' is geen instelling van Delen."_s},
        {{{u"Term2"_s, u"4"_s}, {u"GeheleGetallen"_s, u"on"_s}, {u"Term2"_s, u"5"_s}},
         u"Delen: Term2 (Max. Deler) is meer dan eens ingesteld."_s},
        {{{u"Term2"_s, u"abc"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van hoogstens 6 "
         u"tekens, niet 'abc'."_s},
        {{{u"Term2"_s, u"2,5"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van hoogstens 6 "
         u"tekens, niet '2,5'."_s},
        {{{u"Term2"_s, u""_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van hoogstens 6 "
         u"tekens, niet ''."_s},
        {{{u"Term2"_s, u"1000000"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van hoogstens 6 "
         u"tekens, niet '1000000'."_s},
        {{{u"Level"_s, u"12"_s}},
         u"Delen: Level (Niveau) is een getalveld en neemt een geheel getal van hoogstens 1 "
         u"teken, niet '12'."_s},
        {{{u"GeheleGetallen"_s, u"ja"_s}},
         u"Delen: GeheleGetallen (Gehele getallen) is een vinkje en neemt on of off, niet 'ja'."_s},
        {{{u"GeheleGetallen"_s, u"ON"_s}},
         u"Delen: GeheleGetallen (Gehele getallen) is een vinkje en neemt on of off, niet 'ON'."_s},
        {{{u"Romeins"_s, u"off"_s}},
         u"Delen: Romeins (Romeinse cijfers) is een keuzerondje en neemt on (kiest deze en geen "
         u"andere van dezelfde groep), niet 'off'."_s},
        {{{u"Cijfers"_s, u"on"_s}, {u"TwaalfUren"_s, u"on"_s}, {u"Romeins"_s, u"on"_s}},
         u"Delen: Cijfers (Cijfers) en Romeins (Romeinse cijfers) zijn keuzes uit dezelfde groep: "
         u"er kan er maar één aan staan."_s},
        {{{u"Centi"_s, u"off"_s}},
         u"Delen: Centi (Centi) ligt vast (on) en kan niet ingesteld worden."_s},
        // Checked whole: a good preset before a wrong one does not make it pass.
        {{{u"GeheleGetallen"_s, u"off"_s}, {u"Term2"_s, u"x"_s}},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van hoogstens 6 "
         u"tekens, niet 'x'."_s},
    };
    for (const auto& c : cases) EXPECT_EQ(check(c.presets), c.message + list);
}

TEST(Texts, HelpListsEveryOptionWithAnExample) {
    const QString help = frame::helpText(u"Delen"_s, OptionSet::Program, u"Term2=10"_s);
    for (const QString& option : {u"--help"_s, u"--version"_s, u"--set NAAM=WAARDE"_s,
                                  u"--list-settings"_s, u"--lock"_s, u"--zoom FACTOR"_s})
        EXPECT_TRUE(help.contains(option)) << option.toStdString();
    EXPECT_TRUE(help.startsWith(u"Gebruik: Delen [opties]"_s));
    EXPECT_TRUE(help.contains(u"Delen --set Term2=10 --lock"_s));
    EXPECT_TRUE(help.contains(u"Delen --zoom 2"_s));

    // The keys of every program, with the one that moves between the parts of the window.
    EXPECT_TRUE(help.contains(u"--accessible"_s));
    for (const QString& key :
         {u"F1"_s, u"F2"_s, u"F3"_s, u"F4"_s, u"F5"_s, u"F6"_s, u"F7"_s, u"F8"_s})
        EXPECT_TRUE(help.contains(u"\n  "_s + key)) << key.toStdString();

    const QString menu = frame::helpText(u"Rekenen"_s, OptionSet::Menu, {});
    EXPECT_TRUE(menu.contains(u"--zoom FACTOR"_s));
    EXPECT_TRUE(menu.contains(u"--accessible"_s));
    EXPECT_FALSE(menu.contains(u"--set"_s));
    EXPECT_FALSE(menu.contains(u"--lock"_s));
}

TEST(Texts, VersionIsTheSuites) {
    EXPECT_EQ(frame::versionText(u"Delen"_s), u"Delen (Rekenen) %1\n"_s.arg(frame::suiteVersion()));
    EXPECT_FALSE(frame::suiteVersion().isEmpty());
}

TEST(Texts, SettingsListGivesNameCaptionDefaultAndWhatItTakes) {
    const QString list = frame::settingsListText(u"Delen"_s, kSettings);
    EXPECT_TRUE(list.contains(u"Term2\n    opschrift:  Max. Deler\n    soort:      getalveld\n"
                              u"    standaard:  10\n    neemt:      een geheel getal van "
                              u"hoogstens 6 tekens\n"_s))
        << list.toStdString();
    EXPECT_TRUE(list.contains(u"GeheleGetallen\n    opschrift:  Gehele getallen\n    soort:      "
                              u"vinkje\n    standaard:  on\n    neemt:      on of off\n"_s));
}

} // namespace
