// The speakers: the record of what was said, and a voice that cannot start, which must say so
// once on standard error, stay silent and never hold up its caller.
#include "speaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

TEST(Speaker, KeepsTheSentencesInOrder) {
    frame::RecordingSpeaker speaker;
    speaker.say(u"56 gedeeld door 7"_s);
    speaker.stop();
    speaker.say(u"fout"_s);
    speaker.say(u"fout"_s);
    EXPECT_EQ(speaker.spoken(), (QStringList{u"56 gedeeld door 7"_s, u"fout"_s, u"fout"_s}));
}

namespace {

// Standard error of this process, caught in a file while the object lives.
class CaughtErrors {
public:
    CaughtErrors() {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(file_.handle(), 2);
    }
    ~CaughtErrors() { release(); }
    QString text() {
        release();
        QFile f(file_.fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private:
    void release() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

} // namespace

// No speech service to be found (an address where none listens): the speaker writes one Dutch
// line, however often it is asked to speak, and every call returns at once.
TEST(VoiceSpeaker, WithoutAServiceStaysSilentWithOneLine) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse"); // a sound server, as far as it can tell
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/speechd.sock");
    CaughtErrors errors;
    frame::VoiceSpeaker speaker(nullptr, 3000);
    QSignalSpy started(&speaker, &frame::VoiceSpeaker::started);
    QElapsedTimer clock;
    clock.start();
    speaker.say(u"56 gedeeld door 7"_s);
    speaker.say(u"goed"_s);
    speaker.stop();
    EXPECT_LT(clock.elapsed(), 100);
    ASSERT_TRUE(started.wait(5000));
    EXPECT_FALSE(started.first().first().toBool());
    EXPECT_TRUE(speaker.silent());
    speaker.say(u"fout"_s);
    QTest::qWait(50);
    const QString said = errors.text();
    EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith(u"Voorlezen: "_s)) << said.toStdString();
    EXPECT_TRUE(said.contains(u"zonder spraak"_s)) << said.toStdString();
    EXPECT_EQ(speaker.spoken().size(), 3);
}

// A service that takes the connection and never answers: the speaker gives up at its time limit
// and its caller never waits, not even on the way out.
TEST(VoiceSpeaker, GivesUpAtTheTimeLimit) {
    const QString path = QDir::temp().filePath(u"rekenen-mute-%1.sock"_s.arg(getpid()));
    QFile::remove(path);
    const int mute = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                 sizeof address.sun_path - 1);
    ASSERT_EQ(bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(mute, 4), 0);
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(path));
    CaughtErrors errors;
    QElapsedTimer clock;
    clock.start();
    {
        frame::VoiceSpeaker speaker(nullptr, 300);
        QSignalSpy started(&speaker, &frame::VoiceSpeaker::started);
        speaker.say(u"Hoe laat is het?"_s);
        ASSERT_TRUE(started.wait(5000));
        EXPECT_TRUE(speaker.silent());
    }
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(errors.text().contains(u"niet op tijd"_s));
    // The service that answers after all (here: goes away) lets the thread left waiting end,
    // and it is cleaned up.
    EXPECT_EQ(frame::VoiceSpeaker::threadsLeftWaiting(), 1);
    close(mute);
    QFile::remove(path);
    QElapsedTimer waited;
    waited.start();
    while (frame::VoiceSpeaker::threadsLeftWaiting() > 0 && waited.elapsed() < 20000)
        QTest::qWait(50);
    EXPECT_EQ(frame::VoiceSpeaker::threadsLeftWaiting(), 0);
}

// Nothing to play sound on: the speaker does not even ask the service, whose voice would hang.
TEST(VoiceSpeaker, WithoutASoundDeviceStaysSilent) {
    if (!QDir(u"/dev/snd"_s).entryList({u"pcmC*D*p"_s}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has a sound card";
    QTemporaryDir runtime;
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    CaughtErrors errors;
    frame::VoiceSpeaker speaker;
    QSignalSpy started(&speaker, &frame::VoiceSpeaker::started);
    speaker.say(u"goed"_s);
    ASSERT_TRUE(started.wait(5000));
    EXPECT_TRUE(speaker.silent());
    EXPECT_EQ(
        errors.text(),
        u"Voorlezen: er is geen geluidsapparaat; het programma werkt verder zonder spraak.\n"_s);
}
