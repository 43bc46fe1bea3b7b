// The lab's pick-up scripts as the English releases hold them, read from
// english_labs.txt beside this file: every test image's lab is laid from
// that listing, or from a variant of it made by the changes translations
// and hacks make, so that the tests read the games' own bytes.

#ifndef TAVIRN_TESTS_SUPPORT_LAB_LISTING_H_
#define TAVIRN_TESTS_SUPPORT_LAB_LISTING_H_

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/slots.h"
#include "game/facts/tables.h"

namespace tavirn::test {

using Bytes = std::vector<std::uint8_t>;

struct LabCommand {
  std::uint8_t op = 0;
  std::string name;
  std::vector<std::uint8_t> operands;  // Those before the pointer, if any.
  std::string target;                  // The script the closing pointer leads to.
  bool ahead = false;                  // A distance of one byte ahead, not a pointer.
};

struct LabScript {
  std::string name;
  std::vector<LabCommand> commands;
};

// Scripts laid one after another, in this order.
struct Lab {
  Engine engine = Engine::kGoldSilver;
  std::uint64_t english_at = 0;  // Where the English images hold it.
  std::vector<LabScript> scripts;

  // The script of that name; throws when there is none.
  LabScript& Script(const std::string& name);
  const LabScript& Script(const std::string& name) const;
  // Inserts `script` before the one named `before`, or at the end.
  void Insert(LabScript script, const std::string& before = "");
};

// The three balls' scripts, slot by slot.
inline const std::array<std::string, kSlotCount> kBallScripts{
    "CyndaquilPokeBallScript", "TotodilePokeBallScript", "ChikoritaPokeBallScript"};

// In Polished Crystal, the ball Lyra takes after the player has taken each.
inline constexpr std::array<std::size_t, kSlotCount> kLyrasBall{2, 0, 1};

// The English lab of `engine`, as listed: Polished Crystal's from
// polished_lab.txt.
const Lab& EnglishLab(Engine engine);

// The number of command `name` in `engine`, for a variant's new commands.
std::uint8_t CommandNumber(Engine engine, const std::string& name);

// `lab` with each ball's script showing, playing, naming and handing over
// `slots[i].species`, at `slots[i].level`.
Lab WithStarters(Lab lab, const std::array<StarterSlot, kSlotCount>& slots);

// `lab` as bytes laid from file offset `at`, every pointer resolved in
// that bank; and where each script starts (0 for a ball the lab lacks).
struct LaidLab {
  Bytes bytes;
  std::map<std::string, std::uint64_t> at;
  std::array<std::uint64_t, kSlotCount> balls{};
};
LaidLab LayLab(const Lab& lab, std::uint64_t at);

// Lays `lab` (by default the English one of `engine` with `slots`) into
// `image` at `at`, and gives where the balls' scripts start.
std::array<std::uint64_t, kSlotCount> PutLab(Bytes& image, const Lab& lab, std::uint64_t at);
std::array<std::uint64_t, kSlotCount> PutLab(Bytes& image, Engine engine, std::uint64_t at,
                                             const std::array<StarterSlot, kSlotCount>& slots);

// Where, from its start, a ball's English script holds the species it
// shows, plays, names and gives, the level and the held item: the same in Gold, Silver
// and Crystal; and in Polished Crystal's, where the name is Lyra's pick.
inline constexpr std::size_t kPictureSpecies = 12;
inline constexpr std::size_t kCrySpecies = 14;
inline constexpr std::size_t kNameSpecies = 37;
inline constexpr std::size_t kGiveSpecies = 48;
inline constexpr std::size_t kGiveLevel = 49;
inline constexpr std::size_t kGiveItem = 50;
// The balls' scripts from the first, in both engines.
inline constexpr std::array<std::uint64_t, kSlotCount> kBallsFromFirst{0, 0x42, 0x7E};
inline constexpr std::size_t kPolishedPicture = 0x0B;
inline constexpr std::size_t kPolishedCry = 0x0E;
inline constexpr std::size_t kPolishedGive = 0x25;
inline constexpr std::size_t kPolishedLevel = 0x27;
inline constexpr std::size_t kPolishedItem = 0x28;  // After the form byte and the level.
inline constexpr std::size_t kPolishedLyrasName = 0x3B;
inline constexpr std::array<std::uint64_t, kSlotCount> kPolishedBallsFromFirst{0, 0x59, 0xAD};

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_LAB_LISTING_H_
