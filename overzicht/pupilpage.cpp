/*
 * Builds a pupil's progress per program and shows it twice. pupilParts filters the records to one
 * pupil, computes that pupil's figures and groups the period's units by program. Both
 * PupilPage::showPupil on screen and printPupil on paper take those parts. For each program they
 * give the figures line, a chart from makeChart (percent right per unit as points, the level as a
 * step line) and the wrongly answered tasks. printPupil lays blocks out top to bottom and starts a
 * new page when the next block would not fit.
 */
#include "pupilpage.h"

#include "classmodel.h"
#include "texts.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using frame::results::Figures;
using frame::results::Period;
using frame::results::UnitRecord;

namespace overzicht {

namespace {

// Milliseconds in one day, used for the chart's time axis.
constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

// Where a unit stands on the time axis: its day, units of one day spread evenly over it.
QList<qint64> unitTimes(const QList<UnitRecord>& units) {
    // Units are grouped by runs of the same day, so they must arrive sorted by day, as pupilParts
    // sorts them. Three units on one day sit at 0.5/3, 1.5/3 and 2.5/3 of it: 4, 12 and 20 hours
    // after midnight.
    QList<qint64> times;
    for (qsizetype i = 0; i < units.size();) {
        qsizetype end = i;
        while (end < units.size() && units[end].day == units[i].day) ++end;
        // Each run starts at local midnight of its day.
        const qint64 start = units[i].day.startOfDay().toMSecsSinceEpoch();
        for (qsizetype j = i; j < end; ++j)
            times << start + qint64((j - i + 0.5) * kDayMs / double(end - i));
        i = end;
    }
    return times;
}

int percentOf(const UnitRecord& u) {
    // The percent is rounded halves up: 2 of 3 gives (400+3)/6 = 67, and 1 of 8 gives (200+8)/16 =
    // 13. A unit without tasks gives 0, but makeChart skips such units.
    return u.total > 0 ? (200 * u.right + u.total) / (2 * u.total) : 0;
}

QString wrongLine(const UnitRecord& unit, const frame::results::WrongTask& w) {
    return u"%1  %2   antwoord: %3   goed is: %4"_s.arg(unit.day.toString(u"dd-MM"_s), w.task,
                                                        w.answer, w.expected);
}

} // namespace

QList<ProgramPart> pupilParts(const QList<UnitRecord>& records, const QString& pupil, Period period,
                              QDate today) {
    // Figures are computed from this pupil's records alone, so each program's entry is the pupil's
    // own.
    QList<UnitRecord> own;
    for (const UnitRecord& r : records)
        if (r.pupil == pupil) own << r;
    const QList<Figures> figures = frame::results::classFigures(own, period, today);
    const QDate from = frame::results::periodStart(period, today);
    QList<ProgramPart> parts;
    for (const QString& program : programOrder(figures)) {
        ProgramPart part;
        part.program = program;
        // If a program had more than one figures entry, the last one would win.
        for (const Figures& f : figures)
            if (f.program == program) part.figures = f;
        for (const UnitRecord& r : own)
            if (r.program == program && r.day >= from && r.day <= today) part.units << r;
        // The sort by day is what unitTimes needs. Being stable, it keeps log order within a day.
        std::stable_sort(part.units.begin(), part.units.end(),
                         [](const UnitRecord& a, const UnitRecord& b) { return a.day < b.day; });
        // A program with figures but no unit inside the period gets no part, so every part
        // returned has at least one unit.
        if (!part.units.isEmpty()) parts << part;
    }
    return parts;
}

QString figuresLine(const Figures& f) {
    QStringList words;
    // Minutes round halves up as in the class table. A percent, level or speed that is missing is
    // left out of the sentence, not shown as zero.
    words << (f.units == 1 ? u"1 eenheid"_s : u"%1 eenheden"_s.arg(f.units));
    words << u"%1 minuten"_s.arg((f.seconds + 30) / 60);
    if (f.percentRight >= 0) words << u"%1 % goed over de laatste eenheden"_s.arg(f.percentRight);
    if (f.rungs > 0) words << u"niveau %1 van %2"_s.arg(f.rung).arg(f.rungs);
    if (f.medianSeconds >= 0) words << u"%1 seconden per goed antwoord"_s.arg(f.medianSeconds);
    if (f.lastActive.isValid())
        words << u"laatst actief %1"_s.arg(f.lastActive.toString(u"dd-MM-yyyy"_s));
    QString line = words.join(u", "_s) + u'.';
    if (f.stuck) line = texts::kStuckSign + u" "_s + texts::kStuck + u". "_s + line;
    return line;
}

// The returned chart belongs to the caller until a QChartView takes it. part.units must not be
// empty, because first() and last() are read below.
QChart* makeChart(const ProgramPart& part) {
    auto* chart = new QChart;
    chart->setTitle(part.program);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);

    const QList<qint64> times = unitTimes(part.units);
    auto* points = new QScatterSeries;
    points->setName(texts::kPercentSeries);
    points->setMarkerSize(8);
    points->setColor(QColor(0x1f, 0x5f, 0xbf));
    points->setBorderColor(QColor(0x1f, 0x5f, 0xbf));
    auto* level = new QLineSeries;
    level->setName(texts::kLevelSeries);
    level->setPen(QPen(QColor(0xe0, 0x70, 0x10), 2));
    int rungs = 0;
    for (qsizetype i = 0; i < part.units.size(); ++i) {
        const UnitRecord& u = part.units[i];
        // A unit without tasks has no percent, so it gets no point.
        if (u.total > 0) points->append(times[i], percentOf(u));
        if (u.rungs > 0) {
            // A step: the level holds until the next unit.
            if (level->count() > 0) level->append(times[i], level->at(level->count() - 1).y());
            level->append(times[i], u.rung);
            rungs = std::max(rungs, u.rungs);
        }
    }
    // The last level runs on half a day so that the final step is visible.
    if (level->count() > 0)
        level->append(times.last() + kDayMs / 2, level->at(level->count() - 1).y());

    // The axis runs from the first day's midnight to the end of the last day.
    const qint64 first = part.units.first().day.startOfDay().toMSecsSinceEpoch();
    const qint64 last = part.units.last().day.startOfDay().toMSecsSinceEpoch() + kDayMs;
    auto* time = new QDateTimeAxis;
    time->setFormat(u"d-M"_s);
    time->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    // The tick count is one per day plus one, kept between 2 and 8: a single day gives 2 ticks,
    // and ten days give 8.
    time->setTickCount(std::clamp(int((last - first) / kDayMs) + 1, 2, 8));
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(6);
    percent->setLabelFormat(u"%d"_s);
    percent->setTitleText(texts::kPercentAxis);
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    chart->addSeries(points);
    points->attachAxis(time);
    points->attachAxis(percent);
    if (rungs > 0) {
        auto* steps = new QValueAxis;
        // Every level when there are few; every other one on a long ladder, whose labels would
        // otherwise not fit beside each other on a printed chart.
        const int step = rungs > 5 ? 2 : 1;
        // The top is rounded up to a whole step. Seven rungs with step 2 give a top of 8 and ticks
        // at 0, 2, 4, 6, 8; four rungs give a top of 4 and five ticks.
        const int top = (rungs + step - 1) / step * step;
        steps->setRange(0, top);
        steps->setTickCount(top / step + 1);
        steps->setLabelFormat(u"%d"_s);
        steps->setTitleText(texts::kLevelAxis);
        chart->addAxis(steps, Qt::AlignRight);
        chart->addSeries(level);
        level->attachAxis(time);
        level->attachAxis(steps);
    } else {
        // The level series was never handed to the chart, so nothing else owns it.
        delete level;
    }
    return chart;
}

bool printPupil(QPrinter& printer, const QString& pupil, const QString& periodText,
                const QList<ProgramPart>& parts) {
    // Printers cannot print near the edges of the paper.
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    // Each margin is raised to at least 15 mm and never lowered.
    printer.setPageMargins(QMarginsF(std::max(m.left(), 15.0), std::max(m.top(), 15.0),
                                     std::max(m.right(), 15.0), std::max(m.bottom(), 15.0)),
                           QPageLayout::Millimeter);
    printer.setDocName(pupil);
    QPainter painter;
    // If the printer cannot be opened, nothing is printed and false is returned.
    if (!painter.begin(&printer)) return false;
    // Laid out in 1/96 inch, as on the screen.
    const qreal scale = printer.logicalDpiX() / 96.0;
    painter.scale(scale, scale);
    const qreal width = printer.width() / scale;
    const qreal height = printer.height() / scale;

    QFont title;
    title.setPixelSize(24);
    title.setBold(true);
    QFont heading;
    heading.setPixelSize(18);
    heading.setBold(true);
    QFont plain;
    plain.setPixelSize(13);
    // Measuring inside a 10000 px tall box gives the wrapped height of the text at full page
    // width.
    const auto textHeight = [&](const QFont& font, const QString& text) {
        return QFontMetricsF(font)
            .boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text)
            .height();
    };
    qreal y = 0;
    // write draws at y and moves y down by the measured height, so each piece of text follows the
    // one before.
    const auto write = [&](const QFont& font, const QString& text) {
        const qreal h = textHeight(font, text);
        painter.setFont(font);
        painter.drawText(QRectF(0, y, width, h), Qt::TextWordWrap, text);
        y += h;
    };

    write(title, pupil);
    // The print date is the real current date, not the window's today.
    write(plain, u"Voortgang in de rekenprogramma's, %1 (afgedrukt %2)."_s.arg(
                     periodText, QDate::currentDate().toString(u"dd-MM-yyyy"_s)));
    y += 12;
    if (parts.isEmpty()) write(plain, texts::kNoUnits);
    constexpr qreal kChartHeight = 240;
    constexpr int kWrongLines = 8;
    for (const ProgramPart& part : parts) {
        QStringList wrong;
        for (const UnitRecord& u : part.units)
            for (const auto& w : u.wrong) wrong << wrongLine(u, w);
        const qsizetype wrongShown = std::min<qsizetype>(wrong.size(), kWrongLines);
        const QString line = figuresLine(part.figures);
        // The block's height is estimated beforehand: heading, figures line, chart, and 17 px per
        // shown wrong line, plus two lines for the heading and the "en nog" line when there are
        // errors, plus a 16 px gap.
        const qreal block = textHeight(heading, part.program) + textHeight(plain, line) +
                            kChartHeight + (wrongShown + (wrong.isEmpty() ? 0 : 2)) * 17 + 16;
        // The y > 0 test means a block taller than a page starts on the current page rather than
        // pushing blank pages.
        if (y + block > height && y > 0) {
            printer.newPage();
            y = 0;
        }
        write(heading, part.program);
        write(plain, line);
        {
            // Drawn as on the screen, in a view laid out at the chart's size, as lines and text.
            QChartView view(makeChart(part));
            // The chart's title is cleared because the program heading is already written above
            // it.
            view.chart()->setTitle({});
            view.setFrameShape(QFrame::NoFrame);
            view.setRenderHint(QPainter::Antialiasing);
            view.resize(int(width), int(kChartHeight));
            view.grab(); // lays the chart out
            view.render(&painter, QRectF(0, y, width, kChartHeight));
        }
        y += kChartHeight;
        if (!wrong.isEmpty()) {
            write(plain, texts::kWrongHeading + u':');
            for (qsizetype i = 0; i < wrongShown; ++i) write(plain, wrong[i]);
            // With 11 wrong tasks, 8 are listed, followed by "… en nog 3.".
            if (wrong.size() > wrongShown)
                write(plain, u"… en nog %1."_s.arg(wrong.size() - wrongShown));
        }
        y += 16;
    }
    // The result of end() reports whether the job finished.
    return painter.end();
}

PupilPage::PupilPage(QWidget* parent)
    : QWidget(parent), heading_(new QLabel(this)), body_(new QWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QFont big = heading_->font();
    big.setPixelSize(22);
    big.setBold(true);
    heading_->setFont(big);
    heading_->setObjectName(u"Leerlingnaam"_s);
    layout->addWidget(heading_);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"Leerlingpagina"_s);
    scroll->setAccessibleName(u"Voortgang per programma"_s);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body_);
    bodyLayout_ = new QVBoxLayout(body_);
    layout->addWidget(scroll, 1);
}

void PupilPage::showPupil(const QString& pupil, const QString& periodText,
                          const QList<ProgramPart>& parts) {
    pupil_ = pupil;
    heading_->setText(u"%1 – %2"_s.arg(pupil, periodText));
    heading_->setAccessibleName(heading_->text());
    // Each earlier heading, chart, table and the closing stretch are removed. A stretch has no
    // widget, so delete gets nullptr for it.
    while (QLayoutItem* item = bodyLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (parts.isEmpty()) {
        auto* none = new QLabel(texts::kNoUnits, body_);
        none->setAccessibleName(texts::kNoUnits);
        bodyLayout_->addWidget(none);
    }
    for (const ProgramPart& part : parts) {
        auto* title = new QLabel(part.program, body_);
        QFont f = title->font();
        f.setPixelSize(18);
        f.setBold(true);
        title->setFont(f);
        auto* line = new QLabel(figuresLine(part.figures), body_);
        line->setWordWrap(true);
        line->setAccessibleName(part.program + u": "_s + line->text());
        auto* view = new QChartView(makeChart(part), body_);
        view->setObjectName(u"Grafiek"_s + part.program);
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(280);
        // StrongFocus lets keyboard users Tab to the chart and hear its description, which repeats
        // the figures line.
        view->setFocusPolicy(Qt::StrongFocus);
        view->setAccessibleName(
            u"Grafiek %1: procent goed per eenheid en het niveau"_s.arg(part.program));
        view->setAccessibleDescription(line->text());
        bodyLayout_->addWidget(title);
        bodyLayout_->addWidget(line);
        bodyLayout_->addWidget(view);

        QList<std::pair<QDate, frame::results::WrongTask>> wrong;
        for (const UnitRecord& u : part.units)
            for (const auto& w : u.wrong) wrong.append({u.day, w});
        if (wrong.isEmpty()) continue;
        // One row per wrong task, over all units of the part in day order, with the four columns
        // of kWrongColumns.
        auto* table = new QTableWidget(int(wrong.size()), 4, body_);
        table->setObjectName(u"Fout"_s + part.program);
        table->setAccessibleName(u"%1, %2"_s.arg(texts::kWrongHeading, part.program));
        table->setHorizontalHeaderLabels(
            {std::begin(texts::kWrongColumns), std::end(texts::kWrongColumns)});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setMaximumHeight(200);
        for (int i = 0; i < wrong.size(); ++i) {
            const QStringList cells{wrong[i].first.toString(u"dd-MM-yyyy"_s), wrong[i].second.task,
                                    wrong[i].second.answer, wrong[i].second.expected};
            for (int c = 0; c < 4; ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                // Each cell speaks its column name with its value, so a screen reader user hears,
                // for example, "antwoord: 12".
                item->setData(Qt::AccessibleTextRole, texts::kWrongColumns[c] + u": "_s + cells[c]);
                table->setItem(i, c, item);
            }
        }
        bodyLayout_->addWidget(new QLabel(texts::kWrongHeading, body_));
        bodyLayout_->addWidget(table);
    }
    // The stretch keeps the parts at the top of the scroll area when they are shorter than it.
    bodyLayout_->addStretch(1);
}

} // namespace overzicht
