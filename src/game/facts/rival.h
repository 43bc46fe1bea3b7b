// The rival's battles: how many, which trainer classes hold them, and
// which ball each party's starter comes from.

#ifndef TAVIRN_GAME_FACTS_RIVAL_H_
#define TAVIRN_GAME_FACTS_RIVAL_H_

#include <array>
#include <cstddef>

namespace tavirn {

// The rival meets the player seven times, with three parties for each, one
// for each ball the player may take.
inline constexpr std::size_t kRivalParties = 21;
inline constexpr std::size_t kRivalBattles = 7;
// His trainer classes, and how many parties each holds.
struct RivalClass {
  std::size_t number;
  std::size_t parties;
};
inline constexpr RivalClass kEarlyRival{.number = 9, .parties = 15};
inline constexpr RivalClass kLateRival{.number = 42, .parties = 6};
// Polished Crystal's rival has three classes; Lyra's first three parties
// are her battle in the lab, one for each ball she may take.
inline constexpr std::array<RivalClass, 3> kPolishedRivals{{
    {.number = 0x1C, .parties = 3},
    {.number = 0x1D, .parties = 12},
    {.number = 0x1E, .parties = 6},
}};
inline constexpr RivalClass kPolishedLyra{.number = 0x1F, .parties = 3};

// The slot whose ball the starter of party `n` (from 1) of a rival's class
// comes from: the ball that beats the player's (the parties go Chikorita's,
// Cyndaquil's, Totodile's line); in Polished Crystal also the one Lyra takes.
constexpr std::size_t RivalBallOf(std::size_t n) { return n % 3 == 1 ? 2 : n % 3 == 2 ? 0 : 1; }
inline constexpr std::size_t kLyrasParties = 3;

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_RIVAL_H_
