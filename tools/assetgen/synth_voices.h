#pragma once
// The instruments of the music and the sound effects: each adds one note into a buffer of
// samples in -1..1. All are built from sines with soft envelopes, so nothing buzzes on repeat.
#include <vector>

namespace assetgen {

struct Note {
  double start;     // seconds
  double length;    // seconds the key is held
  int pitch;        // MIDI note number, 69 = A 440 Hz
  double loudness;  // peak amplitude
};

using Track = std::vector<double>;

double pitchHz(int pitch);

// A slow, slightly detuned chord tone that swells in and fades out after release.
void addPad(Track& out, int rate, const Note& note);
// A round plucked bass: fundamental and a touch of the octave, decaying.
void addBass(Track& out, int rate, const Note& note);
// A small bell for the arpeggio: a sine with a fading bright edge.
void addBell(Track& out, int rate, const Note& note);
// The singing lead: a few harmonics, soft attack, gentle late vibrato.
void addLead(Track& out, int rate, const Note& note);
// A bright brass horn for the victory fanfare: a band-limited saw whose upper harmonics open up
// over the attack, as a player's breath does.
void addHorn(Track& out, int rate, const Note& note);
// A muffled drum: a low sine falling in pitch.
void addThump(Track& out, int rate, double start, double loudness);

}  // namespace assetgen
