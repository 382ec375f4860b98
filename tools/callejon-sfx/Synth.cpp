/*
 * Sound is made here one sample at a time with plain arithmetic: sources give a raw wave, a filter
 * colours it, and envelopes shape it by time in seconds. Sources and the filter keep state between
 * calls, so each sound needs its own, called once per sample in order. The envelopes depend on
 * their arguments alone. The closing level pass needs the whole buffer, so it runs last.
 */
#include "Synth.h"

#include <algorithm>

namespace sfx {

double sine(double x) {
    // Bring x into [-pi, pi], then into [-pi/2, pi/2] where the polynomial is accurate.
    const double turns = x / (2 * kPi);
    // Rounds to the nearest whole turn: 0.75 turns becomes 1, which leaves x at -pi/2.
    const double whole = static_cast<double>(static_cast<long long>(turns + (turns >= 0 ? 0.5 : -0.5)));
    x -= whole * 2 * kPi;
    if (x > kPi / 2) x = kPi - x;
    else if (x < -kPi / 2) x = -kPi - x;
    const double x2 = x * x;
    return x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110)))));
}

// Xorshift keeps a nonzero state nonzero; zero would repeat for ever, hence the constructor's swap
// of seed 0 for 1.
double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1;
}

double Oscillator::advance(double hz) {
    const double now = phase_;
    phase_ += hz / kRate;
    phase_ -= static_cast<double>(static_cast<long long>(phase_));
    return now;
}

double BandPass::operator()(double x, double hz, double q) {
    const double f = std::min(2 * sine(kPi * hz / kRate), 1.4);
    low_ += f * band_;
    const double high = x - low_ - q * band_;
    band_ += f * high;
    return band_;
}

double fall(double t, double length, int power) {
    if (t >= length) return 0;
    const double v = 1 - t / length;
    double r = 1;
    for (int i = 0; i < power; ++i) r *= v;
    return r;
}

double rise(double t, double at, double attack) {
    if (t < at) return 0;
    return attack <= 0 ? 1 : std::min((t - at) / attack, 1.0);
}

double glide(double a, double b, double t, double length) { return a + (b - a) * std::clamp(t / length, 0.0, 1.0); }

double saturate(double x) { return x / (1 + (x < 0 ? -x : x)); }

void finish(std::vector<double>& s, double peak) {
    double loudest = 0;
    for (double v : s) loudest = std::max(loudest, v < 0 ? -v : v);
    if (loudest > 0)
        for (double& v : s) v *= peak / loudest;
    // 22050 / 200 gives 110 samples; the very last is multiplied by 0.
    const std::size_t fade = std::min<std::size_t>(s.size(), kRate / 200);  // 5 ms: no click at the end
    for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
}

}  // namespace sfx
