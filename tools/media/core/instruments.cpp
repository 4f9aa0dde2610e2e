/*
 * Synthesizes notes by adding decaying sine waves and filtered noise under one envelope.
 * playNote() takes a table entry and works sample by sample: it finds the current pitch, advances
 * a running phase, sums the parts and shapes the result. Equal arguments give equal samples, since
 * the noise starts from the same seed for each note.
 */
#include "media/core/instruments.h"

#include <cmath>
#include <numbers>
#include <random>

namespace varnel::media {

struct Overtone {
    double ratio; ///< To the note's frequency.
    double level;
    double decaySeconds; ///< To fall to 1/e.
};

struct Instrument {
    const char* name;
    // Both times are divisors in envelope(), so they must be above zero.
    double attackSeconds;
    double releaseSeconds;
    std::vector<Overtone> overtones;
    Overtone noise = {1, 0, 1}; ///< A band of noise around the note.
    double vibrato = 0;         ///< As a share of the frequency.
};

namespace {

constexpr double turn = 2 * std::numbers::pi;
// After 10 seconds, exp(-10 / 1000) still leaves 99% of the level.
constexpr double held = 1000; // A decay too slow to hear.
constexpr double vibratoHertz = 5.2, vibratoOnsetSeconds = 0.3;

// The pad's first two overtones lie slightly apart and beat against each other: for a 440 Hz note
// they are 439.12 and 440.88 Hz, which swells 1.76 times a second.
const std::vector<Instrument> instruments{
    {"marimba", 0.003, 0.25, {{1, 1, 0.35}, {4, 0.28, 0.07}, {10, 0.05, 0.02}}},
    {"bell", 0.002, 0.7, {{1, 1, 0.6}, {2, 0.22, 0.3}, {3, 0.1, 0.16}, {5.4, 0.05, 0.05}}},
    {"piano", 0.005, 0.18, {{1, 1, 0.9}, {2, 0.4, 0.5}, {3, 0.14, 0.3}, {4, 0.07, 0.15}}},
    {"pluck",
     0.003,
     0.12,
     {{1, 1, 0.4}, {2, 0.55, 0.22}, {3, 0.3, 0.13}, {4, 0.16, 0.08}, {5, 0.08, 0.05}}},
    {"flute", 0.035, 0.12, {{1, 1, 3}, {2, 0.2, 2}, {3, 0.07, 1}}, {2, 0.05, 0.1}, 0.004},
    {"horn",
     0.02,
     0.12,
     {{1, 1, 2}, {2, 0.55, 1.4}, {3, 0.32, 1}, {4, 0.15, 0.7}, {5, 0.06, 0.5}},
     {1, 0, 1},
     0.003},
    {"pad", 0.25, 0.5, {{0.998, 0.4, held}, {1.002, 0.6, held}, {2, 0.16, held}, {3, 0.04, held}}},
    // Its overtones carry the line on speakers too small for the fundamental.
    {"bass", 0.008, 0.07, {{1, 1, 0.8}, {2, 0.55, 0.45}, {3, 0.22, 0.25}, {4, 0.08, 0.12}}},
    {"blip", 0.004, 0.04, {{1, 1, 0.3}, {2, 0.12, 0.1}}},
    {"block", 0.001, 0.03, {{1, 1, 0.018}, {2.4, 0.3, 0.008}}},
    {"drum", 0.002, 0.08, {{1, 1, 0.09}, {2, 0.25, 0.04}}},
    {"snare", 0.002, 0.08, {{1, 0.4, 0.03}}, {10, 1.2, 0.05}},
    {"shaker", 0.006, 0.04, {}, {1, 1, 0.03}},
    {"burst", 0.004, 0.2, {}, {1, 2, 0.2}},
    {"wind", 0.14, 0.16, {}, {1, 2, held}},
};

/// White noise through a two-pole band-pass filter whose centre may move.
class NoiseBand {
public:
    double next(double cyclesPerSample) {
        constexpr double damping = 0.9, highestStableCentre = 0.15;
        // The cap keeps the filter from running away: a noise ratio of 10 at 0.02 cycles per
        // sample asks for 0.2 and gets 0.15.
        const double tuning =
            2 * std::sin(turn / 2 * std::min(cyclesPerSample, highestStableCentre));
        const double white = 2.0 * random() / random.max() - 1;
        // Each call continues from the last, so one object must serve a whole note. The band is
        // computed from the low value just updated.
        low += tuning * band;
        band += tuning * (white - low - damping * band);
        return band;
    }

private:
    std::minstd_rand random;
    double low = 0;
    double band = 0;
};

// Rises in a straight line and falls as a square: halfway through the release, fall is 0.5 and the
// result 0.25.
double envelope(const Instrument& instrument, double time, double noteSeconds) {
    const double rise = std::min(1.0, time / instrument.attackSeconds);
    const double fall = std::clamp(1 - (time - noteSeconds) / instrument.releaseSeconds, 0.0, 1.0);
    return rise * fall * fall;
}

double levelAt(const Overtone& overtone, double time) {
    return overtone.level * std::exp(-time / overtone.decaySeconds);
}

} // namespace

// Names must match exactly, case included. The pointer leads into the constant table, so the
// caller does not own it.
const Instrument* findInstrument(const QString& name) {
    for (const Instrument& instrument : instruments)
        if (name == instrument.name)
            return &instrument;
    return nullptr;
}

Sound playNote(const Instrument& instrument, double fromHertz, double toHertz, double seconds) {
    Sound note;
    note.extendTo(seconds + instrument.releaseSeconds);
    NoiseBand noise;
    // The phase is summed step by step because the pitch moves; multiplying the current frequency
    // by the time would make the phase jump.
    double cycles = 0;
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double time = double(i) / note.rate;
        // The vibrato fades in: a flute note at 440 Hz sways by 1.76 Hz at full depth, and by at
        // most half that at 0.15 seconds.
        const double waver = instrument.vibrato * std::min(1.0, time / vibratoOnsetSeconds) *
                             std::sin(turn * vibratoHertz * time);
        // Even in musical intervals, not in hertz: a glide from 220 to 880 Hz passes 440 at half
        // time. The release stays at the last pitch.
        const double hertz =
            fromHertz * std::pow(toHertz / fromHertz, std::min(1.0, time / seconds));
        const double step = hertz * (1 + waver) / note.rate;
        cycles += step;

        double value = 0;
        for (const Overtone& overtone : instrument.overtones)
            if (overtone.ratio * step < 0.5) // Anything higher would fold back, out of tune.
                value += levelAt(overtone, time) * std::sin(turn * overtone.ratio * cycles);
        if (instrument.noise.level > 0)
            value += levelAt(instrument.noise, time) * noise.next(instrument.noise.ratio * step);
        note.samples[i] = float(value * envelope(instrument, time, seconds));
    }
    return note;
}

} // namespace varnel::media
