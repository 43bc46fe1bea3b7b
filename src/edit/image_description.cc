/*
 * Flattens the summary of a loaded image into plain values, then renders those as lines of text or
 * as one JSON document. DescribeLoad does all the reading of places and rival tables; ShowText and
 * ShowJson see only its result, so both report the same findings. An empty slot list, an empty
 * rival text and an empty question each carry meaning, and the renderers leave out a line or write
 * null, false or an empty list accordingly.
 */
#include "edit/image_description.h"

#include "edit/field_text.h"
#include "edit/image_text.h"
#include "edit/item_lookup.h"
#include "edit/status_text.h"
#include "game/facts/items.h"
#include "game/facts/rival.h"
#include "game/rival/rival_team.h"
#include "words/catalog.h"
#include "words/decimal.h"
#include "words/json_text.h"

namespace tavirn {

namespace {

// Where the image has no name for the number, the note on it stands in as the name, so a listing
// still says something beside the number.
CreatureShown Creature(const SpeciesNames& names, Species species, std::uint8_t level) {
  const std::string_view name = names.Name(species);
  return {species, FormatSpecies(species), name.empty() ? names.Note(species) : std::string(name),
          level};
}

}  // namespace

// Fields whose condition is not met keep their defaults, and the renderers test for those
// defaults. The bytes are read through `places`, the names through `summary.names` and
// `summary.items`.
ImageDescription DescribeLoad(const ImageSummary& summary) {
  ImageDescription description;
  const StarterPlaces& places = summary.places;
  description.game = DescribeImage(summary.header, places, summary.language);
  description.title = summary.header.title;
  description.game_code = summary.header.code;
  description.places = DescribePlaces(places);
  description.found_by = places.found_by;
  description.scripts = places.scripts;
  // Where nothing can be the starters, there are no slots to show.
  if (places.changeable()) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      const std::uint8_t item = places.HeldByte(places.ItemOffset(i));
      // A number may be set and still be of a kind that names no item. Its item_name then stays
      // empty, while `holding` is still worded by HeldItemText.
      const bool named = item != kNoItem && !NamesNoItem(summary.items.KindOf(item));
      description.slots.push_back(
          {Creature(summary.names, places.HeldSpecies(places.SpeciesOffset(i)),
                    places.HeldByte(places.LevelOffset(i))),
           item, HeldItemText(item, summary.items), named ? summary.items.Shown(item) : "",
           summary.lab.questions[i], QuestionUnchangedNote(places.questions, i)});
    }
  }
  const RivalPlaces& rival = places.rival;
  if (rival.found) {
    description.rival_found = true;
    description.rival_searched = rival.searched;
    description.trainer_classes = rival.trainer_classes;
    description.evolutions = rival.evolutions;
    description.rival = DescribeRival(rival);
    // Entry i belongs to `rival.parties[i]`: the two are walked together below, so their order
    // must stay the same.
    const std::array<RivalCreature, kRivalParties> creatures = ReadRivalCreatures(rival);
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      // Groups the parties by ball, keeping party order within each. With parties for balls 0, 1,
      // 2, 0, the first list gets the first and fourth. `ball` is used as an index unchecked, so
      // it must be below kSlotCount.
      description.rival_battles[rival.parties[i].ball].push_back(
          Creature(summary.names, creatures[i].species, creatures[i].level));
    }
    for (const RivalParty& party : rival.lyra) {
      description.lyra.push_back(
          {party.ball, Creature(summary.names, CreatureSpecies(rival, party), party.level)});
    }
  } else if (rival.unreadable != 0) {
    // Reached only when the team was not found but something stood in the way. Otherwise the text
    // stays empty, and ShowText prints no rival line and ShowJson writes null.
    description.rival = RivalTeamText(rival);
  }
  return description;
}

// Each sentence goes through Tr with numbered places, so a translation may reorder its parts. The
// line ends are added outside the translated text, which keeps one entry to a line in every
// language.
std::string ShowText(const std::string& file, const ImageDescription& description) {
  std::string text =
      Fill(Tr("{1}: {2}"), {file, description.game}) + "\n" + description.places + "\n";
  for (std::size_t i = 0; i < description.slots.size(); ++i) {
    const SlotShown& slot = description.slots[i];
    text += Fill(Tr("{1}  {2}  {3}  level {4}  holding {5}"),
                 {Decimal(i + 1), slot.creature.number, slot.creature.name,
                  FormatLevel(slot.creature.level), slot.holding}) +
            "\n";
  }
  // A second pass, so that the questions follow the whole slot table instead of breaking up its
  // rows.
  for (std::size_t i = 0; i < description.slots.size(); ++i) {
    const std::string& question = description.slots[i].question;
    if (!question.empty()) {
      text += Fill(Tr("Question at ball {1}: {2}"), {Decimal(i + 1), question}) + "\n";
    }
    if (!description.slots[i].question_note.empty()) {
      text += description.slots[i].question_note + "\n";
    }
  }
  if (!description.rival.empty()) text += description.rival + "\n";
  // The test of rival_found sits in the loop condition: a team not found prints no lines here,
  // while a found one prints a line for each ball, even a ball with no battles.
  for (std::size_t ball = 0; description.rival_found && ball < kSlotCount; ++ball) {
    std::string battles;
    for (const CreatureShown& creature : description.rival_battles[ball]) {
      const std::string one = Fill(Tr("{1} {2} level {3}"),
                                   {creature.number, creature.name, FormatLevel(creature.level)});
      // Joined pairwise through the catalog, so the language decides the separator: "a", then "a,
      // b", then "a, b" and "c" give "a, b, c". The first stands alone, or the list would open
      // with a separator.
      battles = battles.empty() ? one : Fill(Tr("{1}, {2}"), {battles, one});
    }
    text += Fill(Tr("Rival with ball {1}: {2}"), {Decimal(ball + 1), battles}) + "\n";
  }
  for (const auto& [ball, creature] : description.lyra) {
    text += Fill(Tr("Lyra in the lab with ball {1}: {2} {3} level {4}"),
                 {Decimal(ball + 1), creature.number, creature.name, FormatLevel(creature.level)}) +
            "\n";
  }
  return text;
}

namespace {

std::string CreatureJson(const CreatureShown& creature) {
  return JsonObject()
      .Add("species", static_cast<long long>(creature.species))
      .Add("name", creature.name)
      .Add("level", static_cast<long long>(creature.level))
      .Text();
}

// These words are part of the JSON format, so they bypass Tr. The switch has no default, which
// lets a compiler warn when a new FoundBy value is not handled; such a value would come out as
// "not found".
const char* FoundJson(FoundBy found_by) {
  switch (found_by) {
    case FoundBy::kKnownPlace:
      return "known place";
    case FoundBy::kSearch:
      return "search";
    case FoundBy::kNotFound:
      break;
  }
  return "not found";
}

}  // namespace

std::string ShowJson(const std::string& file, const ImageDescription& description) {
  std::vector<std::string> starters;
  for (std::size_t i = 0; i < description.slots.size(); ++i) {
    const SlotShown& slot = description.slots[i];
    // The question goes in with Raw because null must stand unquoted; a real question is therefore
    // quoted by JsonString first. Slots count from 1 here, as in the text listing.
    starters.push_back(JsonObject()
                           .Add("slot", static_cast<long long>(i + 1))
                           .Add("species", static_cast<long long>(slot.creature.species))
                           .Add("speciesName", slot.creature.name)
                           .Add("level", static_cast<long long>(slot.creature.level))
                           .Add("item", static_cast<long long>(slot.item))
                           .Add("itemName", slot.item_name)
                           .Raw("question", slot.question.empty() ? std::string("null")
                                                                  : JsonString(slot.question))
                           .Text());
  }
  std::vector<std::string> scripts;
  // The array has an entry for each slot even when nothing was found; without this test its zeros
  // would be listed as file offsets.
  if (description.found_by != FoundBy::kNotFound) {
    for (std::uint64_t at : description.scripts) scripts.push_back(Decimal(at));
  }
  std::string rival = "null";
  // A team that was not found but has a reason still gets an object, with "found" false and the
  // reason in "text". Null is left for when there is nothing to say.
  if (description.rival_found || !description.rival.empty()) {
    std::vector<std::string> balls;
    // A ball without battles still adds an empty list, so position i in "balls" is always ball i +
    // 1.
    for (const std::vector<CreatureShown>& battles : description.rival_battles) {
      std::vector<std::string> list;
      for (const CreatureShown& creature : battles) list.push_back(CreatureJson(creature));
      balls.push_back(JsonList(list));
    }
    std::vector<std::string> lyra;
    // One flat list, unlike the rival's, so each entry has to carry its own ball number.
    for (const auto& [ball, creature] : description.lyra) {
      lyra.push_back(JsonObject()
                         .Add("ball", static_cast<long long>(ball + 1))
                         .Add("species", static_cast<long long>(creature.species))
                         .Add("name", creature.name)
                         .Add("level", static_cast<long long>(creature.level))
                         .Text());
    }
    rival = JsonObject()
                .Add("found", description.rival_found)
                .Add("searched", description.rival_searched)
                .Add("text", description.rival)
                .Add("trainerTable", static_cast<long long>(description.trainer_classes))
                .Add("evolutions", static_cast<long long>(description.evolutions))
                .Raw("balls", JsonList(balls))
                .Raw("lyra", JsonList(lyra))
                .Text();
  }
  // "changeable" is read off the slots, which DescribeLoad fills only where the places can be
  // changed. Filling them in any other case would change what scripts are told.
  return JsonObject()
             .Add("file", file)
             .Add("game", description.game)
             .Add("title", description.title)
             .Add("gameCode", description.game_code)
             .Add("found", FoundJson(description.found_by))
             .Add("changeable", !description.slots.empty())
             .Add("places", description.places)
             .Raw("scripts", JsonList(scripts))
             .Raw("starters", JsonList(starters))
             .Raw("rival", rival)
             .Text() +
         "\n";
}

}  // namespace tavirn
