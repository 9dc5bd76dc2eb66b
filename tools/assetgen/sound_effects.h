#pragma once
// The duel's sound effects: short mono sounds built from sines and a seeded noise, like the
// music. Each starts and ends at silence and peaks well below the music, so that an effect
// never drowns the tune it plays over.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int EffectRate = 22050;

struct SoundEffect {
  std::string name;  // written as objekt/NAME.wav beside the game
  std::vector<std::int16_t> samples;
};

// A buzzing beam to loop while the laser fires: whole periods of every partial, cut at a
// gentle zero crossing, so its end runs into its start without a click.
std::vector<std::int16_t> laserBeam();
// The thunk of a mine set down, then the double beep of it arming.
std::vector<std::int16_t> mineLaid();
// A heavy falling thud, a wet splat and a low groan.
std::vector<std::int16_t> deathSplat();
// A shimmering sweep three octaves up.
std::vector<std::int16_t> teleportSweep();
// A short horn call ending on a held major chord.
std::vector<std::int16_t> victoryFanfare();

// All of the above with their names: laser, mine, death, teleport, victory.
std::vector<SoundEffect> soundEffects();

}  // namespace assetgen
