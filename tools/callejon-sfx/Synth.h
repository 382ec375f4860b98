// tools/callejon-sfx/Synth.h — the few building blocks the effects are made of. Only plain
// arithmetic (no libm), so every machine writes the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace sfx {

inline constexpr int kRate = 22050;  ///< samples per second, mono
inline constexpr double kPi = 3.14159265358979323846;

/// sin(x) for any x, from a polynomial after range reduction.
double sine(double x);

/// A repeatable white-noise source in [-1, 1].
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next();

private:
    std::uint32_t state_;
};

/// An oscillator whose frequency may change every sample; phase in turns.
class Oscillator {
public:
    double sine(double hz) { return sfx::sine(2 * kPi * advance(hz)); }
    double square(double hz) { return advance(hz) < 0.5 ? 1.0 : -1.0; }
    double saw(double hz) { return 2 * advance(hz) - 1; }

private:
    double advance(double hz);
    double phase_ = 0;
};

/// One-pole low-pass: `cutoff` from 0 (closed) to 1 (open).
class LowPass {
public:
    double operator()(double x, double cutoff) { return y_ += cutoff * (x - y_); }

private:
    double y_ = 0;
};

/// A state-variable band-pass around `hz` with damping `q` (smaller rings longer).
class BandPass {
public:
    double operator()(double x, double hz, double q);

private:
    double low_ = 0, band_ = 0;
};

/// From 1 at t = 0 to 0 at t = length, falling as (1 - t/length)^power.
double fall(double t, double length, int power);
/// 0 before `at`, rises linearly over `attack`, then 1.
double rise(double t, double at, double attack);
/// Linear interpolation from a to b as t goes over [0, length].
double glide(double a, double b, double t, double length);
/// Soft clipping for a little grit.
double saturate(double x);

/// Scales the samples so the loudest reaches `peak`, then fades the last few milliseconds.
void finish(std::vector<double>& samples, double peak);

}  // namespace sfx
