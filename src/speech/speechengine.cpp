/*
 * Keeps the queue and the speaking state that every engine shares. speak appends a text and starts
 * the next one only when nothing is being spoken. startNext pops texts until a subclass's
 * beginUtterance accepts one. utteranceEnded and skip clear the current text before moving on.
 */
#include "speech/speechengine.h"

#include <algorithm>

namespace quenlap {

SpeechEngine::SpeechEngine(QObject *parent) : QObject(parent) {}

SpeechEngine::~SpeechEngine() = default;

QString SpeechEngine::voiceForLanguage(const QString &) const
{
    return {};
}

void SpeechEngine::speak(const QString &text)
{
    queue.append(text);
    if (!speaking)
        startNext();
}

void SpeechEngine::setRate(int rate)
{
    // A rate of 15 is stored as 10, and -12 as -10.
    currentRate = std::clamp(rate, MinRate, MaxRate);
}

void SpeechEngine::setVolume(int volume)
{
    currentVolume = std::clamp(volume, 0, MaxVolume);
}

void SpeechEngine::skip()
{
    if (!speaking)
        return;
    speaking = false;
    currentText.clear();
    cancelUtterance();
    startNext();
}

void SpeechEngine::stop()
{
    // With nothing waiting, skipping the current utterance starts no other.
    queue.clear();
    skip();
}

void SpeechEngine::utteranceEnded()
{
    if (!speaking)
        return;
    // Copied before clearing, so finished still carries the text that ended.
    const QString text = currentText;
    speaking = false;
    currentText.clear();
    emit finished(text);
    // A handler of finished may already have queued and started the next one.
    if (!speaking)
        startNext();
}

void SpeechEngine::startNext()
{
    while (!queue.isEmpty()) {
        const QString text = queue.takeFirst();
        if (beginUtterance(text)) {
            speaking = true;
            currentText = text;
            emit started(text);
            return;
        }
    }
}

} // namespace quenlap
