#include "startup.h"

#include "look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <fontconfig/fontconfig.h>
#include <future>

namespace frame {

namespace {
// The platform style, with its group box frame drawn in code: a faint line, as the stock frame
// looks (without its barely visible shade). The stock frame is a picture file, and reading it loads
// every image plugin while the first frame is painted.
class PlainFrameStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame starts below the title, where the stock frame starts.
        constexpr int belowTitle = 3;
        int top = belowTitle;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                        option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(1, top + 1, -2, -2);
        // Four thin strips, the corners left out: a rounded corner of one pixel.
        auto lines = [painter](const QRect& r, const QColor& colour) {
            painter->fillRect(r.left() + 1, r.top(), r.width() - 2, 1, colour);
            painter->fillRect(r.left() + 1, r.bottom(), r.width() - 2, 1, colour);
            painter->fillRect(r.left(), r.top() + 1, 1, r.height() - 2, colour);
            painter->fillRect(r.right(), r.top() + 1, 1, r.height() - 2, colour);
        };
        // Opaque colours, mixed here: a see-through fill of a tall strip is blended by threads
        // started for it.
        const QColor face = option->palette.color(QPalette::Window);
        auto mixed = [&face](const QColor& over, double alpha) {
            return QColor::fromRgbF(face.redF() + (over.redF() - face.redF()) * alpha,
                                    face.greenF() + (over.greenF() - face.greenF()) * alpha,
                                    face.blueF() + (over.blueF() - face.blueF()) * alpha);
        };
        lines(frame.adjusted(-1, -1, 1, 1), mixed(QColor(113, 113, 113), 0.2));
        lines(frame, mixed(Qt::black, 0.03));
    }
};

std::future<void>& fontConfigurationRead() {
    static std::future<void> read;
    return read;
}
} // namespace

void startReadingFontConfiguration() {
    std::future<void>& read = fontConfigurationRead();
    if (!read.valid()) read = std::async(std::launch::async, [] { FcInit(); });
}

void prepareApplication(QApplication& app) {
    // Read once: the font database would otherwise read it again at the same time.
    if (std::future<void>& read = fontConfigurationRead(); read.valid()) read.wait();
    QApplication::setStyle(new PlainFrameStyle);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    app.setFont(sansFont(13));
    // Qt's stock dialogs (the printer's, the page set-up's) write numbers and units after the
    // default locale. The suite's own number routines do not depend on it.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    afterFirstFrame(loadStockTexts);
}

} // namespace frame
