// Prints the spoken form of each task text, one a line: the texts are the arguments, or the
// lines of standard input when there are none. With --say first, it also says them one after
// the other through the desktop's speech service and prints how long the voice took: to start
// the engine, and from each say() to the voice starting and ending.
#include "speaker.h"
#include "spokenforms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList texts = app.arguments().mid(1);
    const bool say = !texts.isEmpty() && texts.first() == u"--say"_s;
    if (say) texts.removeFirst();
    if (texts.isEmpty()) {
        QTextStream in(stdin);
        for (QString line; in.readLineInto(&line);) texts << line;
    }
    QTextStream out(stdout);
    QStringList sentences;
    for (const QString& text : texts) sentences << frame::speech::spokenText(text);
    for (const QString& s : sentences) out << s << '\n';
    out.flush();
    if (!say) return 0;

    frame::VoiceSpeaker speaker;
    QElapsedTimer clock;
    qsizetype next = 0;
    bool heard = true;
    const auto sayNext = [&] {
        if (next == sentences.size()) return app.exit(heard ? 0 : 1);
        clock.restart();
        speaker.say(sentences[next++]);
    };
    QObject::connect(&speaker, &frame::VoiceSpeaker::started, [&](bool ready) {
        out << "engine: " << (ready ? "ready" : "silent") << " after " << clock.elapsed()
            << " ms\n";
        out.flush();
        if (!ready) app.exit(2);
    });
    QObject::connect(&speaker, &frame::VoiceSpeaker::voiceActive, [&](bool speaking) {
        out << (speaking ? "  voice starts " : "  voice ends ") << clock.elapsed() << " ms\n";
        out.flush();
        if (!speaking) sayNext();
    });
    // A sentence the voice never starts or ends counts as not heard.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        heard = false;
        sayNext();
    });
    QObject::connect(&speaker, &frame::VoiceSpeaker::voiceActive, &watchdog,
                     qOverload<>(&QTimer::start));
    clock.start();
    speaker.start();
    QObject::connect(&speaker, &frame::VoiceSpeaker::started, [&](bool ready) {
        if (!ready) return;
        watchdog.start(30000);
        sayNext();
    });
    return app.exec();
}
