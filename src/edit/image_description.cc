#include "edit/image_description.h"

#include "edit/field_text.h"
#include "edit/image_text.h"
#include "edit/item_lookup.h"
#include "edit/status_text.h"
#include "game/facts/rival.h"
#include "game/rival/rival_team.h"

namespace tavirn {

namespace {

CreatureShown Creature(const SpeciesNames& names, Species species, std::uint8_t level) {
  const std::string_view name = names.Name(species);
  return {species, FormatSpecies(species), name.empty() ? names.Note(species) : std::string(name),
          level};
}

}  // namespace

ImageDescription DescribeLoad(const ImageSummary& summary) {
  ImageDescription description;
  const StarterPlaces& places = summary.places;
  description.game = DescribeImage(summary.header, places, summary.language);
  description.places = DescribePlaces(places);
  // Where nothing can be the starters, there are no slots to show.
  if (places.changeable()) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      const std::uint8_t item = places.HeldByte(places.ItemOffset(i));
      description.slots.push_back(
          {Creature(summary.names, places.HeldSpecies(places.SpeciesOffset(i)),
                    places.HeldByte(places.LevelOffset(i))),
           item, HeldItemText(item, summary.items)});
    }
  }
  const RivalPlaces& rival = places.rival;
  if (rival.found) {
    description.rival_found = true;
    description.rival = DescribeRival(rival);
    const std::array<RivalCreature, kRivalParties> creatures = ReadRivalCreatures(rival);
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      description.rival_battles[rival.parties[i].ball].push_back(
          Creature(summary.names, creatures[i].species, creatures[i].level));
    }
    for (const RivalParty& party : rival.lyra) {
      description.lyra.push_back(
          {party.ball, Creature(summary.names, CreatureSpecies(rival, party), party.level)});
    }
  } else if (rival.unreadable != 0) {
    description.rival = RivalTeamText(rival);
  }
  return description;
}

std::string ShowText(const std::string& file, const ImageDescription& description) {
  std::string text = file + ": " + description.game + "\n" + description.places + "\n";
  for (std::size_t i = 0; i < description.slots.size(); ++i) {
    const SlotShown& slot = description.slots[i];
    text += std::to_string(i + 1) + "  " + slot.creature.number + "  " + slot.creature.name +
            "  level " + FormatLevel(slot.creature.level) + "  holding " + slot.holding + "\n";
  }
  if (!description.rival.empty()) text += description.rival + "\n";
  for (std::size_t ball = 0; description.rival_found && ball < kSlotCount; ++ball) {
    text += "Rival with ball " + std::to_string(ball + 1) + ":";
    const char* between = " ";
    for (const CreatureShown& creature : description.rival_battles[ball]) {
      text +=
          between + creature.number + " " + creature.name + " level " + FormatLevel(creature.level);
      between = ", ";
    }
    text += "\n";
  }
  for (const auto& [ball, creature] : description.lyra) {
    text += "Lyra in the lab with ball " + std::to_string(ball + 1) + ": " + creature.number + " " +
            creature.name + " level " + FormatLevel(creature.level) + "\n";
  }
  return text;
}

}  // namespace tavirn
