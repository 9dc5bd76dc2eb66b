#include "tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "synth_voices.h"

namespace assetgen {
namespace {

constexpr double Beat = 60.0 / 90.0;  // seconds, at 90 beats a minute
constexpr int BeatsPerBar = 4;
constexpr double Bar = Beat * BeatsPerBar;

struct Chord {
  int bass;
  std::array<int, 3> pad;
};

constexpr Chord AMinor{45, {57, 60, 64}};
constexpr Chord FMajor{41, {57, 60, 65}};
constexpr Chord CMajor{48, {55, 60, 64}};
constexpr Chord GMajor{43, {55, 59, 62}};
constexpr Chord EMinor{40, {55, 59, 64}};
constexpr Chord EMajor{40, {56, 59, 64}};

// Bars: four of introduction, the first theme over i-VI-III-VII twice, the second over
// i-v-VI-V twice, and a close on the dominant that leads back into the start.
constexpr std::array<Chord, 22> Chords{
    AMinor, FMajor, CMajor, GMajor, AMinor, FMajor, CMajor, GMajor, AMinor, FMajor, CMajor,
    GMajor, AMinor, EMinor, FMajor, EMajor, AMinor, EMinor, FMajor, EMajor, FMajor, EMajor};
constexpr int IntroBars = 4;
constexpr double TuneSeconds = (Chords.size() + 0.5) * Bar;  // ends on half a bar of rest

// Lead: (beats, pitch) one after another from the end of the introduction; pitch 0 rests.
constexpr std::pair<double, int> Melody[] = {
    // first theme
    {1.5, 76},
    {0.5, 74},
    {1, 72},
    {1, 69},
    {1, 69},
    {1, 72},
    {1.5, 77},
    {0.5, 76},
    {2, 76},
    {1, 79},
    {1, 76},
    {3, 74},
    {1, 71},
    {1.5, 76},
    {0.5, 74},
    {1, 72},
    {1, 76},
    {2, 81},
    {1, 79},
    {1, 77},
    {1.5, 79},
    {0.5, 76},
    {1, 72},
    {1, 76},
    {2.5, 74},
    {1.5, 0},
    // second theme
    {1, 69},
    {1, 71},
    {1, 72},
    {1, 76},
    {2, 71},
    {1, 67},
    {1, 71},
    {1.5, 72},
    {0.5, 74},
    {1, 72},
    {1, 69},
    {3, 68},
    {1, 71},
    {1, 72},
    {1, 76},
    {2, 81},
    {1.5, 79},
    {0.5, 76},
    {2, 71},
    {1, 81},
    {0.5, 79},
    {0.5, 77},
    {1, 76},
    {1, 72},
    {2, 71},
    {1, 68},
    {1, 64},
    // close
    {2, 69},
    {2, 72},
    {3, 71},
    {1, 0},
};

constexpr std::array<int, 8> Arpeggio{0, 2, 1, 2, 3, 2, 1, 2};  // 3: the lowest note up an octave

void layChords(Track& pads, Track& bells, Track& bass, Track& drums) {
  for (std::size_t b = 0; b < Chords.size(); ++b) {
    const Chord& c = Chords[b];
    const double t0 = double(b) * Bar;
    const bool last = b + 1 == Chords.size();
    const bool intro = b < std::size_t(IntroBars);
    for (int p : c.pad) addPad(pads, TuneRate, {t0, last ? Bar * 0.5 : Bar, p, 0.085});
    for (int i = 0; i < (last ? 4 : 8); ++i) {
      const int k = Arpeggio[std::size_t(i)];
      const int pitch = (k == 3 ? c.pad[0] + 12 : c.pad[std::size_t(k)]) + 12;
      const double accent = i % 4 == 0 ? 1.0 : 0.7;
      addBell(bells, TuneRate, {t0 + i * Beat / 2, Beat / 2, pitch, 0.075 * accent});
    }
    if (b < 2) continue;  // the bass comes in with the third bar
    addBass(bass, TuneRate, {t0, 1.4 * Beat, c.bass, 0.27});
    addBass(bass, TuneRate, {t0 + 1.5 * Beat, 0.4 * Beat, c.bass + 12, 0.16});
    if (last) continue;
    addBass(bass, TuneRate, {t0 + 2 * Beat, 1.4 * Beat, c.bass, 0.24});
    addBass(bass, TuneRate, {t0 + 3.5 * Beat, 0.4 * Beat, c.bass + 7, 0.16});
    if (intro) continue;
    addThump(drums, TuneRate, t0, 0.3);
    addThump(drums, TuneRate, t0 + 2 * Beat, 0.22);
  }
}

void layMelody(Track& lead) {
  double t = IntroBars * Bar;
  for (const auto& [beats, pitch] : Melody) {
    if (pitch != 0) addLead(lead, TuneRate, {t, beats * Beat * 0.92, pitch, 0.2});
    t += beats * Beat;
  }
}

// Repeats of a track, delay seconds apart and each quieter by the feedback: the room around the
// lead and the bells. Returns the repeats alone.
Track echoOf(const Track& dry, double delay, double feedback) {
  const std::size_t lag = std::size_t(std::lround(delay * TuneRate));
  Track tail(dry.size());
  for (std::size_t i = lag; i < dry.size(); ++i)
    tail[i] = feedback * (dry[i - lag] + tail[i - lag]);
  return tail;
}

}  // namespace

std::vector<std::int16_t> composeTune() {
  const std::size_t length = std::size_t(std::lround(TuneSeconds * TuneRate));
  Track pads(length), bells(length), bass(length), drums(length), lead(length);
  layChords(pads, bells, bass, drums);
  layMelody(lead);
  Track send(length);
  for (std::size_t i = 0; i < length; ++i) send[i] = lead[i] + 0.8 * bells[i];
  const Track echo = echoOf(send, 0.75 * Beat, 0.3);  // a dotted eighth behind

  Track mix(length);
  double peak = 1e-9;
  for (std::size_t i = 0; i < length; ++i) {
    mix[i] = pads[i] + bass[i] + drums[i] + lead[i] + bells[i] + 0.5 * echo[i];
    peak = std::max(peak, std::abs(mix[i]));
  }
  // Even out to a comfortable level, and fade the first and last moments to exact silence.
  const double gain = 0.8 / peak;
  const std::size_t fadeIn = TuneRate / 200;
  const std::size_t fadeOut = TuneRate / 20;
  std::vector<std::int16_t> samples(length);
  for (std::size_t i = 0; i < length; ++i) {
    double edge = 1.0;
    if (i < fadeIn) edge = double(i) / fadeIn;
    if (length - 1 - i < fadeOut) edge = std::min(edge, double(length - 1 - i) / fadeOut);
    samples[i] = std::int16_t(std::lround(mix[i] * gain * edge * 32767));
  }
  return samples;
}

}  // namespace assetgen
