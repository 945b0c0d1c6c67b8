// The shared parts of a worksheet page: line breaks inside added lines, the fixed lines, and the
// one-after-the-other page.
#include "pagetext.h"

#include <gtest/gtest.h>

using namespace frame;

namespace {
// Turns UTF-8 literals into a QStringList, so that expected lines can be written as brace lists.
QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items) out.append(QString::fromUtf8(s));
    return out;
}
} // namespace

// Each CR splits an added text, and empty pieces are kept: "\r" gives two empty lines, and "
// Titel\r\r" gives the title and two empty lines. Three added texts therefore give six lines,
// while added() still holds the three texts as they were given.
TEST(PageText, CarriageReturnInsideAnAddedLineAddsAnEmptyLine) {
    PageText page;
    page.add(QStringLiteral("\r"));
    page.add(QStringLiteral("    Titel\r\r"));
    page.add(QStringLiteral("tekst"));
    EXPECT_EQ(page.added().size(), 3);
    EXPECT_EQ(page.lines(), list({"", "", "    Titel", "", "", "tekst"}));
    EXPECT_EQ(page.plainText(), QStringLiteral("\n\n    Titel\n\n\ntekst"));
}

// The fixed lines have exact widths: the row separator is 87 spaces followed by a tab and a bar,
// the name line is 180 characters with 85 dots, and the rule line is four spaces followed by 91
// underscores.
TEST(PageText, FixedLinesHaveTheirLengths) {
    EXPECT_EQ(Sp(0), QString());
    EXPECT_EQ(Sp(-3), QString());
    EXPECT_EQ(Sp(3), QStringLiteral("      "));
    EXPECT_EQ(RowSeparator(), QString(87, u' ') + QStringLiteral("\t|"));
    const QString name = NameLine();
    EXPECT_EQ(name.size(), 180);
    EXPECT_TRUE(name.startsWith(QStringLiteral("    Naam : . . ")));
    EXPECT_EQ(name.count(u'.'), 85);
    EXPECT_TRUE(name.endsWith(QStringLiteral(" . .")));
    EXPECT_EQ(RuleLine(), QStringLiteral("    ") + QString(91, u'_'));
}

// The variant for exercises that take one or more lines each, without columns.
TEST(PageText, ListPageHasHeadingRuleExercisesRuleAndPoints) {
    // Each exercise ends with a CR, so it takes its own line and then an empty one. The exercises
    // sheet puts the name line under the title and ends with the points line after the closing
    // rule.
    const QString rule = RuleLine();
    const QStringList exercises = list({"een\r", "twee\r"});
    EXPECT_EQ(listPage(QStringLiteral("T"), Sheet::Exercises, 2, exercises).lines(),
              QStringList({QString(), QString(), QStringLiteral("    T"), QString(), QString(),
                           NameLine(), rule, QString(), QString(), QString(), QString(),
                           QStringLiteral("een"), QString(), QStringLiteral("twee"), QString(),
                           rule, QString(), QStringLiteral("  Punten :")}));
    // The solutions sheet puts a caption in place of the name line, has fewer empty lines before
    // the exercises and has no points line.
    EXPECT_EQ(listPage(QStringLiteral("T"), Sheet::Solutions, 1, exercises).lines(),
              QStringList({QString(), QString(), QStringLiteral("    T"), QString(), QString(),
                           QStringLiteral("    Oplossingen. "), rule, QString(), QString(),
                           QStringLiteral("een"), QString(), QStringLiteral("twee"), QString(),
                           rule, QString()}));
}
