#include "Effects.h"

#include "Synth.h"

namespace sfx {
namespace {

std::vector<double> render(double seconds, auto&& sample) {
    std::vector<double> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<double>(i) / kRate);
    return out;
}

// A bare-hand hit that lands: a low thud that drops in pitch under a short slap of noise.
std::vector<double> punch(double length, double fromHz, double toHz, double slap, std::uint32_t seed) {
    Oscillator body;
    Noise noise(seed);
    LowPass dull;
    auto s = render(length, [&](double t) {
        const double thud = body.sine(glide(fromHz, toHz, t, length * 0.6)) * fall(t, length, 2);
        const double crack = dull(noise.next(), 0.35) * fall(t, length * 0.35, 3) * slap;
        return saturate(2.2 * (thud + crack));
    });
    finish(s, 0.9);
    return s;
}

std::vector<double> punchLight() { return punch(0.14, 170, 70, 0.9, 11); }
std::vector<double> punchHeavy() { return punch(0.30, 120, 42, 1.4, 23); }

// Taken a hit: a short voiced grunt, a buzzing tone through two vowel-like resonances.
std::vector<double> hurt() {
    Oscillator voice;
    BandPass first, second;
    Noise breath(37);
    auto s = render(0.32, [&](double t) {
        const double pitch = glide(230, 150, t, 0.32) * (1 + 0.02 * sine(2 * kPi * 28 * t));
        const double buzz = voice.saw(pitch) + 0.15 * breath.next();
        const double vowel = first(buzz, 650, 0.35) + 0.6 * second(buzz, 1150, 0.4);
        return vowel * rise(t, 0, 0.015) * fall(t, 0.32, 2);
    });
    finish(s, 0.85);
    return s;
}

// Down for good: a long falling groan with a rough edge.
std::vector<double> death() {
    Oscillator voice, wobble;
    BandPass mouth;
    LowPass soft;
    Noise rasp(41);
    auto s = render(0.95, [&](double t) {
        const double pitch = glide(260, 70, t, 0.95) * (1 + 0.04 * wobble.sine(6));
        const double buzz = voice.saw(pitch) + 0.3 * rasp.next();
        const double shaped = mouth(buzz, glide(900, 400, t, 0.95), 0.45);
        return soft(saturate(3 * shaped), 0.5) * rise(t, 0, 0.03) * fall(t, 0.95, 1);
    });
    finish(s, 0.85);
    return s;
}

// A weapon cutting the air: noise through a band that sweeps up and back down.
std::vector<double> swing() {
    Noise air(53);
    BandPass band;
    auto s = render(0.30, [&](double t) {
        const double centre = t < 0.12 ? glide(500, 2200, t, 0.12) : glide(2200, 700, t - 0.12, 0.18);
        const double swell = t < 0.12 ? rise(t, 0, 0.12) : fall(t - 0.12, 0.18, 2);
        return band(air.next(), centre, 0.6) * swell;
    });
    finish(s, 0.8);
    return s;
}

// A weapon breaking: a sharp crack, then splinters rattling off.
std::vector<double> breakWeapon() {
    Noise noise(67), timing(71);
    BandPass wood;
    LowPass body;
    Oscillator knock;
    double splinter = 0;
    auto s = render(0.55, [&](double t) {
        if (timing.next() > 0.9965 - 0.004 * fall(t, 0.55, 1)) splinter = 1;  // a new bit falls
        splinter *= 0.992;
        const double crack = noise.next() * fall(t, 0.06, 2) * 1.6;
        const double bits = wood(noise.next(), 2600, 0.25) * splinter * fall(t, 0.55, 1);
        const double thump = knock.sine(glide(160, 80, t, 0.1)) * fall(t, 0.12, 2);
        return saturate(body(crack, 0.6) + bits + thump);
    });
    finish(s, 0.9);
    return s;
}

// A pickup taken: three quick notes going up.
std::vector<double> pickup() {
    Oscillator tone;
    LowPass round;
    const double notes[] = {523.25, 659.25, 783.99};  // C5 E5 G5
    auto s = render(0.30, [&](double t) {
        const int n = t < 0.07 ? 0 : t < 0.14 ? 1
                                              : 2;
        const double local = t - 0.07 * n;
        const double hold = n == 2 ? 0.16 : 0.07;
        return round(tone.square(notes[n]), 0.3) * fall(local, hold, 1) * rise(local, 0, 0.004);
    });
    finish(s, 0.7);
    return s;
}

// Money: the two bright notes of a coin.
std::vector<double> coin() {
    Oscillator tone;
    LowPass round;
    auto s = render(0.38, [&](double t) {
        const bool second = t >= 0.07;
        const double hz = second ? 1318.51 : 987.77;  // B5 then E6
        const double env = second ? fall(t - 0.07, 0.31, 2) : 1.0;
        return round(tone.square(hz), 0.45) * env;
    });
    finish(s, 0.65);
    return s;
}

// A menu button: a short, dry tick.
std::vector<double> click() {
    Oscillator tick;
    Noise edge(89);
    auto s = render(0.035, [&](double t) {
        return (tick.sine(1800) + 0.3 * edge.next()) * fall(t, 0.035, 3);
    });
    finish(s, 0.6);
    return s;
}

}  // namespace

const std::vector<Effect>& effects() {
    static const std::vector<Effect> all = {
        {"punch_light.wav", "a light hit lands", punchLight},
        {"punch_heavy.wav", "a heavy hit lands", punchHeavy},
        {"hurt.wav", "a fighter takes a hit", hurt},
        {"death.wav", "a fighter goes down", death},
        {"swing.wav", "a weapon swings", swing},
        {"break.wav", "a weapon breaks", breakWeapon},
        {"pickup.wav", "a pickup is taken", pickup},
        {"coin.wav", "money is picked up", coin},
        {"click.wav", "a button is pressed", click},
    };
    return all;
}

}  // namespace sfx
