// The hint: two free tiles with the same code, marked until the next tile click.
#pragma once

#include <cstdint>

#include "board/Play.h"
#include "platform/Random.h"

namespace kw {

// The penalty of a found hint on the game clock.
inline constexpr int32_t kHintSeconds = 20;

// Chooses at random one of the free tiles of the last paint (play.FreeTiles) that has a
// partner with the identical code; its partner is the first other such tile in list order.
// Marks the two in play.HintPair, adds 20 seconds to elapsedSeconds and counts the hint.
// False, with nothing changed, when no two free tiles carry the same code.
bool ShowHint(PlayState& play, RandomSource& random, int32_t& elapsedSeconds);

}  // namespace kw
