#pragma once
// Reading aloud. A Speaker says one sentence at a time: a new sentence stops the one under way,
// and nothing waits for the voice. Every sentence is also kept in order, for the tests.

#include <QObject>
#include <QStringList>

class QThread;

namespace frame {

class Speaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Stops the sentence under way and starts this one; returns at once.
    void say(const QString& sentence);
    // Stops the sentence under way, if any.
    void stop();
    // Every sentence said so far, in order.
    const QStringList& spoken() const { return spoken_; }

protected:
    virtual void speak(const QString& sentence) = 0;
    virtual void silence() = 0;

private:
    QStringList spoken_;
};

// A speaker without a voice: it only keeps the sentences.
class RecordingSpeaker : public Speaker {
    Q_OBJECT
public:
    using Speaker::Speaker;

protected:
    void speak(const QString&) override {}
    void silence() override {}
};

class SpeechWorker;

// The desktop's speech service in Dutch (Qt's text-to-speech over speech-dispatcher, which keeps
// the user's own voice settings). The engine runs on a thread of its own and starts only at
// start() or at the first sentence, so that making a speaker costs nothing on the way to the
// first frame. With no speech service, no Dutch voice or no answer from the service within the
// time limit, one Dutch line goes to standard error and the speaker stays silent.
class VoiceSpeaker : public Speaker {
    Q_OBJECT
public:
    // The engine's start may take seconds (the service lists its voices first); past the limit
    // the service counts as hung.
    explicit VoiceSpeaker(QObject* parent = nullptr, int startLimitMs = 20000);
    ~VoiceSpeaker() override;
    // Engines left waiting on a service that never answered: each ends with the process, or
    // cleans up after itself once the service answers after all.
    static int threadsLeftWaiting();
    // Starts the engine (once); returns at once.
    void start();
    // True once the engine answered and has a Dutch voice.
    bool ready() const { return state_ == State::Ready; }
    // True once the speaker gave up: it stays silent for good.
    bool silent() const { return state_ == State::Silent; }

Q_SIGNALS:
    // The engine is ready (true) or the speaker stays silent (false).
    void started(bool ready);
    // The voice starts (true) or ends (false) a sentence.
    void voiceActive(bool speaking);

protected:
    void speak(const QString& sentence) override;
    void silence() override;

private:
    enum class State { Off, Starting, Ready, Silent };
    void finishStart(bool ok, const QString& problem);

    State state_ = State::Off;
    int startLimitMs_;
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    QString pending_; // the sentence asked for while the engine starts
};

} // namespace frame
