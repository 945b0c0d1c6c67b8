#include "options.h"

#include "keys.h"
#include "numbers.h"

#include <QCommandLineParser>
#include <QHash>
#include <QSet>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace frame {

namespace {

// Qt's own options, read by the application object: with a value, and without.
const QStringList& qtOptionsWithValue() {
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
    if (!argument.startsWith(u'-')) return {};
    QString name = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
    if (qtOptionsWithValue().contains(name) || qtFlags().contains(name)) return name;
    return {};
}

QString see(const QString& program, const QString& option) {
    return u"\nZie '%1 %2'."_s.arg(program, option);
}

QString refusal(const QString& program, const QString& text, const QString& option) {
    return program + u": "_s + text + see(program, option);
}

std::optional<double> zoomFactor(const QString& text) {
    QString t = text.trimmed();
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
    return {};
}

QString named(const Setting& s) {
    return s.caption.isEmpty() ? s.name : u"%1 (%2)"_s.arg(s.name, s.caption);
}

bool accepts(const Setting& s, const QString& value) {
    switch (s.kind) {
    case Setting::Kind::Number:
        // As the field takes it when a pupil types it and leaves it: no longer than the field
        // lets one type, and a whole number once trimmed.
        return value.size() <= s.maxLength && !IsNotInteger(value.trimmed());
    case Setting::Kind::CheckBox:
        return value == u"on"_s || value == u"off"_s;
    case Setting::Kind::Radio:
        return value == u"on"_s;
    case Setting::Kind::Fixed:
        return false;
    }
    return false;
}

} // namespace

QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString name = i == 0 ? QString() : qtOptionName(arguments[i]);
        if (name.isEmpty()) {
            kept << arguments[i];
            continue;
        }
        if (qtOptionsWithValue().contains(name)) ++i; // and its value
    }
    return kept;
}

Options parseOptions(const QStringList& arguments, const QString& program, OptionSet set) {
    Options options;
    const QStringList args = withoutQtOptions(arguments);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    const QCommandLineOption zoom(u"zoom"_s, QString(), u"FACTOR"_s);
    const QCommandLineOption preset(u"set"_s, QString(), u"NAAM=WAARDE"_s);
    const QCommandLineOption list(u"list-settings"_s);
    const QCommandLineOption lock(u"lock"_s);
    const QCommandLineOption accessible(u"accessible"_s);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(accessible);
    if (set == OptionSet::Program) {
        parser.addOption(preset);
        parser.addOption(list);
        parser.addOption(lock);
    }

    if (!parser.parse(args)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            options.error =
                refusal(program,
                        u"onbekende optie '%1%2'."_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name),
                        u"--help"_s);
        } else {
            // The one other refusal of the parser: an option that takes a value got none.
            const QString last = args.last();
            const QString option = last.startsWith(u"--"_s) ? last : u"--"_s + last.mid(1);
            options.error =
                refusal(program,
                        u"bij %1 hoort een waarde (%2 %3)."_s.arg(
                            option, option, option == u"--zoom"_s ? u"FACTOR"_s : u"NAAM=WAARDE"_s),
                        u"--help"_s);
        }
        return options;
    }
    if (!parser.positionalArguments().isEmpty()) {
        options.error = refusal(
            program, u"onverwacht argument '%1'."_s.arg(parser.positionalArguments().first()),
            u"--help"_s);
        return options;
    }

    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    options.accessible = parser.isSet(accessible);
    if (parser.isSet(zoom)) {
        const QStringList values = parser.values(zoom);
        if (values.size() > 1) {
            options.error = refusal(program, u"--zoom is meer dan eens gegeven."_s, u"--help"_s);
            return options;
        }
        options.zoom = zoomFactor(values.first());
        if (!options.zoom) {
            options.error = refusal(program,
                                    u"--zoom neemt een getal van 1 tot en met 4 (bijvoorbeeld "
                                    u"1,5 of 2), niet '%1'."_s.arg(values.first()),
                                    u"--help"_s);
            return options;
        }
        options.zoomText = values.first().trimmed();
    }
    if (set == OptionSet::Menu) return options;

    options.listSettings = parser.isSet(list);
    options.lock = parser.isSet(lock);
    for (const QString& value : parser.values(preset)) {
        const qsizetype equals = value.indexOf(u'=');
        if (equals <= 0) {
            options.error = refusal(
                program,
                u"--set neemt NAAM=WAARDE (bijvoorbeeld --set Term2=10), niet '%1'."_s.arg(value),
                u"--help"_s);
            return options;
        }
        options.presets.append({value.left(equals), value.mid(equals + 1)});
    }
    return options;
}

QString acceptsText(const Setting& s) {
    switch (s.kind) {
    case Setting::Kind::Number:
        return u"een geheel getal van hoogstens %1 %2"_s.arg(s.maxLength)
            .arg(s.maxLength == 1 ? u"teken"_s : u"tekens"_s);
    case Setting::Kind::CheckBox:
        return u"on of off"_s;
    case Setting::Kind::Radio:
        return u"on (kiest deze en geen andere van dezelfde groep)"_s;
    case Setting::Kind::Fixed:
        return u"niets: ligt vast"_s;
    }
    return {};
}

QString checkPresets(const QList<Setting>& settings, const QList<Preset>& presets,
                     const QString& program) {
    QSet<QString> seen;
    QHash<QString, const Setting*> radioOn; // per set of radio buttons, the one preset on
    for (const Preset& p : presets) {
        const auto it = std::find_if(settings.cbegin(), settings.cend(),
                                     [&](const Setting& s) { return s.name == p.name; });
        if (it == settings.cend())
            return refusal(program, u"'%1' is geen instelling van %2."_s.arg(p.name, program),
                           u"--list-settings"_s);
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
            return refusal(program,
                           u"%1 is een %2 en neemt %3, niet '%4'."_s.arg(
                               named(*it), kindText(it->kind), acceptsText(*it), p.value),
                           u"--list-settings"_s);
        if (it->kind == Setting::Kind::Radio) {
            if (const Setting* other = radioOn.value(it->group))
                return refusal(program,
                               u"%1 en %2 zijn keuzes uit dezelfde groep: er kan er maar één "
                               u"aan staan."_s.arg(named(*other), named(*it)),
                               u"--list-settings"_s);
            radioOn.insert(it->group, &*it);
        }
    }
    return {};
}

QString helpText(const QString& program, OptionSet set, const QString& example) {
    QString t = u"Gebruik: %1 [opties]\n\n"_s.arg(program);
    t += u"Opties:\n"_s;
    t += u"  -h, --help            Toont deze hulp en stopt.\n"_s;
    t += u"  -v, --version         Toont de versie van Rekenen en stopt.\n"_s;
    if (set == OptionSet::Program) {
        t += u"  --set NAAM=WAARDE     Stelt een instelling vooraf in, voor het eerste blad of de\n"
             u"                        eerste opgave; mag vaker gegeven worden. Een getalveld\n"
             u"                        neemt een geheel getal, alsof de leerling het intypt en\n"
             u"                        het veld verlaat (de grenzen van het programma gelden);\n"
             u"                        een vinkje neemt on of off, een keuzerondje on.\n"_s;
        t += u"  --list-settings       Toont alle instellingen met hun naam, opschrift,\n"
             u"                        standaardwaarde en wat ze nemen, en stopt.\n"_s;
        t += u"  --lock                Houdt de instellingen zoals ingesteld, zolang het\n"
             u"                        programma loopt: de leerling kan ze niet wijzigen.\n"_s;
    }
    t += u"  --zoom FACTOR         Toont het hele venster FACTOR keer zo groot, van 1 tot en\n"
         u"                        met 4 (bijvoorbeeld 1,5 of 2), voor een digitaal bord.\n"_s;
    if (set == OptionSet::Menu)
        t += u"                        De programma's die het menu start, krijgen dezelfde\n"
             u"                        --zoom mee.\n"_s;
    t += u"  --accessible          Voor een leerling die meer nodig heeft: elke instelling en\n"
         u"                        elk prentje met Tab bereikbaar, een oordeel ook als teken\n"
         u"                        (\u2713 / \u2717) naast de kleur, teksten met meer contrast,\n"
         u"                        en de hulpbalk volgt ook het toetsenbord.\n"_s;
    if (set == OptionSet::Menu)
        t += u"                        Het menu geeft --accessible door aan elk programma.\n"_s;
    t += u"\nVoorbeelden:\n"_s;
    if (set == OptionSet::Program) {
        t += u"  %1 --list-settings\n"_s.arg(program);
        t += u"  %1 --set %2 --lock\n"_s.arg(program, example);
    }
    t += u"  %1 --zoom 2\n"_s.arg(program);
    if (set == OptionSet::Program) t += keysHelpText();
    t += u"\nZonder opties start %1 zoals altijd. Meer in 'man rekenen'.\n"_s.arg(program);
    return t;
}

QString versionText(const QString& program) {
    return u"%1 (Rekenen) %2\n"_s.arg(program, suiteVersion());
}

QString settingsListText(const QString& program, const QList<Setting>& settings) {
    QString t = u"Instellingen van %1 (in te stellen met --set NAAM=WAARDE):\n\n"_s.arg(program);
    for (const Setting& s : settings) {
        t += u"%1\n"_s.arg(s.name);
        t += u"    opschrift:  %1\n"_s.arg(s.caption.isEmpty() ? u"(geen)"_s : s.caption);
        t += u"    soort:      %1\n"_s.arg(kindText(s.kind));
        t += u"    standaard:  %1\n"_s.arg(s.value);
        t += u"    neemt:      %1\n"_s.arg(acceptsText(s));
    }
    return t;
}

QString suiteVersion() {
    return QStringLiteral(REKENEN_VERSION);
}

} // namespace frame
