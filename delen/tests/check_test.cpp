// Delen and the menu as an IT person meets them over ssh or in a script, with no screen at all:
// --check answers for a whole command line as a start would, and a normal start says in one line
// that it needs a screen, instead of the toolkit's abort.
#include "withoutscreen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using frame::test::Outcome;
using frame::test::runWithoutScreen;

const QString delen = QStringLiteral(DELEN_PROGRAM);
const QString menu = QStringLiteral(REKENEN_PROGRAM);

TEST(WithoutAScreen, CheckAnswersForTheWholeCommandLine) {
    const QString noScreen = u": dit programma heeft een scherm nodig, maar er is er geen (DISPLAY "
                             u"en WAYLAND_DISPLAY zijn niet gezet). Met --check wordt de "
                             u"opdrachtregel zonder scherm gecontroleerd.\n"_s;
    const struct {
        QString program;
        QStringList arguments;
        int status;
        QString out, err;
    } cases[] = {
        {delen, {u"--check"_s}, 0, u"in orde\n"_s, {}},
        {delen,
         {u"--set"_s, u"Term2=5"_s, u"--set"_s, u"Negatief=on"_s, u"--lock"_s, u"--zoom"_s,
          u"fit"_s, u"--check"_s},
         0,
         u"in orde\n"_s,
         {}},
        {menu, {u"--zoom"_s, u"fit"_s, u"--check"_s}, 0, u"in orde\n"_s, {}},
        // Refused as a start would refuse it, with the same message.
        {delen,
         {u"--set"_s, u"Term2=tien"_s, u"--check"_s},
         2,
         {},
         u"Delen: Term2 (Max. Deler) is een getalveld en neemt een geheel getal van 1 tot en met "
         u"999999, niet 'tien'.\nZie 'Delen --list-settings'.\n"_s},
        {delen,
         {u"--check"_s, u"--set"_s, u"Deler=5"_s},
         2,
         {},
         u"Delen: 'Deler' is geen instelling van Delen.\nZie 'Delen --list-settings'.\n"_s},
        {delen,
         {u"--check"_s, u"--zoom"_s, u"5"_s},
         2,
         {},
         u"Delen: --zoom neemt fit of een getal van 1 tot en met 4 (bijvoorbeeld 1,5 of 2), niet "
         u"'5'.\nZie 'Delen --help'.\n"_s},
        {menu,
         {u"--check"_s, u"--lock"_s},
         2,
         {},
         u"Rekenen: --lock hoort bij een programma, niet bij het menu (bijvoorbeeld 'Delen "
         u"--lock'). Het menu neemt --zoom, --adaptive, --remember, --forget, --accessible, "
         u"--check, --help en --version.\nZie 'rekenen --help'.\n"_s},
        {delen,
         {u"--set"_s, u"Term2=5"_s, u"--lock=ja"_s, u"--check"_s},
         2,
         {},
         u"Delen: bij --lock hoort geen waarde ('--lock=ja'); geef alleen --lock.\n"
         u"Zie 'Delen --help'.\n"_s},
        // A start, not a check: no screen, one line, status 1.
        {delen, {}, 1, {}, u"Delen"_s + noScreen},
        {delen, {u"--set"_s, u"Term2=5"_s, u"--lock"_s}, 1, {}, u"Delen"_s + noScreen},
        {menu, {u"--zoom"_s, u"2"_s}, 1, {}, u"Rekenen"_s + noScreen},
        // What needs no window on the screen still works.
        {delen,
         {u"--version"_s},
         0,
         u"Delen v.7.01 (Rekenen %1)\n"_s.arg(QStringLiteral(REKENEN_VERSION)),
         {}},
    };
    for (const auto& c : cases) {
        const Outcome run = runWithoutScreen(c.program, c.arguments);
        const std::string line = (c.program + u' ' + c.arguments.join(u' ')).toStdString();
        EXPECT_EQ(run.status, c.status) << line;
        EXPECT_EQ(run.out, c.out) << line;
        EXPECT_EQ(run.err, c.err) << line;
    }
}

// A login without a runtime folder (some ssh and cron sessions): standard error holds the
// program's Dutch lines and nothing else.
TEST(WithoutAScreen, StandardErrorStaysDutchWithoutARuntimeFolder) {
    const Outcome run =
        runWithoutScreen(delen, {u"--set"_s, u"Trem2=5"_s, u"--check"_s}, {u"XDG_RUNTIME_DIR"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, u"Delen: 'Trem2' is geen instelling van Delen. Bedoelt u 'Term2'?\n"
                       u"Zie 'Delen --list-settings'.\n"_s);
}

// --forget through the programs themselves: a program its own rung, the menu all of them.
TEST(WithoutAScreen, ForgetSaysWhatItRemoved) {
    QTemporaryDir data;
    QDir().mkpath(data.filePath(u"rekenen"_s));
    QFile file(data.filePath(u"rekenen/niveaus.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Rekenen: bereikte niveaus (--adaptive --remember)\nDelen=3\nSplitsen=5\n");
    file.close();
    const auto forget = [&](const QString& program) {
        const Outcome run = runWithoutScreen(program, {u"--forget"_s}, {}, data.path());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, QString());
        return run.out;
    };
    EXPECT_EQ(forget(delen), u"Delen: het onthouden niveau (niveau 3) is gewist.\n"_s);
    EXPECT_EQ(forget(delen), u"Delen: er was geen onthouden niveau.\n"_s);
    EXPECT_EQ(forget(menu), u"Rekenen: de onthouden niveaus zijn gewist: Splitsen (niveau 5).\n"_s);
    EXPECT_EQ(forget(menu), u"Rekenen: er waren geen onthouden niveaus.\n"_s);
}

} // namespace
