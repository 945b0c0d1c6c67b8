/*
 * Carries out the adaptive-level rules: ladders read and printed, the move rule and its clamp, the
 * rung nearest to given presets, the Climb counter and the file of remembered rungs. Climb holds
 * the state. scored sums answers until a unit is full. runStarted begins a timed run in which
 * scored is ignored and runResult keeps the latest result until runReset judges it. judge collects
 * the units at the current rung and empties them when the rung changes. The file functions share
 * one format, a header line then NAME=N lines, and the forget functions read the file before
 * rewriting or removing it.
 */
#include "adaptive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace frame {

namespace {

// The first line of the file: what it is, so that a file of anything else is never read as ours.
const QString kHeader = u"# Rekenen: bereikte niveaus (--adaptive --remember)"_s;
constexpr int kLargestRung = 99;

double distance(const QString& a, const QString& b) {
    if (a == b) return 0;
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    if (!okA || !okB) return 1;
    return std::abs(x - y) / std::max({std::abs(x), std::abs(y), 1.0});
}

} // namespace

// Only the first '=' splits an item, so "A=B=C" is name "A" with value "B=C", an item without '='
// gets an empty value, and an empty line adds a rung with no presets.
Ladder ladderFromLines(const QStringList& lines, int unitSize) {
    Ladder ladder;
    ladder.unitSize = unitSize;
    for (const QString& line : lines) {
        Rung rung;
        for (const QString& item : line.split(u' ', Qt::SkipEmptyParts))
            rung.append({item.section(u'=', 0, 0), item.section(u'=', 1)});
        ladder.rungs.append(rung);
    }
    return ladder;
}

QString rungText(const Rung& rung) {
    QStringList items;
    for (const Preset& p : rung) items << p.name + u'=' + p.value;
    return items.join(u' ');
}

QString ladderText(const Ladder& ladder) {
    QString t = u"Niveaus bij --adaptive (van makkelijk naar moeilijk):\n"_s;
    for (int n = 1; n <= ladder.size(); ++n)
        t += u"  %1  %2\n"_s.arg(n, 2).arg(rungText(ladder.rung(n)));
    return t;
}

Move moveAfter(const QList<Unit>& atRung, bool climbing) {
    if (atRung.isEmpty() || atRung.last().total <= 0) return Move::Stay;
    // Shares in whole numbers: right * 100 against percent * total.
    const Unit last = atRung.last();
    // E.g. 9 of 10 right gives 900 >= 900, up while climbing; 2 of 10 gives 200 < 300, down at any
    // time.
    if (climbing && last.right * 100 >= 90 * last.total) return Move::Up;
    if (last.right * 100 < 30 * last.total) return Move::Down;
    if (atRung.size() < kUnitsJudged) return Move::Stay;
    Unit judged;
    // E.g. units 5/5, 4/5, 5/5 sum to 14/15: 1400 is below 1425 and not below 825, so the rung
    // stays.
    for (qsizetype i = atRung.size() - kUnitsJudged; i < atRung.size(); ++i) {
        judged.right += atRung[i].right;
        judged.total += atRung[i].total;
    }
    if (judged.right * 100 >= 95 * judged.total) return Move::Up;
    if (judged.right * 100 < 55 * judged.total) return Move::Down;
    return Move::Stay;
}

int movedRung(int rung, Move move, int rungs) {
    const int step = move == Move::Up ? 1 : move == Move::Down ? -1 : 0;
    // std::max(rungs, 1) keeps the upper bound at least 1, so a ladder of no rungs still gives 1.
    return std::clamp(rung + step, 1, std::max(rungs, 1));
}

int nearestRung(const Ladder& ladder, const QList<Preset>& presets) {
    int best = 1;
    double bestDistance = -1;
    QSet<QString> names; // the settings that the ladder sets
    for (const Rung& rung : ladder.rungs)
        for (const Preset& p : rung) names.insert(p.name);
    for (int n = 1; n <= ladder.size(); ++n) {
        double d = 0;
        for (const Preset& given : presets) {
            if (!names.contains(given.name)) continue;
            const Rung& rung = ladder.rung(n);
            const auto it = std::find_if(rung.cbegin(), rung.cend(),
                                         [&](const Preset& p) { return p.name == given.name; });
            // A choice that a rung does not name is off there (one of a set of boxes).
            if (it != rung.cend())
                d += distance(given.value, it->value);
            else if (given.value == u"on"_s)
                d += 1;
        }
        // Strict < keeps the lowest of equally near rungs; e.g. preset Term1=20 against rungs
        // Term1=10 and Term1=30 gives 0.5 and 0.33, so rung 2.
        if (bestDistance < 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

Climb::Climb(int rungs, int unitSize, int startRung)
    : rungs_(std::max(rungs, 1)), unitSize_(std::max(unitSize, 1)),
      rung_(std::clamp(startRung, 1, rungs_)) {}

// Answers add up across calls and the whole sum becomes one unit even when it overshoots: with
// unitSize 5, scored(3, 3) returns nothing, then scored(2, 4) judges 5 of 7.
std::optional<int> Climb::scored(int right, int total) {
    if (inRun_) return std::nullopt; // the run's result counts, at RESET
    right_ += right;
    total_ += total;
    if (total_ < unitSize_) return std::nullopt;
    const Unit unit{right_, total_};
    right_ = 0;
    total_ = 0;
    return judge(unit);
}

void Climb::runStarted() {
    inRun_ = true;
    runResult_.reset();
    right_ = 0;
    total_ = 0;
}

void Climb::runResult(int right, int total) {
    if (inRun_) runResult_ = std::pair{right, total};
}

std::optional<int> Climb::runReset() {
    if (!inRun_) return std::nullopt;
    inRun_ = false;
    const auto result = runResult_;
    runResult_.reset();
    if (!result || result->second <= 0) return std::nullopt; // reset before time-out: no result
    return judge({result->first, result->second});           // the whole run counts as one unit
}

std::optional<int> Climb::judge(Unit unit) {
    atRung_.append(unit);
    const Move move = moveAfter(atRung_, climbing_);
    // climbing_ is never set back to true, not even on a new rung.
    if (move != Move::Up) climbing_ = false;
    const int next = movedRung(rung_, move, rungs_);
    // When the rung stays, the unit remains in atRung_ for the three-unit judgement.
    if (next == rung_) return std::nullopt;
    rung_ = next;
    atRung_.clear(); // a new rung is judged on its own units
    return rung_;
}

QString rememberedRungsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/rekenen/niveaus.txt"_s;
}

RememberedRead readRememberedRungs(const QString& path, const QString& program) {
    RememberedRead read;
    QFile file(path);
    if (!file.exists()) return read;
    const auto ignored = [&] {
        // Entries already taken from the file are dropped, so a damaged file gives no rungs at all
        // rather than its first lines.
        read.rungs.clear();
        read.problem = u"%1: het bestand met bereikte niveaus (%2) is onleesbaar en wordt "
                       u"genegeerd."_s.arg(program, path);
        return read;
    };
    // A rung file is a few lines; anything large is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4096) return ignored();
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 do not survive the round trip, so such a file is ignored.
    if (text.toUtf8() != bytes) return ignored();
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first() != kHeader) return ignored();
    static const QRegularExpression entry(u"^([A-Za-z]+)=([0-9]{1,2})$"_s);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = entry.match(lines[i]);
        if (!m.hasMatch()) return ignored();
        const int rung = m.captured(2).toInt();
        if (rung < 1 || rung > kLargestRung || read.rungs.contains(m.captured(1))) return ignored();
        read.rungs.insert(m.captured(1), rung);
    }
    return read;
}

bool writeRememberedRungs(const QString& path, const RememberedRungs& rungs) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QStringList names = rungs.keys();
    names.sort();
    QString text = kHeader + u'\n';
    for (const QString& name : names) text += u"%1=%2\n"_s.arg(name).arg(rungs.value(name));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(text.toUtf8());
    // QSaveFile writes to a temporary file and commit renames it over the old one; without a
    // successful commit the old file stays as it was.
    return file.commit();
}

Forgotten forgetRememberedRung(const QString& path, const QString& program) {
    const RememberedRead read = readRememberedRungs(path, program);
    // A damaged file is not rewritten; the line points to the menu's --forget, which removes it
    // whole.
    if (!read.problem.isEmpty())
        return {true, read.problem + u" 'rekenen --forget' wist het hele bestand.\n"_s};
    if (!read.rungs.contains(program))
        return {false, u"%1: er was geen onthouden niveau.\n"_s.arg(program)};
    RememberedRungs rest = read.rungs;
    const int rung = rest.take(program);
    const bool done = rest.isEmpty() ? QFile::remove(path) : writeRememberedRungs(path, rest);
    if (!done) return {true, u"%1: kan %2 niet wijzigen.\n"_s.arg(program, path)};
    return {false, u"%1: het onthouden niveau (niveau %2) is gewist.\n"_s.arg(program).arg(rung)};
}

Forgotten forgetRememberedRungs(const QString& path, const QString& menu) {
    if (!QFile::exists(path)) return {false, u"%1: er waren geen onthouden niveaus.\n"_s.arg(menu)};
    // Read before removing so the line can name the rungs that were removed; a damaged file is
    // removed too, and that counts as success.
    const RememberedRead read = readRememberedRungs(path, menu);
    if (!QFile::remove(path)) return {true, u"%1: kan %2 niet wissen.\n"_s.arg(menu, path)};
    if (!read.problem.isEmpty())
        return {false, u"%1: het onleesbare bestand met bereikte niveaus (%2) is gewist.\n"_s.arg(
                           menu, path)};
    QStringList names = read.rungs.keys();
    names.sort();
    QStringList items;
    for (const QString& name : names)
        items << u"%1 (niveau %2)"_s.arg(name).arg(read.rungs.value(name));
    if (items.isEmpty()) return {false, u"%1: er waren geen onthouden niveaus.\n"_s.arg(menu)};
    return {false, u"%1: de onthouden niveaus zijn gewist: %2.\n"_s.arg(menu, items.join(u", "_s))};
}

QString rungAboveLadderText(const QString& program, int remembered, int top) {
    // %1 and %3 each appear twice and arg fills every occurrence: "delen", 12, 8 gives "delen: het
    // onthouden niveau 12 bestaat niet (het hoogste is 8); delen begint op niveau 8."
    return u"%1: het onthouden niveau %2 bestaat niet (het hoogste is %3); %1 begint op niveau "
           u"%3.\n"_s.arg(program)
               .arg(remembered)
               .arg(top);
}

} // namespace frame
