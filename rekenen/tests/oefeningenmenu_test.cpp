/*
 * Drives the menu window TForm1 with Qt Test. Each test builds a window over a temporary
 * installation folder and desktop folder, shows it, waits until it is active, and then clicks,
 * presses keys or queries accessibility. Program starts go to RecordingStarter, which only
 * collects paths; one test uses the real DetachedProcessStarter together with the marker program.
 * The root folder and the starter are shared by all test functions. Each test therefore removes
 * the program files it created, and init clears the recorded starts before each test.
 */
#include "menuwidgets.h"
#include "oefeningenmenu.h"
#include "processstarter.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using rekenen::Installation;
using rekenen::TForm1;

namespace {

// Records the programs the window asks to start instead of starting them.
class RecordingStarter : public rekenen::ProcessStarter {
public:
    // Appends each requested path, so a test can compare both the order and the number of starts.
    void start(const QString& programPath) override { started.append(programPath); }
    QStringList started;
};

} // namespace

class OefeningenMenuTest : public QObject {
    Q_OBJECT
private:
    // A single temporary root for the whole test object. A file left behind by one test would
    // change which buttons are enabled in the next.
    QTemporaryDir root;
    RecordingStarter starter;

    QString installDir() const { return root.filePath(u"install"_s); }
    QString desktopDir() const { return root.filePath(u"desktop"_s); }
    Installation installation() const { return Installation::beside(installDir(), desktopDir()); }

    // Returns nullptr when the window does not become active in time, so callers check the result.
    // Activation matters here because the menu re-checks its buttons and makes the desktop copy on
    // activation.
    std::unique_ptr<TForm1> shownWindow(rekenen::ProcessStarter& s) {
        auto w = std::make_unique<TForm1>(installation(), s);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
        return w;
    }
    // Looks a control up by object name. The result is null when no child of type T has that name.
    template <typename T> static T* control(TForm1& w, const QString& name) {
        return w.findChild<T*>(name);
    }
    // A runnable file in the installation folder under a program's name.
    bool installProgram(const QString& name) {
        // Only a runnable file counts as installed, so the owner's execute permission is set. The
        // result is false if opening, writing or setting permissions fails.
        QFile f(installDir() + u'/' + name);
        return f.open(QIODevice::WriteOnly) && f.write("#!/bin/sh\n") > 0 &&
               f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(root.isValid());
        QVERIFY(QDir().mkpath(installDir()));
        QVERIFY(QDir().mkpath(desktopDir()));
    }
    void init() { starter.started.clear(); }

    // One row per button gives its object name, caption, place relative to the window, and the
    // program it should start. Left buttons are 189×40 and right buttons 203×40, so BitBtn10 is
    // expected at (217, 101, 203, 40). Captions with a blank map to program names with a hyphen.
    void buttonsStartTheirPrograms_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("program");
        const QRect left(0, 0, 189, 40);
        const QRect right(0, 0, 203, 40);
        struct Row {
            const char* name;
            QString caption;
            QRect place;
            QString program;
        };
        const Row rows[] = {
            {"BitBtn1", u"Optellen"_s, left.translated(18, 101), u"Optellen"_s},
            {"BitBtn2", u"Aftrekken"_s, left.translated(17, 146), u"Aftrekken"_s},
            {"BitBtn3", u"Vermenigvuldigen"_s, left.translated(17, 190), u"Vermenigvuldigen"_s},
            {"BitBtn4", u"Delen"_s, left.translated(17, 234), u"Delen"_s},
            {"BitBtn5", u"Breuken"_s, left.translated(17, 278), u"Breuken"_s},
            {"BitBtn6", u"Machtsverheffing"_s, left.translated(17, 322), u"Machtsverheffing"_s},
            {"BitBtn7", u"Vierkantswortel"_s, left.translated(17, 366), u"Vierkantswortel"_s},
            {"BitBtn8", u"Omzetten"_s, left.translated(17, 410), u"Omzetten"_s},
            {"BitBtn10", u"Praktisch optellen"_s, right.translated(217, 101),
             u"Praktisch-Optellen"_s},
            {"BitBtn9", u"Cijferend Aftrekken"_s, right.translated(217, 146),
             u"Cijferend-Aftrekken"_s},
            {"BitBtn11", u"Tafels"_s, right.translated(217, 190), u"Tafels"_s},
            {"BitBtn12", u"Honderdveld"_s, right.translated(217, 278), u"Honderdveld"_s},
            {"BitBtn13", u"Tientalpassering"_s, right.translated(217, 322), u"Tientalpassering"_s},
            {"BitBtn14", u"Splitsen"_s, right.translated(217, 366), u"Splitsen"_s},
            {"BitBtn15", u"Kloklezen"_s, right.translated(217, 409), u"Kloklezen"_s},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.caption << r.place
                                  << r.program;
    }
    void buttonsStartTheirPrograms() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, program);
        // Only this row's program is installed, so its button is enabled. It is removed at the end
        // so that the next row starts with a folder without it.
        QVERIFY(installProgram(program));
        auto w = shownWindow(starter);
        QVERIFY(w);
        auto* button = control<QPushButton>(*w, name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        // mapTo the window gives the button's place relative to the window itself, whatever widget
        // the button sits in.
        QCOMPARE(QRect(button->mapTo(w.get(), QPoint(0, 0)), button->size()), place);
        QCOMPARE(button->font().pixelSize(), 16);
        QVERIFY(button->font().bold());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(starter.started, QStringList{installDir() + u'/' + program});
        QVERIFY(w->isVisible()); // the menu stays open
        QVERIFY(QFile::remove(installDir() + u'/' + program));
    }

    // Only the programs in the installation folder can be started: the other buttons keep their
    // place and caption but are unavailable and say why. A file that cannot be run or a folder
    // under a program's name does not count.
    void buttonsOfMissingProgramsAreUnavailable() {
        // Breuken is a file without execute permission and Kloklezen is a folder; both are
        // expected to stay unavailable.
        QVERIFY(installProgram(u"Delen"_s));
        QVERIFY(installProgram(u"Splitsen"_s));
        {
            QFile notRunnable(installDir() + u"/Breuken"_s);
            QVERIFY(notRunnable.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(installDir()).mkdir(u"Kloklezen"_s));
        auto w = shownWindow(starter);
        QVERIFY(w);
        QStringList enabled;
        // An enabled button must have no tooltip. An unavailable one must say "niet
        // geïnstalleerd", name the installation folder, and give the same text to assistive
        // technology.
        for (const auto* b : w->findChildren<rekenen::GlyphButton*>()) {
            if (b->isEnabled()) {
                enabled << b->text();
                QVERIFY(b->toolTip().isEmpty());
            } else {
                QVERIFY2(b->toolTip().contains(u"niet geïnstalleerd"_s), qPrintable(b->text()));
                QVERIFY(b->toolTip().contains(installDir()));
                QCOMPARE(b->accessibleDescription(), b->toolTip());
                QVERIFY(b->isVisible());
            }
        }
        enabled.sort();
        QCOMPARE(enabled, (QStringList{u"Delen"_s, u"Splitsen"_s}));

        // Escape and a click on an unavailable button start nothing.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QTest::mouseClick(control<QPushButton>(*w, u"BitBtn5"_s), Qt::LeftButton);
        QVERIFY(starter.started.isEmpty());
        QTest::mouseClick(control<QPushButton>(*w, u"BitBtn14"_s), Qt::LeftButton);
        QCOMPARE(starter.started, QStringList{installDir() + u"/Splitsen"_s});

        // A program installed while the menu is open can be started once the menu is active
        // again.
        QVERIFY(installProgram(u"Optellen"_s));
        // Activating another window and then the menu again makes the menu active once more, which
        // is when it looks for newly installed programs.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(control<QPushButton>(*w, u"BitBtn1"_s)->isEnabled());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        // last() is used because Splitsen was already recorded earlier in this test.
        QCOMPARE(starter.started.last(), installDir() + u"/Optellen"_s);

        for (const QString& name : {u"Delen"_s, u"Splitsen"_s, u"Breuken"_s, u"Optellen"_s})
            QVERIFY(QFile::remove(installDir() + u'/' + name));
        QVERIFY(QDir(installDir()).rmdir(u"Kloklezen"_s));
    }

    void windowIsBorderlessWithTitleLogoAndClosePicture() {
        auto w = shownWindow(starter);
        QVERIFY(w);
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->size(), QSize(429, 467));
        QCOMPARE(w->minimumSize(), w->maximumSize());

        auto* panel = control<QWidget>(*w, u"Panel1"_s);
        QVERIFY(panel);
        // The panel reaches past the window on every side, from (−2, −1) to 435×482 against the
        // window's 429×467, so no window background shows at the edges.
        QCOMPARE(panel->geometry(), QRect(-2, -1, 435, 482));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 251, 240));

        auto* title = control<QLabel>(*w, u"Label1"_s);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Rekenen"_s);
        QCOMPARE(title->mapTo(w.get(), QPoint(0, 0)), QPoint(172, 69));
        QCOMPARE(title->font().pixelSize(), 19);
        QVERIFY(title->font().bold() && title->font().underline());
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(128, 0, 128));

        for (const auto& [name, place] : {std::pair{u"Image1"_s, QRect(180, 16, 67, 56)},
                                          std::pair{u"Image2"_s, QRect(362, 15, 57, 25)}}) {
            auto* picture = control<QWidget>(*w, name);
            QVERIFY2(picture, qPrintable(name));
            QCOMPARE(QRect(picture->mapTo(w.get(), QPoint(0, 0)), picture->size()), place);
            QVERIFY(!picture->accessibleName().isEmpty());
        }

        // The place at 217,234 in the right column stays empty.
        QCOMPARE(w->childAt(217 + 100, 234 + 20), panel);
        QCOMPARE(control<QPushButton>(*w, u"BitBtn1"_s)->cursor().shape(), Qt::PointingHandCursor);
    }

    // To assistive technology the menu is a window named "Rekenen", and the close picture a
    // button "Sluiten" whose press action closes the menu as a click does.
    void theMenuIsAWindowAndItsClosePictureAButton() {
        auto w = shownWindow(starter);
        QVERIFY(w);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), u"Rekenen"_s);
        QAccessibleInterface* close =
            QAccessible::queryAccessibleInterface(control<QWidget>(*w, u"Image2"_s));
        QCOMPARE(close->role(), QAccessible::Button);
        QCOMPARE(close->text(QAccessible::Name), u"Sluiten"_s);
        // Closing may take effect only after the event loop runs, so the check below waits with
        // QTRY instead of testing at once.
        close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!w->isVisible());
    }

    void escapeStartsTheProgramOfTheFirstButton() {
        QVERIFY(installProgram(u"Optellen"_s));
        QVERIFY(installProgram(u"Honderdveld"_s));
        auto w = shownWindow(starter);
        QVERIFY(w);
        // The focus is put on BitBtn12 to show that Escape starts the first button's program, not
        // the focused button's.
        control<QPushButton>(*w, u"BitBtn12"_s)->setFocus();
        QVERIFY(control<QPushButton>(*w, u"BitBtn12"_s)->hasFocus());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCOMPARE(starter.started, QStringList{installDir() + u"/Optellen"_s});
        QVERIFY(QFile::remove(installDir() + u"/Optellen"_s));
        QVERIFY(QFile::remove(installDir() + u"/Honderdveld"_s));
    }

    void closePictureClosesTheWindow() {
        auto w = shownWindow(starter);
        QVERIFY(w);
        QTest::mouseClick(control<QWidget>(*w, u"Image2"_s), Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(starter.started.isEmpty());
    }

    // The programs' stop key closes the menu, so that it works to the end by keyboard.
    void theStopKeyClosesTheMenu() {
        auto w = shownWindow(starter);
        QVERIFY(w);
        QTest::keyClick(w.get(), Qt::Key_F8);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(starter.started.isEmpty());
    }

    void firstActivationCopiesTheStartFileToTheDesktop() {
        const QString source = installDir() + u"/Setup"_s;
        // The old copy is removed first, so its existence afterwards proves that this window made
        // it. QTRY waits because the copy is made on the first activation.
        const QString copy = desktopDir() + u"/Rekenen.desktop"_s;
        QFile::remove(copy);
        const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Rekenen\nExec=x\n";
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(entry);
        }
        auto w = shownWindow(starter);
        QVERIFY(w);
        QTRY_VERIFY(QFile::exists(copy));
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), entry);
        QVERIFY(QFile::remove(source));
    }

    void clickStartsTheRealProgramBesideTheMenu() {
        const QString program = installDir() + u"/Delen"_s;
        // REKENEN_MARKER_PROGRAM is the path of the marker program, copied in under the name
        // Delen. The started process inherits REKENEN_TEST_MARKER. Because the marker file is
        // renamed into place only when complete, its existence shows that the program ran to the
        // end. The 10-second timeout allows for a real process start.
        QVERIFY(QFile::copy(QString::fromUtf8(REKENEN_MARKER_PROGRAM), program));
        const QString marker = root.filePath(u"delen-ran"_s);
        qputenv("REKENEN_TEST_MARKER", QFile::encodeName(marker));
        rekenen::DetachedProcessStarter real;
        auto w = shownWindow(real);
        QVERIFY(w);
        QTest::mouseClick(control<QPushButton>(*w, u"BitBtn4"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QVERIFY(QFile::remove(program));
    }

    // Captions must fit beside their glyphs in the fonts this system substitutes.
    void captionsFitTheirButtons() {
        auto w = shownWindow(starter);
        QVERIFY(w);
        const auto buttons = w->findChildren<rekenen::GlyphButton*>();
        QCOMPARE(buttons.size(), 15);
        for (const rekenen::GlyphButton* b : buttons) {
            // The caption's width in the button's own font must fit captionRect, so substituted
            // fonts that are wider fail here with the numbers in the message.
            const int needed = b->fontMetrics().horizontalAdvance(b->text());
            QVERIFY2(needed <= b->captionRect().width(),
                     qPrintable(u"%1 needs %2 pixels, has %3"_s.arg(b->text()).arg(needed).arg(
                         b->captionRect().width())));
        }
        // On request, a screenshot of the menu with the suite's programs installed.
        const QByteArray shot = qgetenv("REKENEN_SCREENSHOT");
        // A screenshot is taken only when REKENEN_SCREENSHOT names a file to write.
        if (shot.isEmpty()) return;
        const QStringList suite = {u"Delen"_s,       u"Breuken"_s,   u"Omzetten"_s,
                                   u"Honderdveld"_s, u"Kloklezen"_s, u"Splitsen"_s};
        for (const QString& program : suite) QVERIFY(installProgram(program));
        // The round trip of activation through another window lets the menu enable the buttons of
        // the newly installed programs before grab.
        w->activateWindow();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->grab().save(QFile::decodeName(shot)));
        for (const QString& program : suite) QVERIFY(QFile::remove(installDir() + u'/' + program));
    }
};

QTEST_MAIN(OefeningenMenuTest)
#include "oefeningenmenu_test.moc"
