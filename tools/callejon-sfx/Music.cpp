#include "Music.h"

#include "Synth.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace sfx {
namespace {

constexpr int kSteps = 16;  // sixteenth notes in a bar
constexpr int kRest = -100;

// Equal-tempered ratios within an octave: pitches without libm.
constexpr std::array<double, 12> kSemitone{1.0, 1.0594630943592953, 1.122462048309373, 1.189207115002721,
                                           1.2599210498948732, 1.3348398541700344, 1.4142135623730951,
                                           1.4983070768766815, 1.5874010519681994, 1.681792830507429,
                                           1.7817974362806785, 1.887748625363387};

double hz(int midi) {
    int octave = midi / 12 - 5;
    double f = 261.6255653005986 * kSemitone[static_cast<std::size_t>(midi % 12)];  // from C4
    for (; octave > 0; --octave) f *= 2;
    for (; octave < 0; ++octave) f /= 2;
    return f;
}

/// One bar: drum hits as 'x' (or 'o' for a softer one) per step, and a note per step for the
/// bass and the lead (semitones above the track's root; kRest for none, which lets the note
/// before it ring on).
struct Bar {
    std::string_view kick, snare, hat;
    std::array<int, kSteps> bass, lead;
};

struct Song {
    int bpm;
    int root;                ///< MIDI note of the key
    std::vector<Bar> bars;   ///< the distinct bars
    std::vector<int> order;  ///< the loop, as indices into bars
    double leadTone;         ///< low-pass opening of the lead, 0 to 1
};

double phaseSine(double phase) { return sine(2 * kPi * phase); }

// Each voice starts from silence at its own step, so a bar sounds the same wherever it stands
// and repeated bars are the same samples (but for the tail of the bar before).
void addKick(std::vector<double>& out, std::size_t at, double gain) {
    double phase = 0;
    const std::size_t n = kMusicRate * 22 / 100;
    for (std::size_t i = 0; i < n && at + i < out.size(); ++i) {
        const double t = double(i) / kMusicRate;
        phase += glide(140, 44, t, 0.09) / kMusicRate;
        out[at + i] += gain * 0.9 * phaseSine(phase) * fall(t, 0.22, 2);
    }
}

void addSnare(std::vector<double>& out, std::size_t at, double gain, std::uint32_t seed) {
    Noise noise(seed);
    LowPass body;
    double phase = 0;
    const std::size_t n = kMusicRate * 16 / 100;
    for (std::size_t i = 0; i < n && at + i < out.size(); ++i) {
        const double t = double(i) / kMusicRate;
        phase += 190.0 / kMusicRate;
        const double hiss = noise.next() - body(noise.next(), 0.2);
        out[at + i] += gain * (0.45 * hiss * fall(t, 0.16, 2) + 0.35 * phaseSine(phase) * fall(t, 0.06, 2));
    }
}

void addHat(std::vector<double>& out, std::size_t at, double gain, std::uint32_t seed) {
    Noise noise(seed);
    LowPass low;
    const std::size_t n = kMusicRate * 4 / 100;
    for (std::size_t i = 0; i < n && at + i < out.size(); ++i) {
        const double t = double(i) / kMusicRate;
        const double x = noise.next();
        out[at + i] += gain * 0.22 * (x - low(x, 0.5)) * fall(t, 0.04, 3);
    }
}

// A note's place in its cycle, 0 to 1, one sample further at each call.
struct Cycle {
    double step;
    double phase = 0;
    explicit Cycle(int midi) : step(hz(midi) / kMusicRate) {}
    double next() {
        phase += step;
        phase -= double(static_cast<long long>(phase));
        return phase;
    }
};

void addBass(std::vector<double>& out, std::size_t at, std::size_t length, int midi) {
    LowPass tone;
    Cycle cycle(midi);
    const double seconds = double(length) / kMusicRate;
    for (std::size_t i = 0; i < length && at + i < out.size(); ++i) {
        const double t = double(i) / kMusicRate;
        const double saw = 2 * cycle.next() - 1;
        out[at + i] += 0.42 * tone(saw, 0.18) * rise(t, 0, 0.006) * fall(t, seconds, 1);
    }
}

void addLead(std::vector<double>& out, std::size_t at, std::size_t length, int midi, double opening) {
    LowPass tone;
    Cycle cycle(midi);
    const double seconds = double(length) / kMusicRate;
    for (std::size_t i = 0; i < length && at + i < out.size(); ++i) {
        const double t = double(i) / kMusicRate;
        const double pulse = cycle.next() < 0.3 ? 1.0 : -1.0;
        out[at + i] += 0.16 * tone(pulse, opening) * rise(t, 0, 0.01) * fall(t, seconds, 2);
    }
}

// How long the note at `step` lasts: up to the next note, four steps at most, never past the bar.
int noteSteps(const std::array<int, kSteps>& line, int step) {
    int end = step + 1;
    while (end < kSteps && end - step < 4 && line[static_cast<std::size_t>(end)] == kRest) ++end;
    return end - step;
}

std::size_t barLength(const Song& song) { return std::size_t(kMusicRate) * 60 * 4 / std::size_t(song.bpm); }

// Drums ring past the bar's end: the bar is rendered with room for their tails, which the loop
// lays over the start of the next bar (the first one, after the last) so nothing is cut short.
constexpr std::size_t kTail = kMusicRate / 4;

std::vector<double> renderBar(const Song& song, const Bar& bar) {
    const std::size_t length = barLength(song);
    const std::size_t step = length / kSteps;
    std::vector<double> out(length + kTail, 0.0);
    for (int s = 0; s < kSteps; ++s) {
        const std::size_t at = step * std::size_t(s);
        const auto hit = [&](std::string_view line) { return s < int(line.size()) ? line[std::size_t(s)] : '.'; };
        if (hit(bar.kick) != '.') addKick(out, at, hit(bar.kick) == 'x' ? 1.0 : 0.6);
        if (hit(bar.snare) != '.') addSnare(out, at, hit(bar.snare) == 'x' ? 1.0 : 0.45, 77u + std::uint32_t(s));
        if (hit(bar.hat) != '.') addHat(out, at, hit(bar.hat) == 'x' ? 1.0 : 0.55, 901u + std::uint32_t(s));
        const std::size_t left = length - at;
        if (int n = bar.bass[std::size_t(s)]; n != kRest)
            addBass(out, at, std::min(left, step * std::size_t(noteSteps(bar.bass, s)) * 9 / 10), song.root - 12 + n);
        if (int n = bar.lead[std::size_t(s)]; n != kRest)
            addLead(out, at, std::min(left, step * std::size_t(noteSteps(bar.lead, s)) * 9 / 10), song.root + 12 + n,
                    song.leadTone);
    }
    return out;
}

// One level for every track; the loop stays a loop (no fade at its end).
std::vector<double> play(const Song& song) {
    std::vector<std::vector<double>> bars;
    for (const Bar& b : song.bars) bars.push_back(renderBar(song, b));
    const std::size_t length = barLength(song);
    std::vector<double> out(length * song.order.size(), 0.0);
    for (std::size_t k = 0; k < song.order.size(); ++k) {
        const std::vector<double>& bar = bars[std::size_t(song.order[k])];
        for (std::size_t i = 0; i < bar.size(); ++i) out[(k * length + i) % out.size()] += bar[i];
    }
    double loudest = 0;
    for (double v : out) loudest = std::max(loudest, v < 0 ? -v : v);
    if (loudest > 0)
        for (double& v : out) v = saturate(2 * v / loudest) * 1.2;  // peaks near 0.8, soft-clipped
    return out;
}

constexpr int _ = kRest;

// The menu: a slow, lit-up night; a walking bass under a few high notes.
std::vector<double> menu() {
    return play({96, 57, {
                             {"x.......x.......", "....x.......x...", "o.o.o.o.o.o.o.o.", {0, _, _, 0, _, _, 7, _, 10, _, _, 10, _, _, 7, _}, {_, _, _, _, 12, _, _, _, 15, _, _, _, 14, _, 12, _}},
                             {"x.......x.......", "....x.......x...", "o.o.o.o.o.o.o.o.", {5, _, _, 5, _, _, 8, _, 7, _, _, 7, _, _, 10, _}, {_, _, _, _, 17, _, _, _, 15, _, _, _, 12, _, _, _}},
                         },
                 {0, 0, 1, 1},
                 0.22});
}

// The market: bright and bouncing, four on the floor.
std::vector<double> nivel01() {
    return play({120, 52, {
                              {"x...x...x...x...", "....x.......x...", "..x...x...x...xo", {0, _, 0, _, 12, _, 0, _, 0, _, 0, _, 10, _, 12, _}, {0, _, 3, _, 7, _, 3, _, 10, _, 7, _, 3, _, 7, _}},
                              {"x...x...x...x...", "....x.......x..o", "..x...x...x...xo", {-4, _, -4, _, 8, _, -4, _, -2, _, -2, _, 10, _, -2, _}, {8, _, 7, _, 3, _, 7, _, 10, _, 12, _, 15, _, 14, _}},
                          },
                 {0, 0, 1, 1},
                 0.3});
}

// The harbour: heavy and swinging, a low bass that waits.
std::vector<double> nivel02() {
    return play({108, 50, {
                              {"x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", {0, _, _, _, _, _, 0, _, 3, _, _, _, 5, _, 3, _}, {_, _, 12, _, 10, _, 7, _, _, _, _, _, 10, _, 7, _}},
                              {"x.....x...x...x.", "....x.......x...", "x.x.x.x.x.x.x.x.", {-2, _, _, _, _, _, -2, _, 1, _, _, _, 3, _, 1, _}, {_, _, 10, _, 8, _, 5, _, _, _, 3, _, 5, _, _, _}},
                          },
                 {0, 0, 1, 1},
                 0.18});
}

// The corridor: tense, a running bass on every eighth and a two-note alarm.
std::vector<double> nivel03() {
    return play({128, 48, {
                              {"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo", {0, _, 0, _, 0, _, 0, _, 1, _, 1, _, 1, _, 1, _}, {12, _, _, _, 13, _, _, _, 12, _, _, _, 13, _, _, _}},
                              {"x...x...x...x.x.", "....x.......x.xx", "xoxoxoxoxoxoxoxo", {3, _, 3, _, 3, _, 3, _, 1, _, 1, _, 0, _, 0, _}, {15, _, _, _, 13, _, _, _, 12, _, _, _, 7, _, 8, _}},
                          },
                 {0, 0, 1, 1},
                 0.26});
}

// The last fight: fast and driving, the lead climbing to the top of the key.
std::vector<double> nivel04() {
    return play({140, 57, {
                              {"x.x.x...x.x.x...", "....x.......x...", "xxxxxxxxxxxxxxxx", {0, 0, 12, 0, 0, 12, 0, 0, 0, 0, 12, 0, 10, _, 12, _}, {0, _, 3, _, 7, _, 12, _, 10, _, 7, _, 3, _, 7, _}},
                              {"x.x.x...x.x.x.x.", "....x.......x.xx", "xxxxxxxxxxxxxxxx", {-4, -4, 8, -4, -2, -2, 10, -2, -5, -5, 7, -5, -5, _, 7, _}, {8, _, 12, _, 15, _, 12, _, 14, _, 15, _, 19, _, 17, _}},
                          },
                 {0, 0, 1, 1},
                 0.35});
}

}  // namespace

const std::vector<Track>& tracks() {
    static const std::vector<Track> all{
        {"musica_menu.wav", "the menu and the story pages", menu},
        {"musica_nivel01.wav", "level 1, the market", nivel01},
        {"musica_nivel02.wav", "level 2, the harbour", nivel02},
        {"musica_nivel03.wav", "level 3, the corridor", nivel03},
        {"musica_nivel04.wav", "level 4, the last fight", nivel04},
    };
    return all;
}

}  // namespace sfx
