// The sentences that tell a person what a load found: the game, where its
// starters are, and the rival's team. Every front end shows these words.

#ifndef TAVIRN_EDIT_IMAGE_TEXT_H_
#define TAVIRN_EDIT_IMAGE_TEXT_H_

#include <string>
#include <string_view>

#include "game/rival/rival_team.h"
#include "game/starters/starter_places.h"
#include "image/cartridge_header.h"

namespace tavirn {

// What the header says, as a person reads it: "Pokémon Gold (English)",
// "Pokémon Crystal 1.1 (English)", "Pokémon Crystal (French)". Empty when the
// title is none of Gold, Silver and Crystal.
std::string GameName(const CartridgeHeader& header);

// The title as a person can read it: bytes outside printable ASCII become
// '?', so a damaged header cannot garble the window.
std::string PrintableTitle(const CartridgeHeader& header);

// "Pokémon Gold (English)", or for any other title a sentence that says what
// the header holds instead.
std::string DescribeGame(const CartridgeHeader& header);

// What the image is, as a person reads it: the game its header names, such
// as "Pokémon Crystal 1.1 (English)", or "Pokémon Polished Crystal 3.2" with
// `language` where the names show it; for a header a hack renamed, whose
// scripts are found all the same, the engine they are found as: "a
// Crystal-based image "MY HACK""; otherwise what DescribeGame says.
std::string DescribeImage(const CartridgeHeader& header, const StarterPlaces& places,
                          std::string_view language = {});

// Where the starters are, as a sentence without its full stop: "Starters
// found by searching, at 0x1A0000, 0x1A0040 and 0x1A0080", or that they were
// not found and what that means for a save.
std::string DescribePlaces(const StarterPlaces& places);

// That the image cannot be changed, its starters not found: a sentence
// without its full stop.
std::string CannotChangeText();

// "Rival's team found", "Rival's team found by searching, its trainer table
// at ... and its evolutions at ..." or "Rival's team not found": a sentence
// without its full stop.
std::string DescribeRival(const RivalPlaces& places);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_IMAGE_TEXT_H_
