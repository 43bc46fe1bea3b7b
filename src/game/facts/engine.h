// The facts room answers what each engine and release is: its commands
// (script_commands.h), how it numbers its species (species.h), the sizes of
// its tables (tables.h), where its English releases keep them
// (english_places.h), its header (headers.h), the starter slots (slots.h)
// and the rival's battles (rival.h). Facts only: nothing here reads an
// image.
//
// The engines Tavirn reads. Gold and Silver share one, with the same places
// in both English releases; Crystal 1.0 and 1.1 share another. Polished
// Crystal, a hack of Crystal, has its own from its 3.2 releases on: other
// script commands, and species of nine bits.

#ifndef TAVIRN_GAME_FACTS_ENGINE_H_
#define TAVIRN_GAME_FACTS_ENGINE_H_

namespace tavirn {

enum class Engine { kGoldSilver, kCrystal, kPolishedCrystal };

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

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_ENGINE_H_
