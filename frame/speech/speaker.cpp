#include "speaker.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <cstdio>

#if REKENEN_HAS_TEXTTOSPEECH
#include <QTextToSpeech>
#endif

using namespace Qt::Literals::StringLiterals;

namespace frame {

void Speaker::say(const QString& sentence) {
    spoken_ << sentence;
    speak(sentence);
}

void Speaker::stop() {
    silence();
}

namespace {

// Whether there is anything to play sound on: a sound server (PulseAudio or PipeWire) or a sound
// card with a playback device. Without one the speech service takes the sentence and hangs on
// it, and so does every later client.
bool soundDevice() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() &&
        (QFile::exists(runtime + u"/pulse/native"_s) || QFile::exists(runtime + u"/pipewire-0"_s)))
        return true;
    return !QDir(u"/dev/snd"_s).entryList({u"pcmC*D*p"_s}, QDir::System).isEmpty();
}

} // namespace

// Lives on the speaker's own thread: opening the speech service may wait on it (it starts the
// service when none runs), and none of that may reach the window's thread.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    void open() {
#if REKENEN_HAS_TEXTTOSPEECH
        if (!soundDevice()) {
            Q_EMIT opened(false, u"er is geen geluidsapparaat"_s);
            return;
        }
        if (!QTextToSpeech::availableEngines().contains(u"speechd"_s)) {
            Q_EMIT opened(false, u"er is geen spraakdienst (speech-dispatcher)"_s);
            return;
        }
        tts_ = new QTextToSpeech(u"speechd"_s, this);
        if (tts_->state() == QTextToSpeech::Error) {
            Q_EMIT opened(false, u"geen verbinding met de spraakdienst"_s);
            return;
        }
        const QList<QLocale> locales = tts_->availableLocales();
        const auto dutch = std::find_if(locales.begin(), locales.end(), [](const QLocale& l) {
            return l.language() == QLocale::Dutch;
        });
        if (dutch == locales.end()) {
            Q_EMIT opened(false, u"er is geen Nederlandse stem"_s);
            return;
        }
        tts_->setLocale(*dutch);
        connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            Q_EMIT voiceActive(state == QTextToSpeech::Speaking);
        });
        connect(tts_, &QTextToSpeech::errorOccurred, this, [this] {
            if (!failed_) Q_EMIT opened(false, u"de spraakdienst geeft een fout"_s);
            failed_ = true;
        });
        Q_EMIT opened(true, QString());
#else
        Q_EMIT opened(false, u"dit programma is gebouwd zonder spraak"_s);
#endif
    }
    void say(const QString& sentence) {
#if REKENEN_HAS_TEXTTOSPEECH
        if (!tts_ || failed_) return;
        tts_->stop();
        tts_->say(sentence);
#else
        Q_UNUSED(sentence);
#endif
    }
    void stop() {
#if REKENEN_HAS_TEXTTOSPEECH
        if (tts_) tts_->stop();
#endif
    }

Q_SIGNALS:
    void opened(bool ok, const QString& problem);
    void voiceActive(bool speaking);

private:
#if REKENEN_HAS_TEXTTOSPEECH
    QTextToSpeech* tts_ = nullptr;
    bool failed_ = false;
#endif
};

VoiceSpeaker::VoiceSpeaker(QObject* parent, int startLimitMs)
    : Speaker(parent), startLimitMs_(startLimitMs) {}

namespace {
// The threads left waiting, kept here (not lost) until they end.
QList<QThread*>& threadsLeft() {
    static QList<QThread*> threads;
    return threads;
}
} // namespace

int VoiceSpeaker::threadsLeftWaiting() {
    return int(threadsLeft().size());
}

VoiceSpeaker::~VoiceSpeaker() {
    if (!thread_) return;
    thread_->quit();
    // A service that never answered keeps the thread waiting: the program does not wait for it
    // on its way out. The thread ends with the process, or, should the service answer after all,
    // ends then and is cleaned up.
    if (!thread_->wait(500)) {
        QThread* thread = thread_;
        QObject* worker = worker_;
        thread->setParent(nullptr);
        threadsLeft().append(thread);
        connect(thread, &QThread::finished, thread, [thread, worker] {
            delete worker;
            threadsLeft().removeOne(thread);
            thread->deleteLater();
        });
        worker_ = nullptr;
        thread_ = nullptr;
        return;
    }
    delete worker_;
}

void VoiceSpeaker::start() {
    if (state_ != State::Off) return;
    state_ = State::Starting;
    thread_ = new QThread(this);
    thread_->setObjectName(u"spraak"_s);
    worker_ = new SpeechWorker;
    worker_->moveToThread(thread_);
    connect(worker_, &SpeechWorker::opened, this, &VoiceSpeaker::finishStart, Qt::QueuedConnection);
    connect(worker_, &SpeechWorker::voiceActive, this, &VoiceSpeaker::voiceActive,
            Qt::QueuedConnection);
    thread_->start(QThread::LowPriority);
    QMetaObject::invokeMethod(worker_, &SpeechWorker::open, Qt::QueuedConnection);
    QTimer::singleShot(startLimitMs_, this, [this] {
        if (state_ == State::Starting)
            finishStart(false, u"de spraakdienst antwoordt niet op tijd"_s);
    });
}

void VoiceSpeaker::finishStart(bool ok, const QString& problem) {
    if (state_ == State::Silent) return; // given up already: said once
    if (!ok) {
        state_ = State::Silent;
        pending_.clear();
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(
                u"Voorlezen: %1; het programma werkt verder zonder spraak."_s.arg(problem)));
        Q_EMIT started(false);
        return;
    }
    if (state_ != State::Starting) return;
    state_ = State::Ready;
    if (!pending_.isEmpty()) speak(std::exchange(pending_, QString()));
    Q_EMIT started(true);
}

void VoiceSpeaker::speak(const QString& sentence) {
    switch (state_) {
    case State::Off:
        start();
        [[fallthrough]];
    case State::Starting:
        pending_ = sentence;
        return;
    case State::Ready:
        QMetaObject::invokeMethod(
            worker_, [w = worker_, sentence] { w->say(sentence); }, Qt::QueuedConnection);
        return;
    case State::Silent:
        return;
    }
}

void VoiceSpeaker::silence() {
    pending_.clear();
    if (state_ == State::Ready)
        QMetaObject::invokeMethod(
            worker_, [w = worker_] { w->stop(); }, Qt::QueuedConnection);
}

} // namespace frame

#include "speaker.moc"
