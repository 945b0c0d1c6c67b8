/*
 * Reads the command lines of the menu and of the programs and writes their Dutch messages and
 * help. parseOptions first drops Qt's own options, runs QCommandLineParser over the rest, and
 * turns each failure into a refusal, a message that names the program and points to --help or
 * --list-settings. Options carries the first refusal found in its error field and nothing read
 * after it. checkPresets checks the --set presets against the settings the window describes,
 * replaying the box rules in leftWithoutBox. The help, version and settings texts and the zoom
 * that fits the screen are made here too.
 */
#include "options.h"

#include "keys.h"
#include "numbers.h"

#include <QCommandLineParser>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace frame {

namespace {

// Qt's own options, read by the application object: with a value, and without.
const QStringList& qtOptionsWithValue() {
    // An option here is dropped by withoutQtOptions together with the argument after it, so the
    // parser never reports it as unknown.
    static const QStringList names{u"platform"_s,
                                   u"platformpluginpath"_s,
                                   u"platformtheme"_s,
                                   u"plugin"_s,
                                   u"qwindowgeometry"_s,
                                   u"qwindowtitle"_s,
                                   u"qwindowicon"_s,
                                   u"display"_s,
                                   u"geometry"_s,
                                   u"style"_s,
                                   u"stylesheet"_s,
                                   u"session"_s,
                                   u"name"_s,
                                   u"title"_s,
                                   u"visual"_s,
                                   u"qmljsdebugger"_s};
    return names;
}

const QStringList& qtFlags() {
    static const QStringList names{u"reverse"_s, u"widgetcount"_s, u"nograb"_s, u"dograb"_s,
                                   u"sync"_s};
    return names;
}

// "-platform" or "--platform": the name, or empty for anything else.
QString qtOptionName(const QString& argument) {
    // Only the bare name is matched, so a written-out "--platform=xcb" is not recognised here and
    // is left for the parser to refuse as unknown.
    if (!argument.startsWith(u'-')) return {};
    QString name = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
    if (qtOptionsWithValue().contains(name) || qtFlags().contains(name)) return name;
    return {};
}

QString see(const QString& command, const QString& option) {
    return u"\nZie '%1 %2'."_s.arg(command, option);
}

// The menu is started by the command "rekenen"; a program by its own name.
QString commandOf(const QString& program, OptionSet set) {
    return set == OptionSet::Menu ? program.toLower() : program;
}

QString refusal(const QString& program, const QString& text, const QString& option,
                OptionSet set = OptionSet::Program) {
    // The refusal reads like "Delen: text" followed by a line "Zie 'Delen --help'.", with the
    // menu's command lowercased.
    return program + u": "_s + text + see(commandOf(program, set), option);
}

// A value echoed in a refusal: a long one is cut, so that the message stays readable.
QString shortened(const QString& value) {
    constexpr qsizetype kLongest = 40;
    if (value.size() <= kLongest) return value;
    // A value of 100 characters is echoed as its first 40 followed by "… (100 tekens)"; the count
    // is in UTF-16 units.
    return value.left(kLongest) + u"… (%1 tekens)"_s.arg(value.size());
}

std::optional<double> zoomFactor(const QString& text) {
    QString t = text.trimmed();
    // Every comma becomes a point, so "1,5" and "1.5" are the same factor; the bounds are
    // inclusive.
    t.replace(u',', u'.');
    bool ok = false;
    const double factor = t.toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor < kSmallestZoom || factor > kLargestZoom)
        return std::nullopt;
    return factor;
}

QString kindText(Setting::Kind kind) {
    switch (kind) {
    case Setting::Kind::Number:
        return u"getalveld"_s;
    case Setting::Kind::CheckBox:
        return u"vinkje"_s;
    case Setting::Kind::Radio:
        return u"keuzerondje"_s;
    case Setting::Kind::Fixed:
        return u"vaste keuze"_s;
    }
    // Reached only for a value outside the enum.
    return {};
}

QString named(const Setting& s) {
    return s.caption.isEmpty() ? s.name : u"%1 (%2)"_s.arg(s.name, s.caption);
}

bool isBox(const Setting& s) {
    return s.kind == Setting::Kind::CheckBox || s.kind == Setting::Kind::Radio;
}

bool accepts(const Setting& s, const QString& value) {
    switch (s.kind) {
    case Setting::Kind::Number: {
        // As a pupil could type it into the field, and a value the exercises can use.
        if (value.size() > s.maxLength) return false;
        const std::optional<int> number = ParseInteger(value.trimmed());
        return number && *number >= s.minimum && *number <= s.maximum;
    }
    case Setting::Kind::CheckBox:
        return switchValue(value).has_value();
    case Setting::Kind::Radio:
        // A radio button takes only a yes word: turning one off is not a preset, since another
        // button of its set must be turned on instead.
        return switchValue(value) == true;
    case Setting::Kind::Fixed:
        // A Fixed setting takes nothing; checkPresets refuses it earlier with its own message.
        return false;
    }
    return false;
}

// The edits (a letter added, left out, changed, or two swapped) that make one name the other,
// whatever the case.
qsizetype editDistance(const QString& given, const QString& name) {
    const QString a = given.toLower();
    const QString b = name.toLower();
    std::vector<std::vector<qsizetype>> d(size_t(a.size() + 1),
                                          std::vector<qsizetype>(size_t(b.size() + 1)));
    for (qsizetype i = 0; i <= a.size(); ++i) d[size_t(i)][0] = i;
    for (qsizetype j = 0; j <= b.size(); ++j) d[0][size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i)
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = [&](qsizetype x, qsizetype y) -> qsizetype& {
                return d[size_t(x)][size_t(y)];
            };
            const qsizetype changed = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + changed});
            // An adjacent swap counts as a single edit instead of the two changes it would
            // otherwise cost.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    return d[size_t(a.size())][size_t(b.size())];
}

// " Bedoelt u 'Term2'?" for a name close to one of `names`, else empty.
QString suggestion(const QString& given, const QStringList& names, const QString& prefix = {}) {
    const QString nearest = nearestName(given, names);
    return nearest.isEmpty() ? QString() : u" Bedoelt u '%1%2'?"_s.arg(prefix, nearest);
}

QString groupText(const Setting& s) {
    return s.groupNames.join(u" / "_s);
}

const Setting* find(const QList<Setting>& settings, const QString& name) {
    for (const Setting& s : settings)
        if (s.name == name) return &s;
    return nullptr;
}

// A group of boxes that must keep one on, and the presets leave none on: the message, else empty.
QString leftWithoutBox(const QList<Setting>& settings, const QList<Preset>& presets,
                       const QString& group, const QString& program) {
    // Starts from each box's described value, keyed by box name; together is read from the group's
    // boxes, ending with the last one listed.
    QHash<QString, bool> on;
    Setting::Together together = Setting::Together::Free;
    for (const Setting& s : settings)
        if (s.group == group) {
            on.insert(s.name, s.value == u"on"_s);
            together = s.together;
        }
    // As the presets are applied: the boxes turned on first (each turning off the rest of a
    // group of which only one can be on), then those turned off.
    for (const Preset& p : presets)
        if (on.contains(p.name) && switchValue(p.value) == true) {
            if (together == Setting::Together::OneOf)
                for (auto it = on.begin(); it != on.end(); ++it) it.value() = false;
            on[p.name] = true;
        }
    // The box named is the one turned off that was on: the one the window would keep on.
    const Preset* turnedOff = nullptr;
    bool wasOn = false;
    for (const Preset& p : presets)
        if (on.contains(p.name) && switchValue(p.value) == false) {
            const bool before = on.value(p.name);
            if (!turnedOff || (before && !wasOn)) {
                turnedOff = &p;
                wasOn = before;
            }
            on[p.name] = false;
        }
    // Refused only when an off preset touched the group and no box of it remains on. E.g. boxes A
    // (on) and B (off) that need at least one, and the preset A=off: A is the box named, and the
    // message proposes --set B=on.
    if (!turnedOff || std::any_of(on.cbegin(), on.cend(), [](bool b) { return b; })) return {};
    // Only called from checkPresets after every preset name has been found, so the box exists.
    const Setting* box = find(settings, turnedOff->name);
    QString other;
    for (const QString& name : box->groupNames)
        if (name != box->name) {
            other = name;
            break;
        }
    return refusal(program,
                   u"%1 kan niet uit: van %2 staat er altijd %3 aan. Zet er een ander aan, "
                   u"bijvoorbeeld --set %4=on."_s.arg(
                       named(*box), groupText(*box),
                       together == Setting::Together::OneOf ? u"één"_s : u"minstens één"_s, other),
                   u"--list-settings"_s);
}

// How an option is written: "-h" for a letter, "--lock" for a word.
QString dashed(const QString& name) {
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// The options of a program that the menu does not take, and those that take a value.
const QStringList kProgramOnly{u"set"_s, u"list-settings"_s, u"lock"_s};
// These take a value; parseRefusal's own scan skips the argument after them.
const QStringList kWithValue{u"zoom"_s, u"set"_s};

QStringList knownOptions(OptionSet set) {
    QStringList names{u"help"_s,     u"version"_s,  u"zoom"_s,   u"check"_s,
                      u"adaptive"_s, u"remember"_s, u"forget"_s, u"accessible"_s};
    if (set == OptionSet::Program) names << kProgramOnly;
    return names;
}

// What the parser refused: an unknown option, an option that takes no value given one
// ("--lock=ja"), or an option that takes a value given none (a --zoom at the end).
QString parseRefusal(const QCommandLineParser& parser, const QStringList& args,
                     const QString& program, OptionSet set) {
    // Only the first unknown option reported by the parser is named.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        if (set == OptionSet::Menu && kProgramOnly.contains(name))
            return refusal(
                program,
                u"%1 hoort bij een programma, niet bij het menu (bijvoorbeeld "
                u"'Delen %1'). Het menu neemt --zoom, --adaptive, --remember, "
                u"--forget, --accessible, --check, --help en --version."_s.arg(dashed(name)),
                u"--help"_s, set);
        return refusal(program,
                       u"onbekende optie '%1'.%2"_s.arg(
                           dashed(shortened(name)), suggestion(name, knownOptions(set), u"--"_s)),
                       u"--help"_s, set);
    }
    // The parser gave no unknown option, so the arguments are scanned again to name the value
    // error: argument 0 (the program) is skipped, the scan stops at "--", and texts that are not
    // options are passed over.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& argument = args[i];
        if (argument == u"--"_s) break;
        if (!argument.startsWith(u'-') || argument == u"-"_s) continue;
        const QString written = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
        const qsizetype equals = written.indexOf(u'=');
        const QString name = equals < 0 ? written : written.left(equals);
        if (kWithValue.contains(name)) {
            // "--zoom=2" carries its value; a bare "--zoom" takes the next argument, whatever it
            // is, and only at the end of the line is the value missing.
            if (equals >= 0) continue;
            if (i + 1 < args.size()) {
                ++i; // its value
                continue;
            }
            return refusal(program,
                           u"bij %1 hoort een waarde (%1 %2)."_s.arg(
                               dashed(name), name == u"zoom"_s ? u"FACTOR"_s : u"NAAM=WAARDE"_s),
                           u"--help"_s, set);
        }
        if (equals >= 0)
            return refusal(program,
                           u"bij %1 hoort geen waarde ('%2'); geef alleen %1."_s.arg(
                               dashed(name), shortened(argument)),
                           u"--help"_s, set);
    }
    // When the scan finds neither case, a general refusal is given.
    return refusal(program, u"de opdrachtregel is niet te lezen."_s, u"--help"_s, set);
}

QString adaptiveHelpText(OptionSet set) {
    // The menu has no settings: each program lists its own ladder.
    QString t =
        u"  --adaptive            Oefent op het niveau van de leerling: de instellingen\n"_s;
    t +=
        set == OptionSet::Menu
            ? u"                        klimmen langs een ladder van niveaus (elk programma\n"
              u"                        toont de zijne, bijvoorbeeld 'Delen --list-settings').\n"_s
            : u"                        klimmen langs een ladder van niveaus (zie --list-settings).\n"_s;
    t += u"                        Na elk blad, of elke vijf opgaven: eerst een niveau hoger\n"
         u"                        bij minstens 90 % goed; daarna over de laatste drie samen\n"
         u"                        een hoger bij minstens 95 %, een lager bij minder dan 55 %\n"
         u"                        (of meteen bij minder dan 30 % in één): ongeveer drie op\n"
         u"                        vier goed. De leerling kan de instellingen (behalve de\n"
         u"                        timer) dan niet wijzigen.\n"
         u"  --remember            Met --adaptive: onthoudt het bereikte niveau per programma\n"
         u"                        voor de volgende start (alleen de niveaus, niets anders).\n"_s;
    if (set == OptionSet::Menu)
        t +=
            u"                        De programma's die het menu start, krijgen --adaptive en\n"
            u"                        --remember mee.\n"
            u"  --forget              Wist de onthouden niveaus van alle programma's en stopt.\n"_s;
    else
        t += u"  --forget              Wist het onthouden niveau van dit programma en stopt.\n"_s;
    return t;
}

} // namespace

// Case and blanks around do not matter; any other word, the empty text included, is neither on nor
// off.
std::optional<bool> switchValue(const QString& value) {
    const QString word = value.trimmed().toLower();
    if (word == u"on"_s || word == u"aan"_s || word == u"ja"_s) return true;
    if (word == u"off"_s || word == u"uit"_s || word == u"nee"_s) return false;
    return std::nullopt;
}

QList<Preset> normalizedPresets(const QList<Setting>& settings, const QList<Preset>& presets) {
    QList<Preset> normalized = presets;
    for (Preset& p : normalized) {
        const Setting* s = find(settings, p.name);
        // Only box settings are rewritten to "on"/"off"; unknown names, number fields and words
        // switchValue does not know are kept as given.
        if (!s || !isBox(*s)) continue;
        if (const std::optional<bool> on = switchValue(p.value)) p.value = *on ? u"on"_s : u"off"_s;
    }
    return normalized;
}

QString nearestName(const QString& given, const QStringList& names) {
    // Close enough to be a slip: one edit in a short name, about one in three in a longer one.
    const qsizetype allowed = std::max<qsizetype>(1, given.size() / 3);
    QString nearest;
    qsizetype best = allowed + 1;
    for (const QString& name : names)
        if (const qsizetype d = editDistance(given, name); d < best) {
            nearest = name;
            best = d;
        }
    return nearest;
}

bool refusalInADialog(bool standardErrorIsTerminal, bool screen, bool check) {
    // A dialog only when there is no terminal to read standard error, there is a screen to show it
    // on, and --check was not given.
    return !standardErrorIsTerminal && screen && !check;
}

QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        // Argument 0, the program, is always kept.
        const QString name = i == 0 ? QString() : qtOptionName(arguments[i]);
        if (name.isEmpty()) {
            kept << arguments[i];
            continue;
        }
        // The argument after a Qt option that takes a value is dropped with it; a flag is dropped
        // alone.
        if (qtOptionsWithValue().contains(name)) ++i; // and its value
    }
    return kept;
}

Options parseOptions(const QStringList& arguments, const QString& program, OptionSet set) {
    Options options;
    const QStringList args = withoutQtOptions(arguments);
    QCommandLineParser parser;
    // A single dash before a word reads as two, so "-lock" is "--lock", as qtOptionName also
    // accepts.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    const QCommandLineOption zoom(u"zoom"_s, QString(), u"FACTOR"_s);
    const QCommandLineOption preset(u"set"_s, QString(), u"NAAM=WAARDE"_s);
    const QCommandLineOption list(u"list-settings"_s);
    const QCommandLineOption lock(u"lock"_s);
    const QCommandLineOption check(u"check"_s);
    const QCommandLineOption adaptive(u"adaptive"_s);
    const QCommandLineOption remember(u"remember"_s);
    const QCommandLineOption forget(u"forget"_s);
    const QCommandLineOption accessible(u"accessible"_s);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(check);
    parser.addOption(adaptive);
    parser.addOption(remember);
    parser.addOption(forget);
    parser.addOption(accessible);
    // The preset, list and lock options exist only for a program; given to the menu they are
    // unknown.
    if (set == OptionSet::Program) {
        parser.addOption(preset);
        parser.addOption(list);
        parser.addOption(lock);
    }

    if (!parser.parse(args)) {
        options.error = parseRefusal(parser, args, program, set);
        return options;
    }
    // No positional argument is taken; the first one is echoed in the refusal.
    if (!parser.positionalArguments().isEmpty()) {
        options.error = refusal(
            program,
            u"onverwacht argument '%1'."_s.arg(shortened(parser.positionalArguments().first())),
            u"--help"_s, set);
        return options;
    }

    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.accessible = parser.isSet(accessible);
    options.check = parser.isSet(check);
    if (parser.isSet(zoom)) {
        const QStringList values = parser.values(zoom);
        // Giving --zoom twice is refused rather than one value winning.
        if (values.size() > 1) {
            options.error =
                refusal(program, u"--zoom is meer dan eens gegeven."_s, u"--help"_s, set);
            return options;
        }
        options.zoomText = values.first().trimmed();
        // "fit" must be written exactly so, apart from blanks around it; anything else is read as
        // a factor.
        options.zoomFit = options.zoomText == u"fit"_s;
        if (!options.zoomFit) options.zoom = zoomFactor(values.first());
        if (!options.zoomFit && !options.zoom) {
            options.error =
                refusal(program,
                        u"--zoom neemt fit of een getal van 1 tot en met 4 "
                        u"(bijvoorbeeld 1,5 of 2), niet '%1'."_s.arg(shortened(values.first())),
                        u"--help"_s, set);
            // On a refusal the zoom text is cleared, so it is not echoed later.
            options.zoomText.clear();
            return options;
        }
    }
    options.adaptive = parser.isSet(adaptive);
    options.remember = parser.isSet(remember);
    options.forget = parser.isSet(forget);
    // --remember needs --adaptive; --forget may stand alone.
    if (options.remember && !options.adaptive) {
        options.error = refusal(program, u"--remember hoort bij --adaptive."_s, u"--help"_s, set);
        return options;
    }
    // The menu's options end here; the program-only ones below are never registered for it.
    if (set == OptionSet::Menu) return options;

    options.listSettings = parser.isSet(list);
    options.lock = parser.isSet(lock);
    for (const QString& value : parser.values(preset)) {
        const qsizetype equals = value.indexOf(u'=');
        // A value with no "=" or with an empty name is refused; an empty value ("Term2=") is kept
        // here and left to checkPresets.
        if (equals <= 0) {
            options.error =
                refusal(program,
                        u"--set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=5), niet '%1'."_s.arg(
                            shortened(value)),
                        u"--help"_s);
            return options;
        }
        // Presets keep the order they were given in; applying them relies on that order within
        // each pass.
        options.presets.append({value.left(equals), value.mid(equals + 1)});
    }
    return options;
}

QString acceptsText(const Setting& s) {
    switch (s.kind) {
    case Setting::Kind::Number:
        return u"een geheel getal van %1 tot en met %2"_s.arg(s.minimum).arg(s.maximum);
    case Setting::Kind::CheckBox:
        switch (s.together) {
        case Setting::Together::Free:
            return u"on of off (aan of uit)"_s;
        case Setting::Together::OneOf:
            return u"on of off (aan of uit); één van: %1"_s.arg(groupText(s));
        case Setting::Together::AtLeastOne:
            return u"on of off (aan of uit); minstens één van: %1"_s.arg(groupText(s));
        }
        return {};
    case Setting::Kind::Radio:
        return u"on (aan); één van: %1"_s.arg(groupText(s));
    case Setting::Kind::Fixed:
        return u"niets: ligt vast"_s;
    }
    return {};
}

QString checkPresets(const QList<Setting>& settings, const QList<Preset>& presets,
                     const QString& program) {
    // Per preset, in the order given: an unknown name (with a suggestion among the names that are
    // not Fixed), a name set twice, a Fixed setting, a value the setting does not take, and a
    // second box turned on in a set that allows one. The first refusal is returned, else empty
    // text.
    QSet<QString> seen;
    QHash<QString, const Setting*> oneOn; // per set of which only one can be on, the preset one
    QStringList groups;                   // the sets of boxes the presets touch
    for (const Preset& p : presets) {
        const Setting* it = find(settings, p.name);
        if (!it) {
            QStringList names;
            for (const Setting& s : settings)
                if (s.kind != Setting::Kind::Fixed) names << s.name;
            return refusal(program,
                           u"'%1' is geen instelling van %2.%3"_s.arg(shortened(p.name), program,
                                                                      suggestion(p.name, names)),
                           u"--list-settings"_s);
        }
        if (seen.contains(p.name))
            return refusal(program, u"%1 is meer dan eens ingesteld."_s.arg(named(*it)),
                           u"--list-settings"_s);
        seen.insert(p.name);
        if (it->kind == Setting::Kind::Fixed)
            return refusal(
                program,
                u"%1 ligt vast (%2) en kan niet ingesteld worden."_s.arg(named(*it), it->value),
                u"--list-settings"_s);
        if (!accepts(*it, p.value))
            return refusal(
                program,
                u"%1 is een %2 en neemt %3, niet '%4'."_s.arg(named(*it), kindText(it->kind),
                                                              acceptsText(*it), shortened(p.value)),
                u"--list-settings"_s);
        const bool onlyOne =
            it->kind == Setting::Kind::Radio || it->together == Setting::Together::OneOf;
        if (onlyOne && switchValue(p.value) == true) {
            // QHash::value gives nullptr when no preset of this group has been turned on yet.
            if (const Setting* other = oneOn.value(it->group))
                return refusal(program,
                               u"%1 en %2 zijn keuzes uit dezelfde groep: er kan er maar één "
                               u"aan staan."_s.arg(named(*other), named(*it)),
                               u"--list-settings"_s);
            oneOn.insert(it->group, it);
        }
        // Only check box sets with a rule are replayed: a radio preset can only turn a button on,
        // so it never leaves its set empty.
        if (it->kind == Setting::Kind::CheckBox && it->together != Setting::Together::Free &&
            !groups.contains(it->group))
            groups << it->group;
    }
    for (const QString& group : groups)
        if (const QString refused = leftWithoutBox(settings, presets, group, program);
            !refused.isEmpty())
            return refused;
    return {};
}

QString helpText(const QString& program, OptionSet set, const QString& example,
                 const std::vector<ProgramKeys>& keys) {
    const QString command = commandOf(program, set);
    QString t = u"Gebruik: %1 [opties]\n\n"_s.arg(command);
    t += u"Opties:\n"_s;
    t += u"  -h, --help            Toont deze hulp en stopt.\n"_s;
    t += u"  -v, --version         Toont de versie en stopt.\n"_s;
    if (set == OptionSet::Program) {
        t += u"  --set NAAM=WAARDE     Stelt een instelling vooraf in, voor het eerste blad of de\n"
             u"                        eerste opgave; mag vaker gegeven worden. Een getalveld\n"
             u"                        neemt een geheel getal binnen zijn grenzen (zie\n"
             u"                        --list-settings), en wordt ingevuld alsof de leerling het\n"
             u"                        intypt en het veld verlaat;\n"
             u"                        een vinkje neemt on of off (of aan/uit, ja/nee), een\n"
             u"                        keuzerondje on (of aan, ja).\n"_s;
        t += u"  --list-settings       Toont alle instellingen met hun naam, opschrift,\n"
             u"                        standaardwaarde en wat ze nemen, en stopt.\n"_s;
        t += u"  --lock                Houdt de instellingen zoals ingesteld, zolang het\n"
             u"                        programma loopt: de leerling kan ze niet wijzigen.\n"_s;
    }
    t += adaptiveHelpText(set);
    t += u"  --zoom FACTOR         Toont het hele venster FACTOR keer zo groot, van 1 tot en\n"
         u"                        met 4 (bijvoorbeeld 1,5 of 2), voor een digitaal bord.\n"
         u"                        Met fit zo groot als op het scherm past; een factor die\n"
         u"                        niet past, wordt verlaagd tot hij past.\n"_s;
    if (set == OptionSet::Menu)
        t += u"                        De programma's die het menu start, krijgen dezelfde\n"
             u"                        --zoom mee.\n"_s;
    t += u"  --check               Controleert de opdrachtregel zoals een start dat doet,\n"
         u"                        zonder venster en zonder scherm: toont \"in orde\"\n"
         u"                        (afsluitstatus 0) of de melding (afsluitstatus 2).\n"_s;
    t += u"  --accessible          Voor een leerling die meer nodig heeft: elke instelling en\n"
         u"                        elk prentje met Tab bereikbaar, een oordeel ook als teken\n"
         u"                        (\u2713 / \u2717) naast de kleur, teksten met meer contrast,\n"
         u"                        en de hulpbalk volgt ook het toetsenbord.\n"_s;
    if (set == OptionSet::Menu)
        t += u"                        Het menu geeft --accessible door aan elk programma.\n"_s;
    t += u"\nVoorbeelden:\n"_s;
    if (set == OptionSet::Program) {
        t += u"  %1 --list-settings\n"_s.arg(command);
        t += u"  %1 --set %2 --lock\n"_s.arg(command, example);
        t += u"  %1 --set %2 --lock --check\n"_s.arg(command, example);
        t += u"  %1 --adaptive --remember\n"_s.arg(command);
    }
    t += u"  %1 --zoom fit\n"_s.arg(command);
    // Only a program's help lists the keys, each program's own ones as passed in.
    if (set == OptionSet::Program) t += keysHelpText(keys);
    t += u"\nZonder opties start %1 zoals altijd. Meer in 'man rekenen'.\n"_s.arg(program);
    return t;
}

QString versionText(const QString& program, const QString& programVersion) {
    // Without a program version only the suite's version follows the name.
    if (programVersion.isEmpty()) return u"%1 %2\n"_s.arg(program, suiteVersion());
    return u"%1 %2 (Rekenen %3)\n"_s.arg(program, programVersion, suiteVersion());
}

QString checkedText() {
    return u"in orde\n"_s;
}

QString noScreenText(const QString& program) {
    return u"%1: dit programma heeft een scherm nodig, maar er is er geen (DISPLAY en "
           u"WAYLAND_DISPLAY zijn niet gezet). Met --check wordt de opdrachtregel zonder scherm "
           u"gecontroleerd.\n"_s.arg(program);
}

QString zoomLoweredText(const QString& program, const QString& asked, double factor) {
    return u"%1: --zoom %2 past niet op dit scherm; het venster komt %3 keer zo groot.\n"_s.arg(
        program, asked, FormatNumber(static_cast<long double>(factor)));
}

QString versionInCaption(const QString& caption) {
    // The first match of "v." with an optional blank and dotted digits, such as "v.1.2" or "v. 3";
    // empty text when the caption has none.
    static const QRegularExpression version(u"v\\.\\s?[0-9]+(\\.[0-9]+)*"_s);
    return version.match(caption).captured();
}

double fittingZoom(QSize window, QSize frame, QSize available, double largest) {
    // In hundredths, so that the factor read back is the one that was checked.
    const auto fits = [&](int hundredths) {
        const auto scaled = [&](int length) {
            return static_cast<int>(std::ceil(length * hundredths / 100.0));
        };
        return scaled(window.width()) + frame.width() <= available.width() &&
               scaled(window.height()) + frame.height() <= available.height();
    };
    int best = static_cast<int>(std::lround(kSmallestZoom * 100));
    // Every hundredth up to the largest is tried and the last that fits is kept, even if some
    // smaller factor does not fit; when none above the smallest fits, the smallest is returned
    // whether or not it fits. E.g. a window 800 wide with a frame of 20 in 1940 fits at 2,40 (1920
    // + 20) but not at 2,41 (1928 + 20).
    for (int h = best + 1; h <= static_cast<int>(std::lround(largest * 100)); ++h)
        if (fits(h)) best = h;
    return best / 100.0;
}

SettledZoom settleZoom(const QString& program, const Options& options, QSize window, QSize frame,
                       QSize available) {
    // Without --zoom the factor asked is 1, which also caps the search; with fit the cap is the
    // largest zoom.
    const double asked = options.zoom.value_or(1);
    const double fitting =
        fittingZoom(window, frame, available, options.zoomFit ? kLargestZoom : asked);
    // A lowered factor is reported only for a number asked, never for fit.
    if (!options.zoomFit && fitting < asked)
        return {fitting, zoomLoweredText(program, options.zoomText, fitting)};
    return {fitting, {}};
}

QString settingsListText(const QString& program, const QList<Setting>& settings) {
    QString t = u"Instellingen van %1 (in te stellen met --set NAAM=WAARDE):\n\n"_s.arg(program);
    for (const Setting& s : settings) {
        t += u"%1\n"_s.arg(s.name);
        t += u"    opschrift:  %1\n"_s.arg(s.caption.isEmpty() ? u"(geen)"_s : s.caption);
        t += u"    soort:      %1\n"_s.arg(kindText(s.kind));
        t += u"    standaard:  %1\n"_s.arg(s.value);
        t += u"    neemt:      %1\n"_s.arg(acceptsText(s));
        // The first meaning carries the "betekenis:" label; each one after it is indented 16
        // spaces to line up under it.
        for (qsizetype i = 0; i < s.meanings.size(); ++i)
            t += u"%1%2 = %3\n"_s.arg(i == 0 ? u"    betekenis:  "_s : QString(16, u' '))
                     .arg(s.meanings[i].first)
                     .arg(s.meanings[i].second);
    }
    return t;
}

QString suiteVersion() {
    // REKENEN_VERSION is a preprocessor macro that must be defined when this file is compiled.
    return QStringLiteral(REKENEN_VERSION);
}

} // namespace frame
