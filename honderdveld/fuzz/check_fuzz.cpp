// Fuzz target for Honderdveld's cell verdict and board check. The input is a mode byte, an
// answer byte and a text (UTF-8) whose lines are what the pupil typed into the cells, one line a
// cell from cell 1 on; a line starting with "#" leaves its cell closed. The check must never
// crash, must judge a cell the same with blanks around its text, must call right exactly the
// texts that spell the cell's number, and the board must count as right exactly as its cells do.

#include "check.h"
#include "hundredchart.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

using fuzz::quoted;
using namespace honderdveld;
using namespace Qt::Literals::StringLiterals;

namespace {

// Right exactly when the text, blanks around it aside, is an optional sign and digits whose value
// is the cell's number: a sign of "+", then leading zeros, then the number.
bool spellsNumber(const QString& text, int cell) {
    QString t = text.trimmed();
    if (t.startsWith(u'+')) t.remove(0, 1);
    if (t.isEmpty() || t.startsWith(u'+') || t.startsWith(u'-')) return false;
    qsizetype zeros = 0;
    while (zeros < t.size() - 1 && t[zeros] == u'0') ++zeros;
    return t.mid(zeros) == QString::number(cell);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 8192) return -1;
    const int mode = data[0] % 8; // 6 and 7: modes no field lets through
    const int expected = data[1];
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2))
            .split(u'\n');

    BoardView board;
    for (int k = 1; k <= kCells && k <= lines.size(); ++k) {
        const QString& line = lines[k - 1];
        const bool open = !line.startsWith(u'#');
        const QString text = open ? line : line.mid(1);
        const bool right = CellIsRight(text, k);
        FUZZ_CHECK(right == spellsNumber(text, k), quoted(text) + u" for cell %1"_s.arg(k));
        FUZZ_CHECK(CellIsRight(u"  "_s + text + u' ', k) == right, quoted(text));
        FUZZ_CHECK(!CellIsRight(text, k + 1) || !right, quoted(text));
        // Modes 0..4: an opened cell is white and enabled. Mode 5: the chosen cell is white and
        // disabled, the others navy and enabled.
        board[k] = mode == 5 ? CellView{text, !open, open} : CellView{text, open, open};
    }

    const BoardVerdict verdict = CheckBoard(mode, board, expected);
    bool allRight = true, anyChecked = false;
    for (int k = 1; k <= kCells; ++k) {
        const bool checked = mode == 5 ? board[k].white : board[k].enabled;
        FUZZ_CHECK((verdict.marks[k] != Mark::None) == checked, u"cell %1"_s.arg(k));
        if (!checked) continue;
        anyChecked = true;
        const bool right = mode == 5 ? k == expected : CellIsRight(board[k].text, k);
        FUZZ_CHECK((verdict.marks[k] == Mark::Right) == right, u"cell %1"_s.arg(k));
        allRight = allRight && right;
    }
    FUZZ_CHECK(verdict.right == (allRight && (mode != 5 || anyChecked)),
               u"mode %1, answer %2"_s.arg(mode).arg(expected));

    // Enter: the next white cell lies after the last focused one and is white.
    for (int last : {0, expected % 101, 100}) {
        const int next = NextWhiteCell(board, last);
        FUZZ_CHECK(next == 0 || (next > last && next <= kCells && board[next].white),
                   u"after %1: %2"_s.arg(last).arg(next));
        for (int k = last + 1; k < (next == 0 ? kCells + 1 : next); ++k)
            FUZZ_CHECK(!board[k].white, u"skipped white cell %1"_s.arg(k));
    }
    return 0;
}
