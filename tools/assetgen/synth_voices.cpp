#include "synth_voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double Tau = 2 * std::numbers::pi;

// Renders f(t, held) for t from the note's start to its end plus the release time, where
// held is false once the key is let go; adds into the track.
template <typename F>
void render(Track& out, int rate, double start, double length, double release, F f) {
  const long first = std::lround(start * rate);
  const long count = std::lround((length + release) * rate);
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    if (at < 0 || at >= long(out.size())) continue;
    out[std::size_t(at)] += f(double(i) / rate);
  }
}

// 0 to 1 over the attack, held, then down to 0 over the release after the key is let go.
double envelope(double t, double attack, double length, double release) {
  const double rise = std::min(1.0, t / attack);
  if (t <= length) return rise;
  return rise * std::max(0.0, 1 - (t - length) / release);
}

}  // namespace

double pitchHz(int pitch) {
  return 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
}

void addPad(Track& out, int rate, const Note& n) {
  const double f = pitchHz(n.pitch);
  const double release = 1.2;
  render(out, rate, n.start, n.length, release, [&](double t) {
    const double e = envelope(t, 0.6, n.length, release);
    const double e2 = e * e * (3 - 2 * e);
    const double s = std::sin(Tau * f * 0.998 * t) + std::sin(Tau * f * 1.002 * t) +
                     0.25 * std::sin(Tau * f * 2.0 * t);
    return n.loudness * e2 * s / 2.25;
  });
}

void addBass(Track& out, int rate, const Note& n) {
  const double f = pitchHz(n.pitch);
  const double release = 0.08;
  render(out, rate, n.start, n.length, release, [&](double t) {
    const double e = envelope(t, 0.012, n.length, release) * (0.45 + 0.55 * std::exp(-t / 0.5));
    const double s = std::sin(Tau * f * t) + 0.3 * std::sin(Tau * 2 * f * t) * std::exp(-t / 0.2);
    return n.loudness * e * s / 1.3;
  });
}

void addBell(Track& out, int rate, const Note& n) {
  const double f = pitchHz(n.pitch);
  const double release = 0.6;
  render(out, rate, n.start, n.length, release, [&](double t) {
    const double e = envelope(t, 0.004, n.length, release) * std::exp(-t / 0.32);
    const double bright = 0.9 * std::exp(-t / 0.08);
    return n.loudness * e * std::sin(Tau * f * t + bright * std::sin(Tau * 2 * f * t));
  });
}

void addLead(Track& out, int rate, const Note& n) {
  const double f = pitchHz(n.pitch);
  const double release = 0.18;
  render(out, rate, n.start, n.length, release, [&](double t) {
    const double e = envelope(t, 0.035, n.length, release) * (0.78 + 0.22 * std::exp(-t / 0.15));
    const double depth = 0.004 * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
    const double phase = Tau * f * t + depth * f / 5.2 * std::sin(Tau * 5.2 * t);
    const double s = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
    return n.loudness * e * s / 1.3;
  });
}

void addHorn(Track& out, int rate, const Note& n) {
  const double f = pitchHz(n.pitch);
  const double release = 0.12;
  const int harmonics = std::min(10, int(0.45 * rate / f));  // none above the Nyquist limit
  render(out, rate, n.start, n.length, release, [&](double t) {
    const double e = envelope(t, 0.025, n.length, release) * (0.8 + 0.2 * std::exp(-t / 0.1));
    const double open = std::min(1.0, t / 0.06);
    double s = 0;
    for (int k = 1; k <= harmonics; ++k)
      s += std::exp(-(k - 1) * (1.4 - open)) / k * std::sin(Tau * k * f * t);
    return n.loudness * e * s / 1.6;
  });
}

void addThump(Track& out, int rate, double start, double loudness) {
  render(out, rate, start, 0.22, 0.0, [&](double t) {
    const double phase = Tau * (48 * t + 40 * 0.04 * (1 - std::exp(-t / 0.04)));
    const double e = std::min(1.0, t / 0.003) * std::exp(-t / 0.07) * (1 - t / 0.22);
    return loudness * e * std::sin(phase);
  });
}

}  // namespace assetgen
