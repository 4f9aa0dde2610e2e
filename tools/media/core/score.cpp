/*
 * Turns the text of a score into samples. Parsing first builds parts whose notes are timed in
 * beats; synthesis then converts beats to seconds, plays each note through its part's instrument
 * and mixes it into one sound. Echoes, loop closing, levelling and trimming follow in that order,
 * each working on the result of the one before. Errors surface when the file is made, not when the
 * score is planned.
 */
#include "media/core/score.h"

#include "media/core/files.h"
#include "media/core/instruments.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace varnel::media {

namespace {

// Both pitches are equal unless the note glides from one to the other.
struct Note {
    double startBeat;
    double beats;
    double fromHertz;
    double toHertz;
};

struct Part {
    const Instrument* instrument;
    float volume;
    std::vector<Note> notes = {};
    // While parsing, this is where the next note starts; afterwards it is the length of the part.
    double beats = 0;
    double lastLength = 1; ///< A note without a length repeats the one before.
};

struct Score {
    double beatsPerMinute = 120;
    double beatsPerBar = 4;
    double room = 0;
    double peak = 0.6;
    bool loops = false;
    std::vector<Part> parts;
};

double positiveNumber(const QString& word) {
    const double value = word.toDouble();
    // A word that is no number converts to 0 and is refused here too; the negated test also
    // catches NaN.
    if (!(value > 0))
        throw Error('"' + word + "\" is not a positive number");
    return value;
}

double hertzOf(const QString& pitch) {
    static const QRegularExpression form("^([A-G])([#b]?)([0-9])$");
    const QRegularExpressionMatch match = form.match(pitch);
    if (!match.hasMatch())
        throw Error('"' + pitch + "\" is not a pitch");
    constexpr int concertA = 4 * 12 + 9; // In semitones above C0.
    // The letter's place in the string is its semitone within the octave. A4 gives 9 + 48 = 57,
    // which is 440 Hz; Bb3 gives 11 - 1 + 36 = 46, eleven semitones lower, about 233 Hz.
    const auto semitone = QString("C.D.EF.G.A.B").indexOf(match.captured(1)) +
                          (match.captured(2) == "#") - (match.captured(2) == "b") +
                          12 * match.captured(3).toInt();
    return 440 * std::exp2(double(semitone - concertA) / 12);
}

// Reads a word such as "C4+E4:2", a chord of two beats. The length is stored first because it also
// applies to the words after it, and a rest, "-:2", sets it as well.
void readNote(const QString& word, Part& part) {
    if (word.contains(':'))
        part.lastLength = positiveNumber(word.section(':', 1));
    if (const QString chord = word.section(':', 0, 0); chord != "-")
        for (const QString& pitch : chord.split('+'))
            part.notes.push_back({part.beats, part.lastLength, hertzOf(pitch.section('>', 0, 0)),
                                  hertzOf(pitch.section('>', -1))});
    part.beats += part.lastLength;
}

void readNotes(const QStringList& words, Score& score) {
    if (score.parts.empty())
        throw Error("notes come before the first part");
    Part& part = score.parts.back();
    for (const QString& word : words) {
        if (word != "|")
            readNote(word, part);
        else if (std::abs(std::remainder(part.beats, score.beatsPerBar)) > 0.01)
            throw Error("a bar is too long or too short");
    }
}

// A line with an unknown first word is read as notes. A missing argument arrives as an empty word,
// which the number check rejects.
void readLine(const QStringList& words, Score& score) {
    const QString& keyword = words.first();
    if (keyword == "tempo")
        score.beatsPerMinute = positiveNumber(words.value(1));
    else if (keyword == "bar")
        score.beatsPerBar = positiveNumber(words.value(1));
    else if (keyword == "room")
        score.room = positiveNumber(words.value(1));
    else if (keyword == "peak")
        score.peak = positiveNumber(words.value(1));
    else if (keyword == "loop")
        score.loops = true;
    else if (keyword != "part")
        readNotes(words, score);
    else if (const Instrument* instrument = findInstrument(words.value(1)))
        score.parts.push_back({instrument, float(positiveNumber(words.value(2)))});
    else
        throw Error("there is no instrument \"" + words.value(1) + '"');
}

Score parse(const QString& text) {
    Score score;
    for (int number = 1; const QString& line : text.split('\n')) {
        const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        try {
            if (!words.isEmpty() && !words.first().startsWith('#'))
                readLine(words, score);
        } catch (const Error& error) {
            throw Error(QString("line %1: %2").arg(number).arg(error.what()));
        }
        ++number;
    }
    // Parts without length are refused because looping divides by the length. Rests count towards
    // it.
    if (score.parts.empty() || std::ranges::any_of(score.parts, [](auto& p) { return !p.beats; }))
        throw Error("a score needs parts, and each part needs notes");
    return score;
}

/// Adds the echoes of a small room: a few dulled feedback delays of unrelated lengths.
void addRoom(Sound& sound, float level) {
    constexpr std::array delaySeconds{0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
    constexpr float feedback = 0.68f, brightness = 0.45f;
    constexpr double tailSeconds = 0.6;
    sound.extendTo(sound.seconds() + tailSeconds);
    // Each delay is fed from this copy, so that it does not echo the output of the delays before
    // it.
    const std::vector<float> dry = sound.samples;
    for (const double seconds : delaySeconds) {
        std::vector<float> delay(size_t(seconds * sound.rate));
        float echo = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written one delay length ago, 1309 samples for 0.0297
            // s at 44100.
            float& slot = delay[i % delay.size()];
            // Moves only part of the way to the new value, which dulls the echo a little more on
            // each pass.
            echo += brightness * (slot - echo);
            slot = dry[i] + feedback * echo;
            sound.samples[i] += level * echo / delaySeconds.size();
        }
    }
}

/// Lays whatever rings past the end over the beginning, so that the loop has no seam.
void closeLoop(Sound& sound, double seconds) {
    const auto length = size_t(seconds * sound.rate);
    // The modulo lets a tail longer than the loop wrap round more than once.
    for (size_t i = length; i < sound.samples.size(); ++i)
        sound.samples[i % length] += sound.samples[i];
    sound.samples.resize(length);
}

void trimSilentEnd(Sound& sound) {
    constexpr float inaudible = 0.0005f;
    while (!sound.samples.empty() && std::abs(sound.samples.back()) < inaudible)
        sound.samples.pop_back();
}

} // namespace

Sound synthesize(const QString& text) {
    const Score score = parse(text);
    const double beatSeconds = 60 / score.beatsPerMinute;
    const double beats = std::ranges::max(score.parts, {}, &Part::beats).beats;

    Sound sound;
    for (const Part& part : score.parts) {
        // With a longest part of 16 beats, one of 4 plays 4 times. One of 6 rounds to 3 times,
        // makes 18 beats and is refused.
        const long rounds = score.loops ? std::lround(beats / part.beats) : 1;
        if (score.loops && std::abs(rounds * part.beats - beats) > 0.01)
            throw Error("a part does not fit the loop a whole number of times");
        for (const Note& note : part.notes) {
            const Sound played =
                playNote(*part.instrument, note.fromHertz, note.toHertz, note.beats * beatSeconds);
            for (long round = 0; round < rounds; ++round)
                sound.mix(played, (round * part.beats + note.startBeat) * beatSeconds, part.volume);
        }
    }
    if (score.room > 0)
        addRoom(sound, float(score.room));
    // Follows the room so that the echoes wrap round too, and precedes levelling because the
    // overlap can raise the peak.
    if (score.loops)
        closeLoop(sound, beats * beatSeconds);
    sound.normalize(float(score.peak));
    // A loop keeps its silent end, since cutting it would shift the beat at each repeat.
    if (!score.loops)
        trimSilentEnd(sound);
    return sound;
}

Media addScore(Plan& plan, const QString& name) {
    const QString score = plan.text("sounds/" + name + ".score");
    const auto play = [score](const QString& file) { writeSound(synthesize(score), file); };
    // The whole text is in the recipe, so editing the score changes the hash. A change to the
    // synthesis does not, unless "score 1" changes with it.
    return plan.add({"Sons/" + name + ".wav", {"score 1", score}, play});
}

} // namespace varnel::media
