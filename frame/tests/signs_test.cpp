#include "signs.h"

#include <gtest/gtest.h>
#include <string>

using namespace frame;

namespace {

// Ticks written as three characters, Positief first: "x.." is only Positief ticked.
SignTicks ticks(const std::string& t) {
    return {t[0] == 'x', t[1] == 'x', t[2] == 'x'};
}

std::string text(const SignTicks& t) {
    std::string s;
    for (bool ticked : t) s += ticked ? 'x' : '.';
    return s;
}

} // namespace

TEST(SignRule, OneBoxStaysTickedWhateverIsClicked) {
    struct Case {
        const char* what;
        const char* afterClick; // the boxes just after the click changed the clicked box
        int clicked;
        const char* shown;
    };
    const Case cases[] = {
        {"Positief ticked, Negatief clicked", "xx.", 1, ".x."},
        {"Positief ticked, PositiefNegatief clicked", "x.x", 2, "..x"},
        {"Negatief ticked, Positief clicked", "xx.", 0, "x.."},
        {"Negatief ticked, PositiefNegatief clicked", ".xx", 2, "..x"},
        {"PositiefNegatief ticked, Positief clicked", "x.x", 0, "x.."},
        {"PositiefNegatief ticked, Negatief clicked", ".xx", 1, ".x."},
        // Unticking the only ticked box falls back to Positief.
        {"ticked Positief clicked", "...", 0, "x.."},
        {"ticked Negatief clicked", "...", 1, "x.."},
        {"ticked PositiefNegatief clicked", "...", 2, "x.."},
        // A box unticked while another one is ticked changes nothing more.
        {"Positief unticked beside a ticked Negatief", ".x.", 0, ".x."},
        {"Negatief unticked beside a ticked PositiefNegatief", "..x", 1, "..x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(signRule(ticks(c.afterClick), c.clicked)), c.shown) << c.what;
}

TEST(SignRule, EachBoxChoosesItsOption) {
    EXPECT_EQ(signsOf(ticks("x..")), Signs::Positive);
    EXPECT_EQ(signsOf(ticks(".x.")), Signs::Negative);
    EXPECT_EQ(signsOf(ticks("..x")), Signs::Mixed);
}
