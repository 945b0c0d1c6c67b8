#include "processstarter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
