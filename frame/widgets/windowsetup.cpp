// Setting up a window: its look and size, its place in the middle of the screen, what runs when
// it is first shown and after its first frame, the pictures' pixel ratio and Qt's own Dutch texts.
#include "accessibility.h"
#include "look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>

namespace frame {

// This is the top-left point that centres a rectangle of `size` in `area`. An area of 1920×1040 at
// the origin has centre (959, 519). A 400×300 size has centre (199, 149), giving (760, 370).
QPoint centredIn(const QRect& area, QSize size) {
    return area.center() - QRect(QPoint(), size).center();
}

// availableGeometry leaves out taskbars and docks. Without a primary screen, the window stays
// where it is.
void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(centredIn(screen->availableGeometry(), window->size()));
}

namespace {
class FirstShow : public QObject {
public:
    FirstShow(QWidget* window, std::function<void()> job) : QObject(window), job_(std::move(job)) {
        window->installEventFilter(this);
    }

    // This acts only on the window's own first Show, since the filter removes itself before the
    // job runs. Centring then uses the window's final size. deleteLater is used because the object
    // is still inside event delivery. Returning false lets the show go ahead.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            centreOnScreen(static_cast<QWidget*>(watched));
            if (job_) job_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> job_;
};
} // namespace

void onFirstShow(QWidget* window, std::function<void()> firstShown) {
    new FirstShow(window, std::move(firstShown));
}

void setUpExerciseWindow(QWidget* window, QSize client, const QString& caption) {
    window->setObjectName(QStringLiteral("Form1"));
    exposeAsWindow(window);
    if (!caption.isEmpty()) {
        window->setWindowTitle(caption);
        window->setAccessibleName(caption);
    }
    window->setFixedSize(client);
    window->setFont(sansFont(13));
    setBackground(window, colour::buttonShadow);
    setTextColour(window, colour::black);
    // Child widgets that set no cursor of their own show this one too.
    window->setCursor(Qt::ForbiddenCursor);
}

namespace {
QLocale dutch() {
    return {QLocale::Dutch, QLocale::Netherlands};
}

class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(std::function<void()> job) : QObject(qApp), job_(std::move(job)) {
        qApp->installEventFilter(this);
    }

    // This reacts to the first paint of any top-level widget in the application. The zero-delay
    // timer runs the job after that paint has been handled, not inside it.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                job_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> job_;
};

} // namespace

qreal pictureRatio() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const qreal screen = app ? app->devicePixelRatio() : 1.0;
    // The ratio is the screen's ratio rounded up, never below 2. For example, 1.25 gives 2 and 2.5
    // gives 3; with no GUI application it is 2.
    return std::max<qreal>(2.0, std::ceil(screen));
}

void afterFirstFrame(std::function<void()> job) {
    new AfterFirstFrame(std::move(job));
}

void loadStockTexts() {
    static bool loaded = false;
    // The flag makes this work only once per process. A call made before the application exists
    // loads nothing, so a later call can still try.
    if (loaded || !qApp) return;
    loaded = true;
    auto* translator = new QTranslator(qApp);
    // The translator is installed only when Qt's Dutch qtbase file is found in Qt's translations
    // path.
    if (translator->load(dutch(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace frame
