// Every program's record against the program it describes: what its start reads (the name, the
// caption with its version, the window's size, the settings groups, the ladder) must fit the
// window its maker makes, and the keys every program's help lists are the records' own.
#include "keys.h"
#include "programrecord.h"
#include "settings.h"

#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(const frame::ProgramRecord*)

class RecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachRecordFitsItsWindow_data() {
        QTest::addColumn<const frame::ProgramRecord*>("record");
        for (const frame::ProgramRecord* record : frame::programs())
            QTest::newRow(qPrintable(record->name)) << record;
    }
    void eachRecordFitsItsWindow() {
        QFETCH(const frame::ProgramRecord*, record);
        QVERIFY(!record->name.isEmpty());
        // The caption names the program and its version ("Delen v.7.01 (QVK)").
        QVERIFY2(record->caption.startsWith(record->name + u" v."_s), qPrintable(record->caption));
        QVERIFY(record->makeWindow);
        const std::unique_ptr<QWidget> window = record->makeWindow({});
        QCOMPARE(window->windowTitle(), record->caption);
        window->ensurePolished();
        QCOMPARE(window->minimumSize(), record->clientSize);
        QCOMPARE(window->maximumSize(), record->clientSize);

        // Every rung of the ladder is a preset the window takes, as --adaptive applies it.
        const QList<frame::Setting> settings =
            frame::describeSettings(*window, record->settingsGroups + record->ladder.groups);
        QVERIFY(!settings.isEmpty());
        for (int n = 1; n <= record->ladder.size(); ++n)
            QCOMPARE(frame::checkPresets(settings, record->ladder.rung(n), record->name),
                     QString());
        // So is the example of its help.
        const QStringList example = record->presetExample.split(u'=');
        QCOMPARE(example.size(), 2);
        QCOMPARE(frame::checkPresets(settings, {{example[0], example[1]}}, record->name),
                 QString());
    }

    // The help lists every record's own keys, and no others.
    void theHelpListsTheRecordsKeys() {
        QList<frame::ProgramKeys> fromRecords;
        for (const frame::ProgramRecord* record : frame::programs())
            if (!record->keys.isEmpty()) fromRecords.append({record->name, record->keys});
        QCOMPARE(qsizetype(frame::programKeys().size()), fromRecords.size());
        const QString help = frame::keysHelpText(frame::programKeys());
        for (const frame::ProgramKeys& program : fromRecords)
            for (const frame::ProgramKey& key : program.keys) {
                QVERIFY2(help.contains(u"\n  "_s + key.keys.leftJustified(22) + program.program +
                                       u", "_s + key.does.section(u'\n', 0, 0)),
                         qPrintable(key.keys));
            }
    }
};

QTEST_MAIN(RecordsTest)
#include "records_test.moc"
