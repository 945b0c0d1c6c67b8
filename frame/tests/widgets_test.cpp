// The application set-up every program shares, the program's identity towards the desktop, and
// the looks of the shared controls: what a pupil and a teacher see whatever the machine's settings.
#include "controls.h"
#include "identity.h"
#include "look.h"
#include "panels.h"
#include "programrecord.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(Application, StockDialogsWriteDutchNumbersAndMetricUnitsWhateverTheUsersLocale) {
    ASSERT_EQ(QLocale::system().language(), QLocale::English); // set up in main() below
    EXPECT_EQ(QLocale().decimalPoint(), u","_s);
    EXPECT_EQ(QLocale().measurementSystem(), QLocale::MetricSystem);
    EXPECT_EQ(QLocale().toString(2.5), u"2,5"_s);
}

// Qt's own texts (stock dialogs, a field's context menu) are Dutch once the first window has been
// painted: they are loaded then, as the first frame has none of them.
TEST(Application, QtsOwnTextsAreDutchOnceAWindowIsPainted) {
    QWidget window;
    window.show();
    QElapsedTimer waited;
    waited.start();
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    while (cancel() == u"Cancel"_s && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(cancel(), u"Annuleren"_s);
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Paste"), u"P&lakken"_s);
    frame::loadStockTexts(); // once is enough
    EXPECT_EQ(cancel(), u"Annuleren"_s);
}

// The fonts the layouts name are found as their installed metric-compatible fonts, also with the
// font configuration read on a second thread while the application object was made (main()).
TEST(Application, LayoutFontsAreTheInstalledMetricCompatibleOnes) {
    EXPECT_EQ(QFontInfo(frame::sansFont(13)).family(), u"Liberation Sans"_s);
    EXPECT_EQ(QFontInfo(frame::makeFont(u"Arial"_s, 16, frame::Bold)).family(),
              u"Liberation Sans"_s);
    EXPECT_EQ(QFontInfo(frame::makeFont(u"Times New Roman"_s, 19, frame::Bold)).family(),
              u"Liberation Serif"_s);
}

TEST(Identity, DesktopIdsOfTheSuitesPrograms) {
    EXPECT_EQ(frame::desktopId(u"Rekenen"_s), u"rekenen"_s);
    for (const frame::ProgramRecord* program : frame::programs())
        EXPECT_EQ(frame::desktopId(program->name), u"rekenen-"_s + program->name.toLower());
}

// An installed program finds its icons in the data folder of its prefix, in every size there up to
// the largest a window icon is shown at.
TEST(Identity, InstalledIconIsFoundBesideTheProgram) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString programs = prefix.filePath(u"lib/rekenen"_s);
    ASSERT_TRUE(QDir().mkpath(programs));
    for (int size : {16, 48, 128}) {
        const QString dir = prefix.filePath(u"share/icons/hicolor/%1x%1/apps"_s.arg(size));
        ASSERT_TRUE(QDir().mkpath(dir));
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(dir + u"/rekenen-delen.png"_s));
    }
    const QIcon icon = frame::installedIcon(u"rekenen-delen"_s, programs);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {48, 48}}));
    EXPECT_TRUE(frame::installedIcon(u"rekenen-splitsen"_s, programs).isNull());
}

// The installed icon becomes the window icon once the first window has been painted, not before:
// reading it would delay that frame.
TEST(Identity, InstalledIconIsSetAfterTheFirstFrame) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString programs = prefix.filePath(u"lib/rekenen"_s);
    const QString icons = prefix.filePath(u"share/icons/hicolor/32x32/apps"_s);
    ASSERT_TRUE(QDir().mkpath(programs) && QDir().mkpath(icons));
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(icons + u"/rekenen-breuken.png"_s));
    QGuiApplication::setWindowIcon(QIcon());

    EXPECT_TRUE(frame::setProgramIdentity(u"Breuken"_s, programs));
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"rekenen-breuken"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(QGuiApplication::windowIcon().isNull());
    QWidget window;
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (QGuiApplication::windowIcon().isNull() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), (QList<QSize>{{32, 32}}));
}

TEST(Identity, ProgramNamesItsDesktopEntry) {
    // Not installed: no icon, but the desktop entry is named all the same.
    EXPECT_FALSE(frame::setProgramIdentity(u"Splitsen"_s));
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"rekenen-splitsen"_s);
}

// The large score digits are readable from the back of a classroom: at least 3:1 against what
// surrounds them (the blue ones cannot have that on the same grey as the yellow ones, so they
// are rimmed).
TEST(Looks, ScoreDigitsStandOut) {
    QWidget window;
    frame::ScorePanel panel({0, 0, 177, 313}, &window);
    const QColor background = panel.palette().color(QPalette::Window);
    const QColor earned = panel.Label6->palette().color(QPalette::WindowText);
    EXPECT_GE(frame::contrastRatio(earned, background), 3.0);
    const QColor maximum = panel.Label8->palette().color(QPalette::WindowText);
    ASSERT_NE(panel.Label8->graphicsEffect(), nullptr);
    EXPECT_GE(frame::contrastRatio(maximum, frame::colour::white), 3.0);
    EXPECT_LT(frame::contrastRatio(maximum, background), 3.0);

    // The rim is really drawn: white pixels around the blue digits.
    panel.ShowScore(10, 10);
    const QImage shot = panel.Label8->grab().toImage();
    bool rim = false;
    for (int y = 0; y < shot.height() && !rim; ++y)
        for (int x = 0; x < shot.width() && !rim; ++x)
            rim = shot.pixelColor(x, y) == frame::colour::white;
    EXPECT_TRUE(rim);
}

// A window opens in the middle of what the screen has free: a task bar of 48 px at the bottom or
// on the left is kept clear, with as much room on either side (the menu, 429 x 467, on 1920 x
// 1080).
TEST(Looks, WindowsAreCentredOnTheAvailableArea) {
    const QSize menu(429, 467);
    for (const QRect& area : {QRect(0, 0, 1920, 1032), QRect(48, 0, 1872, 1080)}) {
        const QRect placed(frame::centredIn(area, menu), menu);
        EXPECT_TRUE(area.contains(placed));
        EXPECT_LE(std::abs((placed.left() - area.left()) - (area.right() - placed.right())), 1);
        EXPECT_LE(std::abs((placed.top() - area.top()) - (area.bottom() - placed.bottom())), 1);
    }
    EXPECT_EQ(frame::centredIn(QRect(0, 0, 1920, 1032), menu).y(), 282); // (1032 - 467) / 2
}

TEST(Looks, ContrastRatioOfKnownPairs) {
    EXPECT_NEAR(frame::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(frame::contrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    EXPECT_NEAR(frame::contrastRatio(QColor(255, 255, 0), QColor(191, 205, 219)), 1.5, 0.05);
}

// A disabled field (settings while a countdown runs) looks disabled, not editable.
TEST(Looks, DisabledFieldLooksDisabled) {
    QWidget window;
    frame::SettingsField field(u"Veld"_s, u"10"_s, 3, {0, 0, 50, 20}, &window);
    const QPalette& p = field.palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), frame::colour::white);
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), frame::colour::black);
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Base), frame::colour::white);
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text), frame::colour::black);
    window.setEnabled(false);
    const QImage shot = field.grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 3), p.color(QPalette::Disabled, QPalette::Base));
}

// What an entry counts for while it is typed: the value held before the edit, until the field is
// left. A sheet made meanwhile (by a print run, say) then agrees with the field whether the entry
// stands or is restored.
TEST(SettingsField, AnEntryCountsOnlyOnceTheFieldIsLeft) {
    QWidget window;
    frame::SettingsField field(u"Veld"_s, u"2"_s, 6, {0, 0, 50, 20}, &window);
    EXPECT_EQ(field.value(), 2);

    field.rememberAndEmpty();
    field.insert(u"105"_s);
    EXPECT_EQ(field.value(), 2);
    field.insert(u"x"_s);
    EXPECT_EQ(field.validate(), frame::SettingsField::Exit::Restored);
    EXPECT_EQ(field.text(), u"2"_s);
    EXPECT_EQ(field.value(), 2);

    field.rememberAndEmpty();
    field.insert(u"105"_s);
    EXPECT_EQ(field.validate(), frame::SettingsField::Exit::Changed);
    EXPECT_EQ(field.value(), 105);
}

} // namespace

int main(int argc, char** argv) {
    // A user whose machine speaks English: the programs still write Dutch numbers.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    frame::startReadingFontConfiguration(); // as the programs start
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
