#include "commandline.h"
#include "look.h"
#include "processstarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace Qt::Literals::StringLiterals;

class ProcessStarterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The path goes to the system as it is: blanks and shell signs in it are part of the name,
    // and the program gets no arguments.
    void startsTheProgramByItsPathWithoutShellOrArguments() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(u"Rekenen map; echo $(date) 'x' & y"_s);
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + u"/Praktisch optellen"_s;
        QVERIFY(QFile::copy(QString::fromUtf8(REKENEN_MARKER_PROGRAM), program));
        const QString marker = root.filePath(u"ran"_s);
        qputenv("REKENEN_TEST_MARKER", QFile::encodeName(marker));

        rekenen::DetachedProcessStarter starter;
        starter.start(program);

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("arguments: 0\n"));
    }

    // The menu started with --zoom passes that zoom, as one option and its value, to every program
    // it starts, and --accessible as it was given; started without them, it passes nothing.
    void theMenuPassesItsZoomOnAndNothingElse() {
        const auto passedOn = [](QList<QByteArray> arguments) {
            arguments.prepend("Rekenen");
            std::vector<char*> argv;
            for (QByteArray& a : arguments) argv.push_back(a.data());
            const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
            const frame::CommandLine commandLine(int(argv.size()), argv.data(), u"Rekenen"_s,
                                                 frame::OptionSet::Menu);
            qputenv("QT_SCALE_FACTOR", scale); // this test process keeps its own
            if (scale.isEmpty()) qunsetenv("QT_SCALE_FACTOR");
            frame::setAccessibleLook(false); // and its own look
            return commandLine.passedOn();
        };
        QCOMPARE(passedOn({}), QStringList());
        QCOMPARE(passedOn({"--zoom", "1,5"}), (QStringList{u"--zoom"_s, u"1,5"_s}));
        QCOMPARE(passedOn({"--zoom=2"}), (QStringList{u"--zoom"_s, u"2"_s}));
        QCOMPARE(passedOn({"--zoom", "fit"}), (QStringList{u"--zoom"_s, u"fit"_s}));
        // --adaptive and --remember go on as well.
        QCOMPARE(passedOn({"--remember", "--zoom", "2", "--adaptive"}),
                 (QStringList{u"--zoom"_s, u"2"_s, u"--adaptive"_s, u"--remember"_s}));
        QCOMPARE(passedOn({"--accessible", "--zoom", "2"}),
                 (QStringList{u"--zoom"_s, u"2"_s, u"--accessible"_s}));

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString program = root.filePath(u"Delen"_s);
        QVERIFY(QFile::copy(QString::fromUtf8(REKENEN_MARKER_PROGRAM), program));
        const QString marker = root.filePath(u"ran"_s);
        qputenv("REKENEN_TEST_MARKER", QFile::encodeName(marker));
        rekenen::DetachedProcessStarter starter(passedOn({"--zoom", "1,5"}));
        starter.start(program);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("arguments: 2\n--zoom\n1,5\n"));
    }

    void missingProgramIsQuietlyNotStarted() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        rekenen::DetachedProcessStarter starter;
        starter.start(root.filePath(u"Tientalpassering"_s));
        starter.start(QString());
        QVERIFY(QDir(root.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(ProcessStarterTest)
#include "processstarter_test.moc"
