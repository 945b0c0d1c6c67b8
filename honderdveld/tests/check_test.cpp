// Honderdveld as an IT person meets it over ssh or in a script, with no screen at all: --check
// answers for a whole command line as a start would.
#include "withoutscreen.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WithoutAScreen, CheckAnswersForTheWholeCommandLine) {
    const frame::test::Outcome run =
        frame::test::runWithoutScreen(QStringLiteral(HONDERDVELD_PROGRAM),
                                      {u"--check"_s, u"--set=Level=3"_s, u"--zoom"_s, u"1,5"_s});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, u"in orde\n"_s);
    EXPECT_EQ(run.err, QString());
}

} // namespace
