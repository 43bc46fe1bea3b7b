// What Tavirn knows of the games, in one place: the three engines, Gold and
// Silver's, Crystal's and Polished Crystal 3.2's, the counts and sizes of their tables, their map
// script commands, and where each engine's English releases keep every
// table. The searches use these places first,
// and the shapes wherever a release or hack keeps the tables elsewhere.

#ifndef TAVIRN_GAME_RELEASE_FACTS_H_
#define TAVIRN_GAME_RELEASE_FACTS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavirn {

// The engines. Gold and Silver share one, with the same places in both
// English releases; Crystal 1.0 and 1.1 share another. Polished Crystal, a
// hack of Crystal, has its own from its 3.2 releases on: other script
// commands, and species of nine bits.
enum class Engine { kGoldSilver, kCrystal, kPolishedCrystal };

// A species number as an engine stores it: a byte in Gold, Silver and
// Crystal; in Polished Crystal a byte and, for numbers from 0x100 on, a bit
// of the form byte that always follows it.
using Species = std::uint16_t;

// Species 1 to 251 are creatures; FD is the egg, C9 Unown, whose pictures
// are kept apart; 0, FC, FE and FF name none.
inline constexpr std::uint8_t kSpeciesCount = 251;
inline constexpr std::uint8_t kEgg = 0xFD;
inline constexpr std::uint8_t kUnown = 0xC9;

struct SpeciesNumbers {
  Species most;  // The largest number a slot takes.
  Species egg;
  Species unused;              // Within that range but never a species; 0 where none is.
  std::uint8_t extension_bit;  // The bit of the form byte that adds 0x100; 0 without one.
  Species last_creature;       // The creatures are 1 to this, but for the egg.

  bool Takes(Species species) const {
    return species >= 1 && species <= most && (unused == 0 || species != unused);
  }
  // A number of a creature: taken, and not the egg nor a number of none.
  bool IsCreature(Species species) const {
    return Takes(species) && species <= last_creature && species != egg;
  }
  // The number a species byte and the form byte after it stand for.
  Species Of(std::uint8_t low, std::uint8_t form) const {
    return static_cast<Species>(low | ((form & extension_bit) != 0 ? 0x100 : 0));
  }
  // The form byte `form` with its extension bit set for `species`.
  std::uint8_t FormFor(Species species, std::uint8_t form) const {
    return static_cast<std::uint8_t>(species > 0xFF ? form | extension_bit : form & ~extension_bit);
  }
};
inline constexpr SpeciesNumbers kByteSpecies{0xFF, kEgg, 0, 0, kSpeciesCount};
inline constexpr SpeciesNumbers kPolishedSpecies{0x123, 0xFF, 0x100, 0x20, 0x123};

constexpr const SpeciesNumbers& SpeciesNumbersOf(Engine engine) {
  return engine == Engine::kPolishedCrystal ? kPolishedSpecies : kByteSpecies;
}

// The base stats: 0x20 bytes a species, the picture's size at 0x11. The
// egg has none; its picture is always 5 by 5 tiles.
inline constexpr std::size_t kBaseStatsEntry = 0x20;
inline constexpr std::size_t kBaseSize = 0x11;
inline constexpr int kEggSide = 5;

// The picture pointers: six bytes an entry, front and back; Unown's own
// table has a letter each; the palettes eight bytes a species, species 0
// first.
inline constexpr std::size_t kPointerEntry = 6;
inline constexpr std::size_t kUnownLetters = 26;
inline constexpr std::size_t kPaletteEntries = 256;
inline constexpr std::size_t kPaletteEntry = 8;

// The bank fix a picture pointer's stored bank goes through. Gold and
// Silver: (stored, real) pairs ending in FF, at most 16 of them; Crystal:
// the real bank of each stored one from 12 on, 24 of them. The English
// releases' own, which a search looks for.
inline constexpr std::size_t kMostBankPairs = 16;
inline constexpr std::uint8_t kCrystalFirstStored = 0x12;
inline constexpr std::size_t kCrystalBankCount = 24;
inline constexpr std::array<std::uint8_t, 7> kGoldSilverBankFix{0x13, 0x1F, 0x14, 0x20,
                                                                0x1F, 0x2E, 0xFF};
inline constexpr std::uint8_t kCrystalFirstRealBank = 0x48;

// The game's buffers for a decompressed picture.
inline constexpr std::size_t kGoldSilverPictureBuffer = 7 * 7 * 16;
inline constexpr std::size_t kCrystalPictureBuffer = 2048;

// Bulbasaur's colours, which the English Gold, Silver and Crystal releases
// all give it.
inline constexpr std::array<std::uint8_t, 4> kBulbasaurColours{0xEC, 0x2F, 0x5F, 0x19};

// Polished Crystal's pictures: seven bytes an entry (the real bank, then
// the front, back and frames' addresses), one for each species (its number
// less one; the egg's at 0xFE) and form; their sides, a nybble each (the
// even entry's high), in a table of their own; palettes of eight bytes, by
// species, species 0 first. Where its three 3.2 releases keep the sides and
// palettes, and Cyndaquil's colours, which all three give it.
inline constexpr std::size_t kPolishedPictureEntries = 394;
inline constexpr std::size_t kPolishedPictureEntry = 7;
inline constexpr std::size_t kPolishedEggPicture = 0xFE;
inline constexpr std::size_t kPolishedSidesLength = kPolishedPictureEntries / 2;
inline constexpr std::size_t kPolishedPaletteEntries = 338;
inline constexpr std::size_t kPolishedPictureBuffer = 0x2000;
inline constexpr std::array<std::uint64_t, 3> kPolishedPictureSides{0x1DC6F9, 0x1E16B8, 0x1EC316};
inline constexpr std::array<std::uint64_t, 3> kPolishedPalettes{0xAAD7, 0xAADC, 0xA5AA};
// Its forms: a list of (species, form) pairs in bank 0, those that change
// only the picture, then those that change the creature, ended by 00; a
// species in one of those forms has the picture (and, for the second kind,
// the colours) of the entry past its species' own that its place gives.
inline constexpr std::size_t kCosmeticForms = 57;
inline constexpr std::size_t kVariantForms = 46;
inline constexpr std::array<std::uint64_t, 3> kPolishedForms{0x3E63, 0x3DD2, 0x3D66};
inline constexpr std::uint8_t kFormBits = 0x1F;
inline constexpr std::uint8_t kPlainForm = 0x01;
inline constexpr std::array<std::uint8_t, 8> kCyndaquilColours{0x7F, 0x03, 0xFF, 0x14,
                                                               0xFD, 0x26, 0x16, 0x4C};

// The species names: ten bytes a species.
inline constexpr std::size_t kNameLength = 10;

// The rival meets the player seven times, with three parties for each, one
// for each ball the player may take.
inline constexpr std::size_t kRivalParties = 21;
inline constexpr std::size_t kRivalBattles = 7;
// His trainer classes, and how many parties each holds.
struct RivalClass {
  std::size_t number;
  std::size_t parties;
};
inline constexpr RivalClass kEarlyRival{9, 15};
inline constexpr RivalClass kLateRival{42, 6};
// Polished Crystal's rival has three classes; Lyra's first three parties
// are her battle in the lab, one for each ball she may take.
inline constexpr std::array<RivalClass, 3> kPolishedRivals{{{0x1C, 3}, {0x1D, 12}, {0x1E, 6}}};
inline constexpr RivalClass kPolishedLyra{0x1F, 3};

// The slot whose ball the starter of party `n` (from 1) of a rival's class
// comes from: the ball that beats the player's (the parties go Chikorita's,
// Cyndaquil's, Totodile's line); in Polished Crystal also the one Lyra takes.
constexpr std::size_t RivalBallOf(std::size_t n) { return n % 3 == 1 ? 2 : n % 3 == 2 ? 0 : 1; }
inline constexpr std::size_t kLyrasParties = 3;

// Map scripts as each engine's interpreter reads them: how many bytes
// follow each command's number (givepoke: four more when its trainer byte
// is not 0, six in Polished Crystal), and the numbers of the commands a
// reading of the lab's scripts needs to know. The numbers of Crystal and of
// Gold and Silver differ from command 0x52 on; Polished Crystal renumbers
// most from 0x16 on.
inline constexpr std::array<std::uint8_t, 170> kCrystalCommandLengths{{
    2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 2, 2, 2, 3, 0, 1, 1, 1, 1, 0, 2, 2, 3, 1,
    1, 2, 2, 2, 1, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 2,
    3, 2, 4, 2, 1, 1, 2, 2, 1, 3, 3, 0, 0, 0, 1, 0, 1, 3, 2, 2, 0, 2, 0, 2, 3, 2, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 1, 1, 1, 4, 0, 0, 0, 1, 3, 2, 0, 2, 2, 1, 1, 2, 0, 3, 1,
    1, 3, 2, 2, 1, 3, 3, 0, 0, 2, 1, 2, 0, 3, 0, 0, 2, 2, 0, 0, 0, 3, 1, 1, 1, 2, 0, 2, 0,
    0, 1, 0, 3, 2, 1, 1, 2, 0, 1, 1, 2, 0, 2, 2, 3, 0, 0, 5, 1, 2, 2, 3, 1, 0,
}};
inline constexpr std::array<std::uint8_t, 162> kGoldSilverCommandLengths{{
    2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 2, 2, 2, 3, 0, 1, 1, 1, 1, 0, 2, 2,
    3, 1, 1, 2, 2, 2, 1, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 0, 0, 2, 3, 2, 4, 2, 1, 1, 2, 2, 1, 3, 3, 0, 0, 0, 1, 0, 1, 3, 2, 2, 0, 2, 0,
    2, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 1, 1, 1, 4, 0, 0, 0, 1, 3, 2, 0, 2,
    2, 1, 1, 2, 0, 3, 1, 1, 3, 2, 2, 1, 3, 3, 0, 0, 2, 1, 2, 0, 3, 0, 0, 2, 2, 0, 0,
    0, 3, 1, 1, 1, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1, 1, 2, 0, 1, 1, 2, 0, 2, 2, 0, 0, 5,
}};
// Polished Crystal's pokepic and cry take one byte more (the form) unless
// their species is 0, the party's creature; autoinput is read as its
// handler reads it, three bytes.
inline constexpr std::array<std::uint8_t, 224> kPolishedCommandLengths{{
    2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 1, 1, 3, 1,  // 00
    2, 2, 3, 0, 1, 1, 2, 1, 1, 2, 2, 4, 2, 3, 1, 1,  // 10
    2, 2, 2, 1, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1, 2, 7,  // 20
    2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 3, 2, 4, 2, 1,  // 30
    1, 3, 2, 1, 3, 3, 0, 0, 0, 0, 0, 3, 2, 0, 0, 2,  // 40
    0, 2, 3, 2, 0, 0, 1, 0, 0, 0, 0, 0, 3, 2, 0, 0,  // 50
    1, 1, 1, 4, 0, 0, 0, 1, 3, 2, 0, 2, 2, 1, 1, 2,  // 60
    0, 3, 1, 1, 3, 2, 2, 1, 3, 3, 0, 0, 2, 1, 0, 2,  // 70
    0, 0, 1, 1, 0, 0, 0, 3, 1, 1, 1, 2, 0, 2, 0, 0,  // 80
    1, 0, 2, 2, 1, 1, 0, 1, 2, 1, 0, 2, 2, 3, 0, 0,  // 90
    5, 1, 2, 2, 1, 0, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0,  // A0
    0, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 2, 2, 3, 4,  // B0
    0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 1, 1, 0, 2, 2, 2,  // C0
    1, 2, 1, 1, 2, 2, 2, 1, 1, 0, 2, 3, 0, 3, 2, 2,  // D0
}};

inline constexpr std::uint8_t kNoCommand = 0xFF;  // A command the engine lacks.

struct ScriptCommands {
  std::span<const std::uint8_t> lengths;
  std::uint8_t checkevent, givepoke, getmonname, pokepic, cry, disappear, stopandsjump;
  // How a pick-up script opens, after its checkevent: the branch away for
  // a player who has chosen already.
  std::uint8_t chosen_branch;
  // Those after which the way goes on no further.
  std::array<std::uint8_t, 17> ends;
  // Jumps and branches ahead by the one byte after them, and what they
  // are: sjumpfwd, ifequalfwd, iffalsefwd, iftruefwd.
  std::uint8_t jump_ahead, branches_ahead[3];
  // Inline text follows, of no length the command says.
  std::uint8_t inline_text;
  bool form_bytes;  // Every species operand is followed by its form byte.
};

// The same in every engine.
inline constexpr std::uint8_t kScall = 0x00, kFarscall = 0x01, kMemcall = 0x02, kSjump = 0x03,
                              kFarsjump = 0x04, kMemjump = 0x05, kIfequal = 0x06,
                              kIfnotequal = 0x07, kIffalse = 0x08, kIftrue = 0x09,
                              kIfgreater = 0x0A, kIfless = 0x0B, kJumpstd = 0x0C, kCallasm = 0x0E,
                              kMemcallasm = 0x10, kJumptextfaceplayer = 0x51;

inline constexpr ScriptCommands kGoldSilverCommands{
    kGoldSilverCommandLengths,
    0x31,
    0x2D,
    0x40,
    0x55,
    0x83,
    kNoCommand,
    0x8E,
    kIftrue,
    {0x90, 0x8F, 0x91, 0x92, 0x52, kFarsjump, kMemjump, kJumpstd, kJumptextfaceplayer, kNoCommand,
     kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand},
    kNoCommand,
    {kNoCommand, kNoCommand, kNoCommand},
    kNoCommand,
    false};
inline constexpr ScriptCommands kCrystalCommands{
    kCrystalCommandLengths,
    0x31,
    0x2D,
    0x40,
    0x56,
    0x84,
    kNoCommand,
    0x8F,
    kIftrue,
    {0x91, 0x90, 0x92, 0x93, 0x53, 0x52, kFarsjump, kMemjump, kJumpstd, kJumptextfaceplayer,
     kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand},
    kNoCommand,
    {kNoCommand, kNoCommand, kNoCommand},
    kNoCommand,
    false};
// Its ends add the jumps to text of its own: jumpstashedtext,
// jumpopenedtext, those whose text follows inline, endtext and waitendtext.
inline constexpr ScriptCommands kPolishedCommands{
    kPolishedCommandLengths,
    0x33,
    0x2F,
    0x41,
    0x56,
    0x82,
    0x6D,
    0x8D,
    0xB2,  // iftrue_jumptext
    {0x8F, 0x8E, 0x90, 0x91, 0x53, 0x52, kFarsjump, kMemjump, kJumpstd, kJumptextfaceplayer, 0xB0,
     0xB1, 0xB9, 0xBA, 0xBB, 0xC0, 0xC1},
    0xD0,
    {0xD1, 0xD2, 0xD3},
    0xB8,  // writethistext
    true};

// The one of three facts that holds for `engine`.
template <typename Fact>
constexpr const Fact& OfEngine(Engine engine, const Fact& gold_silver, const Fact& crystal,
                               const Fact& polished) {
  switch (engine) {
    case Engine::kGoldSilver:
      return gold_silver;
    case Engine::kCrystal:
      return crystal;
    case Engine::kPolishedCrystal:
      break;
  }
  return polished;
}

constexpr const ScriptCommands& CommandsOf(Engine engine) {
  return OfEngine(engine, kGoldSilverCommands, kCrystalCommands, kPolishedCommands);
}

// Where an engine's English releases keep each table, as file offsets.
struct EnglishPlaces {
  Engine engine;
  std::array<std::uint64_t, 3> scripts;  // The pick-up scripts, slot by slot.
  std::uint64_t trainer_classes;
  std::uint64_t evolutions;
  std::uint64_t names;
  std::uint64_t pictures;        // The picture pointers, species 1 first.
  std::uint64_t unown_pictures;  // Unown's, letter A first.
  std::uint64_t base_stats;
  std::uint64_t palettes;
  std::uint64_t bank_fix;
  std::uint64_t egg_code;  // Gold and Silver's code that loads the egg; 0 in Crystal.
};

inline constexpr EnglishPlaces kGoldSilverPlaces{Engine::kGoldSilver,
                                                 {0x1800C6, 0x180108, 0x180144},
                                                 0x3993E,
                                                 0x427BD,
                                                 0x1B0B74,
                                                 0x48000,
                                                 0x7C000,
                                                 0x51B0B,
                                                 0xAD3D,
                                                 0x51878,
                                                 0x517C2};
inline constexpr EnglishPlaces kCrystalPlaces{Engine::kCrystal,
                                              {0x078C73, 0x078CB5, 0x078CF1},
                                              0x39999,
                                              0x425B1,
                                              0x53384,
                                              0x120000,
                                              0x124000,
                                              0x51424,
                                              0xA8CE,
                                              0x511D4,
                                              0};

// Polished Crystal 3.2's English release; its pictures and palettes are
// drawn otherwise, and its table of Unown's pictures and its bank fix it has
// not.
inline constexpr EnglishPlaces kPolishedPlaces{Engine::kPolishedCrystal,
                                               {0x0A48D0, 0x0A4929, 0x0A497D},
                                               0x1C24F,
                                               0x186DA,
                                               0xD8BA0,
                                               0x120000,
                                               0,
                                               0x20856,
                                               0xAAD7,
                                               0,
                                               0};
// Its Spanish and German translations keep the same lab further on.
inline constexpr std::array<std::array<std::uint64_t, 3>, 2> kPolishedTranslatedScripts{{
    {0x0A4930, 0x0A4989, 0x0A49DD},
    {0x0A4A36, 0x0A4A8F, 0x0A4AE3},
}};

// Polished Crystal 3.2's header: its title and maker, its colour and Super
// Game Boy flags, and its version byte; older releases differ in the last
// and keep their tables in other formats.
inline constexpr char kPolishedTitle[] = "PKPCRYSTAL";
inline constexpr char kPolishedMaker[] = "PKPC";
inline constexpr std::uint8_t kPolishedColourFlag = 0x80;
inline constexpr std::uint8_t kPolishedSuperFlag = 0x03;
inline constexpr std::uint8_t kPolishedVersion = 0x32;

constexpr const EnglishPlaces& EnglishPlacesOf(Engine engine) {
  return OfEngine(engine, kGoldSilverPlaces, kCrystalPlaces, kPolishedPlaces);
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_RELEASE_FACTS_H_
