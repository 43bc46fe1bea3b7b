/*
 * Writes trainer parties and an evolution table into an image in memory, and hands back the
 * offsets at which a test should find each starter and its moves. SetPolishedRival fills the
 * evolution table first, then points the trainer classes at one plain party, then lays four groups
 * and points their classes at them. Which creature stands in a party comes from the same evolution
 * map that is written to the image, and its moves from the same learnsets, so the bytes and the
 * expected answers agree. These writes leave the checksum stale, so PolishedImageWithRival sets it
 * last.
 */
#include "support/polished_rival_image.h"

#include <algorithm>
#include <map>
#include <string>

#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/search/banked_pointers.h"
#include "support/lab_listing.h"
#include "support/temp_image.h"

namespace tavirn::test {

namespace {

constexpr std::uint8_t kEnd = 0x53;
constexpr std::uint8_t kItemFlag = 0x01;
// 0x20 + 0x08 + 0x02 + 0x01: with these set, lay_group writes ten bytes a creature, three fixed,
// three of one byte each and four moves.
constexpr std::uint8_t kRivalFlags = 0x2B;  // Item, EVs, personality, moves.
constexpr std::uint8_t kNicknameFlag = 0x10;
constexpr std::uint8_t kOranBerry = 0x44;

// File offsets of the four groups. The first group's name is kept here because it differs by
// release; the next two carry the same name bytes in all three.
struct GroupPlaces {
  std::uint64_t rival0, rival1, rival2, lyra1;
  Bytes rival0_name;
};

GroupPlaces GroupsOf(PolishedRelease release) {
  switch (release) {
    case PolishedRelease::kEnglish:
      return {0x1F83B0, 0x1A272F, 0x1B3666, 0x1B1252, {0xA1, 0xAE, 0xB8, kEnd}};
    case PolishedRelease::kSpanish:
      return {0x1FB578, 0x1A8000, 0x1B891A, 0x1B66D9, {0x2C, 0xA8, 0xA2, 0xAE, kEnd}};
    case PolishedRelease::kGerman:
      break;
  }
  // German leaves the switch by its break and lands here. Its first group has an empty name, so
  // the flags byte comes right after the end mark.
  return {0x209718, 0x1B2F0B, 0x1C2C80, 0x1BFA38, {kEnd}};
}

// Evolutions of the test table: (kind, parameter, species) of the first
// listed, and further ones for Eevee.
struct Evolution {
  std::uint8_t kind, parameter;
  Species into;
};
// The order within a list matters: PolishedEvolution follows the front one, so 0x85 leads to 0x86,
// while SetEvolutions writes them all.
const std::map<Species, std::vector<Evolution>>& Evolutions() {
  static const std::map<Species, std::vector<Evolution>> evolutions{
      {0x01, {{1, 16, 0x02}}},  // Bulbasaur, Ivysaur.
      {0x02, {{1, 32, 0x03}}},
      {0x19, {{2, 0x25, 0x1A}}},  // Pikachu, by an item.
      {0xAC, {{5, 0x01, 0x19}}},  // Pichu, by happiness.
      {0x85, {{2, 0x26, 0x86}, {2, 0x25, 0x87}, {2, 0x27, 0x88}, {5, 0x02, 0xC4}}},  // Eevee.
      {0x98, {{1, 16, 0x99}}},                                                       // Chikorita.
      {0x99, {{1, 32, 0x9A}}},
      {0x9B, {{1, 14, 0x9C}}},  // Cyndaquil.
      {0x9C, {{1, 36, 0x9D}}},
      {0x9E, {{1, 18, 0x9F}}},  // Totodile.
      {0x9F, {{1, 30, 0xA0}}},
      {0xC8, {{2, 0x2A, 0x101}}},  // Misdreavus into Mismagius, past a byte.
  };
  return evolutions;
}

// Level-up moves: the starters' lines learn much, the rest one move.
std::vector<std::pair<std::uint8_t, std::uint8_t>> Learnset(Species species) {
  // Bulbasaur's, Pikachu's, Eevee's and the starters' lines, and Vaporeon.
  static const std::vector<Species> kLines{0x01, 0x02, 0x03, 0x19, 0x1A, 0x85, 0x86, 0x98,
                                           0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0};
  // Gives neighbouring species different moves: 0x9C gets 0x10 + 0x1C = 0x2C, and so 0x2C to 0x32
  // by level 64. The remainder keeps the highest, 0x95, within a byte.
  const std::uint8_t base = static_cast<std::uint8_t>(0x10 + species % 0x80);
  if (std::count(kLines.begin(), kLines.end(), species) == 0) return {{1, 0x21}};
  return {{1, 0x21},
          {1, 0x2B},
          {6, base},
          {10, static_cast<std::uint8_t>(base + 1)},
          {13, static_cast<std::uint8_t>(base + 2)},
          {19, static_cast<std::uint8_t>(base + 3)},
          {22, 0x2B},  // Known already: skipped.
          {31, static_cast<std::uint8_t>(base + 4)},
          {44, static_cast<std::uint8_t>(base + 5)},
          {64, static_cast<std::uint8_t>(base + 6)}};
}

// The evolution table at 0x186DA, its entries after it in bank 6: an entry
// that evolves into none shares its opening 0xFF with the close of the one
// before.
void SetEvolutions(Bytes& image) {
  const std::uint64_t table = kPolishedPlaces.evolutions;
  // Entries start right after the 337 two-byte pointers, and `at` then stays at the first free
  // byte.
  std::uint64_t at = table + 2 * 337;
  for (std::size_t x = 0; x < 337; ++x) {
    const auto species = static_cast<Species>(x + 1);
    Bytes entry;
    const auto found = Evolutions().find(species);
    if (x < kPolishedSpecies.most && found != Evolutions().end()) {
      for (const Evolution& e : found->second) {
        // Four bytes an evolution. The species keeps its low byte here, 0x01 for 0x101, and the
        // form byte is worked out from the full number.
        entry.insert(entry.end(), {e.kind, e.parameter, static_cast<std::uint8_t>(e.into & 0xFF),
                                   kPolishedSpecies.FormFor(e.into, 0x01)});
      }
    }
    // The first entry has none before it to borrow a 0xFF from.
    const bool shared = entry.empty() && x > 0;
    entry.push_back(0xFF);
    if (x < kPolishedSpecies.most && species != 0xFF && species != 0x100) {
      for (const auto& [level, move] : Learnset(species)) entry.insert(entry.end(), {level, move});
    }
    entry.push_back(0xFF);
    // A shared entry starts on the previous one's closing 0xFF, at `at` - 1, and leaves out its
    // own opening one. With no moves either, it adds a single 0xFF.
    const std::uint64_t start = shared ? at - 1 : at;
    const Bytes written(entry.begin() + (shared ? 1 : 0), entry.end());
    std::copy(written.begin(), written.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    // The pointer has no room for a bank, so the entries must stay in the bank a reader assumes
    // for the table.
    PutWord(image, table + 2 * x, BankedAddress::Of(start).address);
    at += written.size();
  }
}

// A party: its size byte, then `body`.
Bytes Party(const Bytes& body) {
  // Sized first: GCC 12 warns, wrongly, of an insert into a vector of one.
  Bytes party(1 + body.size());
  // The size does not count itself, and a body over 255 bytes would wrap. The longest rival party
  // here is 2 + 1 + 6 * 10 = 63.
  party[0] = static_cast<std::uint8_t>(body.size());
  std::copy(body.begin(), body.end(), party.begin() + 1);
  return party;
}

// PolishedName pads to ten bytes, but a nickname in a party has just one end mark, so the padding
// is cut and one mark put back.
Bytes Nickname(const std::string& name) {
  Bytes bytes = PolishedName(name);
  bytes.erase(std::find(bytes.begin(), bytes.end(), kEnd), bytes.end());
  bytes.push_back(kEnd);
  return bytes;
}

}  // namespace

Species PolishedEvolution(Species species) {
  const auto found = Evolutions().find(species);
  return found == Evolutions().end() ? 0 : found->second.front().into;
}

// Stops early at a species that evolves no further: 0x9B gives 0x9D after two steps and still
// after five, not 0.
Species PolishedEvolved(Species species, int steps) {
  for (int i = 0; i < steps && PolishedEvolution(species) != 0; ++i) {
    species = PolishedEvolution(species);
  }
  return species;
}

// For 0x9C at level 18, the moves 0x21, 0x2B, 0x2C and 0x2D fill the four places, then 0x2E at
// level 13 pushes out 0x21, leaving 0x2B, 0x2C, 0x2D, 0x2E. Unfilled places stay 0.
std::array<std::uint8_t, 4> LevelMoves(Species species, std::uint8_t level) {
  std::vector<std::uint8_t> known;
  for (const auto& [at, move] : Learnset(species)) {
    // Stopping here relies on Learnset listing its levels in rising order.
    if (at > level) break;
    if (std::count(known.begin(), known.end(), move) != 0) continue;
    known.push_back(move);
    if (known.size() > 4) known.erase(known.begin());
  }
  std::array<std::uint8_t, 4> moves{};
  std::copy(known.begin(), known.end(), moves.begin());
  return moves;
}

PolishedRival SetPolishedRival(Bytes& image, PolishedRelease release,
                               const std::array<Species, 3>& balls) {
  const GroupPlaces places = GroupsOf(release);
  SetEvolutions(image);
  PolishedRival rival;
  // Every class's pointer; those not his or Lyra's lead to one party.
  const std::uint64_t table = kPolishedPlaces.trainer_classes;
  const std::uint64_t others = 0x1F0000;
  const Bytes other = Party({0x80, kEnd, 0x00, 10, 0x13, 0x00});
  std::copy(other.begin(), other.end(), image.begin() + static_cast<std::ptrdiff_t>(others));
  auto point = [&](std::size_t trainer_class, std::uint64_t to) {
    const BankedAddress where = BankedAddress::Of(to);
    image[table + 3 * (trainer_class - 1)] = static_cast<std::uint8_t>(where.bank);
    PutWord(image, table + 3 * (trainer_class - 1) + 1, where.address);
  };
  // Has to come before the groups are laid, as it also covers classes 0x1C to 0x1F and would undo
  // their pointers.
  for (std::size_t c = 1; c <= 0x43; ++c) point(c, others);
  // The ball each party's starter comes from, by its place in the group.
  auto ball_of = [](std::size_t n) { return n % 3 == 1 ? 2 : n % 3 == 2 ? 0 : 1; };
  struct Battle {
    std::size_t creatures;
    std::uint8_t level;
    int stage;
  };
  // Lays one party per battle back to back from `at`, points the class at the first, and returns
  // the offset after the last so that a caller can go on from there.
  auto lay_group = [&](std::size_t trainer_class, std::uint64_t at, const Bytes& name,
                       std::uint8_t flags, const std::vector<Battle>& battles,
                       std::vector<PolishedRivalParty>& out,
                       const std::array<Species, 3>& from_balls) {
    point(trainer_class, at);
    for (std::size_t n = 1; n <= battles.size(); ++n) {
      const Battle& battle = battles[n - 1];
      // Stage 1 is the ball's own species, hence one step fewer. Party 1 takes ball 2, so at stage
      // 2 with 0x98 there it gets 0x99.
      const Species starter = PolishedEvolved(from_balls[ball_of(n)], battle.stage - 1);
      Bytes body = name;
      body.push_back(flags);
      PolishedRivalParty laid{at, 0, flags, battle.level};
      for (std::size_t k = 0; k < battle.creatures; ++k) {
        const bool last = k + 1 == battle.creatures;
        const Species species = last ? starter : static_cast<Species>(0x13 + 3 * k);
        const std::uint8_t level =
            last ? battle.level : static_cast<std::uint8_t>(battle.level - 1);
        // Offset of this creature's level byte in the image; the 1 is the size byte that Party
        // puts in front later. In the first party of class 0x1D, three bytes of name and flags and
        // three creatures of ten come before the last, so it starts at `at` + 34 and its species
        // is at `at` + 35.
        const std::uint64_t here = at + 1 + body.size();
        body.insert(body.end(), {level, static_cast<std::uint8_t>(species & 0xFF),
                                 kPolishedSpecies.FormFor(species, 0x00)});
        if (last) laid.starter = here + 1;
        // The optional fields must keep this order, as a reader finds each one by the flags alone.
        if ((flags & kItemFlag) != 0) body.push_back(last ? kOranBerry : 0x00);
        if ((flags & 0x08) != 0) body.push_back(0x20);
        if ((flags & kNicknameFlag) != 0) {
          const Bytes nick =
              Nickname(std::array<const char*, 3>{"Chicory", "Cinder", "Toto"}[n % 3]);
          body.insert(body.end(), nick.begin(), nick.end());
        }
        if ((flags & 0x02) != 0) body.push_back(0x5D);
        if ((flags & 0x20) != 0) {
          const std::array<std::uint8_t, 4> moves =
              last ? LevelMoves(species, level)
                   : std::array<std::uint8_t, 4>{0x4B, 0x4D, 0xEA, 0x73};
          // Taken after the other optional fields are in, as they move it; without flag 0x20 it
          // stays 0.
          if (last) laid.moves = at + 1 + body.size();
          body.insert(body.end(), moves.begin(), moves.end());
        }
      }
      const Bytes party = Party(body);
      std::copy(party.begin(), party.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
      out.push_back(laid);
      at += party.size();
    }
    return at;
  };
  lay_group(0x1C, places.rival0, places.rival0_name, kItemFlag, {{2, 5, 1}, {2, 5, 1}, {2, 5, 1}},
            rival.rival, balls);
  std::vector<Battle> rival1;
  // Three parties to a battle, one for each ball: twelve parties make four battles.
  for (std::size_t n = 1; n <= 12; ++n) {
    rival1.push_back(n <= 3   ? Battle{4, 18, 2}
                     : n <= 6 ? Battle{5, 22, 2}
                     : n <= 9 ? Battle{5, 43, 3}
                              : Battle{6, 49, 3});
  }
  lay_group(0x1D, places.rival1, {0x50, kEnd}, kRivalFlags, rival1, rival.rival, balls);
  std::vector<Battle> rival2;
  for (std::size_t n = 1; n <= 6; ++n) {
    rival2.push_back(n <= 3 ? Battle{6, 65, 3} : Battle{6, 72, 3});
  }
  lay_group(0x1E, places.rival2, {0x50, kEnd}, kRivalFlags, rival2, rival.rival, balls);
  // Lyra: her three lab parties, then nine later ones of other flags,
  // whose creatures do not follow the balls.
  const Bytes lyra_name{0x8B, 0xB8, 0xB1, 0xA0, kEnd};
  const std::uint64_t later = lay_group(0x1F, places.lyra1, lyra_name, kNicknameFlag,
                                        {{1, 5, 1}, {1, 5, 1}, {1, 5, 1}}, rival.lyra, balls);
  std::vector<PolishedRivalParty> ignored;
  // Flags 0x13 add an item, the 0x02 byte and a nickname, so these records are longer than the lab
  // ones. Their offsets go to `ignored`, not to the caller.
  lay_group(0x1F, later, lyra_name, 0x13, std::vector<Battle>(9, Battle{3, 20, 2}), ignored,
            {0x9B, 0x9E, 0x98});
  // Laying the later parties moved the class's pointer to the fourth one; this brings it back to
  // the group's start.
  point(0x1F, places.lyra1);
  return rival;
}

Bytes PolishedImageWithRival(const std::array<StarterSlot, kSlotCount>& slots,
                             PolishedRelease release, PolishedRival* rival) {
  Bytes image = PolishedImageBytes(slots, release);
  const PolishedRival laid =
      SetPolishedRival(image, release, {slots[0].species, slots[1].species, slots[2].species});
  if (rival != nullptr) *rival = laid;
  // Must follow all the writes above, since it covers the finished image.
  SetChecksum(image);
  return image;
}

}  // namespace tavirn::test
