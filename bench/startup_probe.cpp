// Shows one window and exits as soon as its first frame has been painted.
// "startup_probe delen" shows Delen; "startup_probe bare" a bare window of the same size;
// "startup_probe label" that bare window with one line of text (what any text costs at start-up).
#include "look.h"
#include "window.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {
// Quits the application once the watched window has painted.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] {
                std::puts("painted");
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool done_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* which = argc > 1 ? argv[1] : "delen";
    FirstPaint watcher;
    std::unique_ptr<QWidget> window;
    if (std::strcmp(which, "delen") != 0) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(887, 647);
        if (std::strcmp(which, "label") == 0) new QLabel(QStringLiteral("Delen"), window.get());
    } else {
        frame::prepareApplication(app);
        window = std::make_unique<delen::TForm1>();
    }
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
