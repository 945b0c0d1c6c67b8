/*
 * Describes the Delen worksheet to the random runs. Its window comes from sheetWindow. The
 * invariant checks that each of the kRows rows of delen::TForm1 has a quotient. answer returns
 * that same quotient for the row whose result field holds the focus.
 */
#include "entries.h"

#include "delen/window.h"

using namespace Qt::Literals::StringLiterals;

namespace monkey {

namespace {

// Every row shows a dividend and a divisor whose quotient can be worked out.
QString invariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<delen::TForm1&>(window);
    for (int k = 1; k <= delen::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        // An empty text from ExpectedQuotientText means the pair has no quotient.
        if (delen::ExpectedQuotientText(row.term1->text(), row.term2->text()).isEmpty())
            return u"row %1 shows %2 : %3, which has no quotient"_s.arg(k).arg(row.term1->text(),
                                                                               row.term2->text());
    }
    return {};
}

QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<delen::TForm1&>(window);
    for (const auto& row : w.rows)
        if (row.result == focus)
            return delen::ExpectedQuotientText(row.term1->text(), row.term2->text());
    return {};
}

} // namespace

Program delenProgram() {
    return {u"Delen"_s, sheetWindow<delen::TForm1>, invariant, answer};
}

} // namespace monkey
