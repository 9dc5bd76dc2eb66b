#include "sound_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "lcg.h"
#include "synth_voices.h"

namespace assetgen {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

// 0.4 s. Every partial of the beam makes a whole number of cycles in this many samples.
constexpr int LaserLoopSamples = EffectRate / 5 * 2;

Track silence(double seconds) {
  return Track(std::size_t(std::lround(seconds * EffectRate)));
}

double secondsAt(std::size_t i) {
  return double(i) / EffectRate;
}

// Scales the track to its peak (a part of full scale; the music peaks at 0.8) and fades its
// first and last moments to exact silence.
std::vector<std::int16_t> finish(const Track& track, double peak, double fadeIn, double fadeOut) {
  double top = 1e-9;
  for (double s : track) top = std::max(top, std::abs(s));
  const double gain = peak / top * 32767;
  const std::size_t in = std::size_t(std::lround(fadeIn * EffectRate));
  const std::size_t out = std::size_t(std::lround(fadeOut * EffectRate));
  const std::size_t last = track.size() - 1;
  std::vector<std::int16_t> samples(track.size());
  for (std::size_t i = 0; i < track.size(); ++i) {
    double edge = 1.0;
    if (i < in) edge = double(i) / double(in);
    if (last - i < out) edge = std::min(edge, double(last - i) / double(out));
    samples[i] = std::int16_t(std::lround(track[i] * gain * edge));
  }
  return samples;
}

// The beam at t seconds: two slightly apart saws that beat once a loop, a wavering whine
// above them, and a throb five times a loop.
double beam(double t) {
  auto phase = [t](double cyclesPerLoop) {
    return Tau * cyclesPerLoop * t * EffectRate / LaserLoopSamples;
  };
  double buzz = 0;
  for (int k = 1; k <= 30; ++k) {
    const double weight = std::exp(-k / 14.0) / k;  // a saw, its top rounded off
    buzz += weight * (std::sin(phase(44.0 * k)) + 0.6 * std::sin(phase(45.0 * k)));
  }
  const double whine = std::sin(phase(660) + 3 * std::sin(phase(10)));
  const double throb = 0.8 + 0.2 * std::cos(phase(5));
  return throb * (buzz + 0.3 * whine);
}

// Where the beam crosses zero most gently within one loop: the loop starts there, so its first
// sample is silence and its last leads into it as smoothly as any other pair of samples.
double gentlestZeroCrossing() {
  const double step = 1.0 / EffectRate;
  double before = beam(0);
  double start = 0;
  double flattest = std::numeric_limits<double>::infinity();
  for (int n = 1; n <= LaserLoopSamples; ++n) {
    const double after = beam(n * step);
    if ((before <= 0) != (after <= 0) && std::abs(after - before) < flattest) {
      flattest = std::abs(after - before);
      start = (n - 1) * step;
    }
    before = after;
  }
  double low = start;
  double high = start + step;
  const bool lowSide = beam(low) <= 0;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    ((beam(middle) <= 0) == lowSide ? low : high) = middle;
  }
  return low;
}

// A short tone with a hard edge (a third harmonic), as a small device beeps.
double beep(double t, double start, double length, double hz) {
  const double u = t - start;
  const double release = 0.03;
  if (u < 0 || u > length + release) return 0;
  const double rise = std::min(1.0, u / 0.003);
  const double e = u <= length ? rise : rise * (1 - (u - length) / release);
  const double p = Tau * hz * u;
  return e * (std::sin(p) + 0.25 * std::sin(3 * p));
}

}  // namespace

std::vector<std::int16_t> laserBeam() {
  const double start = gentlestZeroCrossing();
  Track track(LaserLoopSamples);
  for (std::size_t i = 0; i < track.size(); ++i) track[i] = beam(start + secondsAt(i));
  return finish(track, 0.38, 0, 0);  // no fades: the crossing is the silence at both ends
}

std::vector<std::int16_t> mineLaid() {
  Track track = silence(0.3);
  Lcg grit(0x6d696e65);
  for (std::size_t i = 0; i < track.size(); ++i) {
    const double t = secondsAt(i);
    const double thunk = 0.7 * std::sin(Tau * 170 * t) * std::exp(-t / 0.025) +
                         0.5 * grit.range(-1, 1) * std::exp(-t / 0.004);
    track[i] = thunk + 0.35 * (beep(t, 0.07, 0.05, 1320) + beep(t, 0.15, 0.08, 1760));
  }
  return finish(track, 0.42, 0.001, 0.02);
}

std::vector<std::int16_t> deathSplat() {
  Track track = silence(0.8);
  Lcg spatter(0x6b727631);
  double wet = 0;  // the noise, low-passed
  for (std::size_t i = 0; i < track.size(); ++i) {
    const double t = secondsAt(i);
    // The thud: a sine that falls from 160 Hz to 45 Hz.
    const double thudPhase = Tau * (45 * t + 115 * 0.05 * (1 - std::exp(-t / 0.05)));
    const double thud = std::sin(thudPhase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.16);
    // The splat: noise through a low-pass that closes as it dies away, and a few drips.
    const double cutoff = 300 + 2700 * std::exp(-t / 0.08);
    wet += (1 - std::exp(-Tau * cutoff / EffectRate)) * (spatter.range(-1, 1) - wet);
    double splat = std::min(1.0, t / 0.001) * std::exp(-t / 0.09);
    for (double drip : {0.22, 0.31, 0.45}) {
      if (t >= drip)
        splat += 0.25 * std::min(1.0, (t - drip) / 0.002) * std::exp(-(t - drip) / 0.02);
    }
    // The groan: two tones a semitone apart sliding down from 110 Hz together.
    const double groanPhase = Tau * (110 * t - 30 * t * t);
    const double groan = (std::sin(groanPhase) + std::sin(1.06 * groanPhase)) *
                         std::min(1.0, t / 0.12) * std::exp(-t / 0.3);
    track[i] = thud + 1.2 * wet * splat + 0.3 * groan;
  }
  return finish(track, 0.5, 0.001, 0.05);
}

std::vector<std::int16_t> teleportSweep() {
  Track track = silence(0.65);
  const double low = 220, high = 1760, sweep = 0.55;
  const double rise = std::log(high / low) / sweep;  // e-folds of pitch a second
  for (std::size_t i = 0; i < track.size(); ++i) {
    const double t = secondsAt(i);
    const double u = std::min(t, sweep);
    const double phase = Tau * (low * (std::exp(rise * u) - 1) / rise + high * (t - u));
    const double tone =
        std::sin(phase) + 0.5 * std::sin(1.5 * phase) + 0.3 * std::sin(2.01 * phase);
    // A flutter that quickens as the pitch climbs.
    const double shimmer = 0.6 + 0.4 * std::sin(Tau * (18 * t + 30 * t * t));
    const double e = std::min(1.0, t / 0.06) * std::clamp(1 - (t - 0.4) / 0.25, 0.0, 1.0);
    track[i] = e * shimmer * tone;
  }
  return finish(track, 0.42, 0.002, 0.03);
}

std::vector<std::int16_t> victoryFanfare() {
  Track track = silence(2.3);
  struct Call {
    double start;
    double length;
    int pitch;
  };
  // Ta-ta-ta taa, ta-ta taaa: up to the tonic of A major, held over its chord.
  constexpr std::array<Call, 7> calls{{{0.00, 0.11, 76},
                                       {0.14, 0.11, 76},
                                       {0.28, 0.11, 76},
                                       {0.42, 0.40, 81},
                                       {0.90, 0.11, 78},
                                       {1.04, 0.11, 80},
                                       {1.18, 0.75, 81}}};
  for (const Call& c : calls) addHorn(track, EffectRate, {c.start, c.length, c.pitch, 0.5});
  const double chord = 1.18, held = 0.75;
  for (int pitch : {69, 73, 76}) addHorn(track, EffectRate, {chord, held, pitch, 0.3});
  addBass(track, EffectRate, {0.42, 0.4, 45, 0.4});
  addBass(track, EffectRate, {chord, held, 45, 0.45});
  addThump(track, EffectRate, 0.42, 0.5);
  addThump(track, EffectRate, chord, 0.6);
  constexpr std::array<int, 4> sparkle{81, 85, 88, 93};
  for (std::size_t i = 0; i < sparkle.size(); ++i)
    addBell(track, EffectRate, {chord + 0.1 * double(i), 0.1, sparkle[i], 0.12});
  return finish(track, 0.5, 0.002, 0.1);
}

std::vector<SoundEffect> soundEffects() {
  return {{"laser", laserBeam()},
          {"mine", mineLaid()},
          {"death", deathSplat()},
          {"teleport", teleportSweep()},
          {"victory", victoryFanfare()}};
}

}  // namespace assetgen
