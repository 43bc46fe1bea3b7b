// What a load found, as one description every front end renders: the
// game, where its starters are, each slot's creature, level and held item
// named in the image's own words, and the rival's team where it was found.

#ifndef TAVIRN_EDIT_IMAGE_DESCRIPTION_H_
#define TAVIRN_EDIT_IMAGE_DESCRIPTION_H_

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "edit/image_summary.h"
#include "game/facts/slots.h"

namespace tavirn {

// A creature as a listing names it.
struct CreatureShown {
  Species species = 0;
  std::string number;  // "9B".
  std::string name;    // "Cyndaquil", "Feurigel", "not a species".
  std::uint8_t level = 0;
};

struct SlotShown {
  CreatureShown creature;
  std::uint8_t item = 0;
  std::string holding;  // "Berry (AD)", "nothing", "44 (name not known)".
  // The item's own name: "Berry"; empty for none, or where the image
  // names none.
  std::string item_name;
  // What the lab asks of the ball before the player takes it, as the
  // player reads it; empty where Tavirn cannot read it.
  std::string question;
  // Why the lab's option will not change the question; empty where it will.
  std::string question_note;
};

struct ImageDescription {
  std::string game;  // "Pokémon Gold (English)".
  // The release as its header names it: "POKEMON_GLD" and "AAUE".
  std::string title;
  std::string game_code;
  std::string places;  // Where the starters are, or why not.
  // How the starters were found, and where each ball's script starts.
  FoundBy found_by = FoundBy::kNotFound;
  std::array<std::uint64_t, kSlotCount> scripts{};
  // Each slot, where anything in the image can be the starters.
  std::vector<SlotShown> slots;
  // The rival's team: found, found by searching, or why it cannot be
  // changed; empty where it was not found and nothing stood in the way.
  std::string rival;
  // Where it was found, his creature in each of his battles with each
  // ball, and where Lyra's lab battle follows (Polished Crystal), hers.
  bool rival_found = false;
  bool rival_searched = false;
  std::uint64_t trainer_classes = 0;  // Where his tables are, where found.
  std::uint64_t evolutions = 0;
  std::array<std::vector<CreatureShown>, kSlotCount> rival_battles;
  std::vector<std::pair<std::size_t, CreatureShown>> lyra;  // Her ball, her creature.
};

ImageDescription DescribeLoad(const ImageSummary& summary);

// The description as --show prints it, the file named as `file`, a line
// each, every line ended.
std::string ShowText(const std::string& file, const ImageDescription& description);

// The same as one JSON document, for scripts, its keys English in every
// language (and, described in English, its texts): {"file", "game",
// "title" and "gameCode" (the header's), "found" ("known place", "search" or "not
// found"), "changeable", "places" (the sentence), "scripts" (each ball's
// script's file offset, where found), "starters": [{"slot", "species",
// "speciesName", "level", "item", "itemName", "question" (or null)}, ...], "rival": null or
// {"found", "searched", "text", "trainerTable", "evolutions", "balls":
// [[{"species", "name", "level"}, ...] for each ball], "lyra": [{"ball",
// "species", "name", "level"}, ...]}}. Numbers are numbers.
std::string ShowJson(const std::string& file, const ImageDescription& description);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_IMAGE_DESCRIPTION_H_
