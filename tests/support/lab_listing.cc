/*
 * Reads listed lab scripts into one Lab for each engine and turns a Lab into image bytes. A test
 * can take EnglishLab, change a copy through WithStarters, Script or Insert, and hand it to
 * PutLab, which has LayLab work out the bytes and copies them into the image. Jump targets stay
 * names until LayLab resolves them, so scripts can be added or altered without mending an address.
 * The listings are read once, on first use, and shared from then on.
 */
#include "support/lab_listing.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/facts/engine.h"
#include "game/facts/species.h"
#include "game/search/banked_pointers.h"

namespace tavirn::test {

namespace {

std::string ListingPath(const char* name) {
  return std::string(TAVIRN_TEST_SUPPORT_DIR) + "/" + name;
}

// Two hex digits always read as an operand, so a target must not look like one: a script called
// "ba" would be taken for the byte 0xBA.
bool IsByte(const std::string& word) {
  return word.size() == 2 && std::isxdigit(static_cast<unsigned char>(word[0])) &&
         std::isxdigit(static_cast<unsigned char>(word[1]));
}

Engine EngineNamed(const std::string& name) {
  if (name == "crystal") return Engine::kCrystal;
  if (name == "polished-crystal") return Engine::kPolishedCrystal;
  // Any other name counts as Gold and Silver's engine.
  return Engine::kGoldSilver;
}

// A line opens a lab (engine, place in hex), opens a script (name), or gives a command: its number
// in hex, its name, then operands and a target. Each line belongs to the lab and script opened
// last, so both must be open before the first command.
void ReadListing(const char* name, std::map<Engine, Lab>& labs) {
  std::ifstream in(ListingPath(name));
  if (!in) throw std::runtime_error("cannot read " + ListingPath(name));
  Lab* lab = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    if (first == "lab") {
      std::string engine, at;
      words >> engine >> at;
      const Engine e = EngineNamed(engine);
      lab = &labs[e];
      lab->engine = e;
      lab->english_at = std::stoull(at, nullptr, 16);
    } else if (first == "script") {
      LabScript script;
      words >> script.name;
      lab->scripts.push_back(script);
    } else {
      LabCommand command;
      command.op = static_cast<std::uint8_t>(std::stoul(first, nullptr, 16));
      words >> command.name;
      for (std::string word; words >> word;) {
        if (IsByte(word)) {
          command.operands.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
        } else if (word[0] == '>') {
          // The mark stands for a one-byte distance forward in place of a two-byte address; LayLab
          // sizes and writes the command by this flag.
          command.target = word.substr(1);
          command.ahead = true;
        } else {
          command.target = word;
        }
      }
      lab->scripts.back().commands.push_back(command);
    }
  }
}

const std::map<Engine, Lab>& Labs() {
  static const std::map<Engine, Lab> labs = [] {
    std::map<Engine, Lab> read;
    ReadListing("english_labs.txt", read);
    ReadListing("polished_lab.txt", read);
    return read;
  }();
  return labs;
}

// The one command of this name: the first operand names the species.
bool NamesSpecies(const LabCommand& command) {
  return command.name == "pokepic" || command.name == "cry" || command.name == "getmonname" ||
         command.name == "givepoke";
}

}  // namespace

LabScript& Lab::Script(const std::string& name) {
  auto it = std::find_if(scripts.begin(), scripts.end(),
                         [&](const LabScript& script) { return script.name == name; });
  if (it == scripts.end()) throw std::runtime_error("no script " + name);
  return *it;
}

const LabScript& Lab::Script(const std::string& name) const {
  // Shares the search of the other overload, which does not itself modify the Lab.
  return const_cast<Lab*>(this)->Script(name);
}

void Lab::Insert(LabScript script, const std::string& before) {
  auto it = std::find_if(scripts.begin(), scripts.end(),
                         [&](const LabScript& s) { return s.name == before; });
  // If no script is named `before`, the new one goes to the end.
  scripts.insert(it, std::move(script));
}

const Lab& EnglishLab(Engine engine) { return Labs().at(engine); }

// The first command of that name in the engine's lab gives the number; a name found neither there
// nor in the list below throws std::out_of_range.
std::uint8_t CommandNumber(Engine engine, const std::string& name) {
  for (const LabScript& script : EnglishLab(engine).scripts) {
    for (const LabCommand& command : script.commands) {
      if (command.name == name) return command.op;
    }
  }
  // Commands the lab does not use, numbered alike in both engines.
  static const std::map<std::string, std::uint8_t> kOthers{
      {"scall", 0x00},   {"farsjump", 0x04},   {"jumpstd", 0x0C},
      {"callasm", 0x0E}, {"memcallasm", 0x10}, {"checkflag", 0x34}};
  return kOthers.at(name);
}

// Changes its own copy of the lab, so the shared listing stays as it was read.
Lab WithStarters(Lab lab, const std::array<StarterSlot, kSlotCount>& slots) {
  const bool forms = lab.engine == Engine::kPolishedCrystal;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    for (LabCommand& command : lab.Script(kBallScripts[i]).commands) {
      if (!NamesSpecies(command)) continue;
      // Polished Crystal's scripts name, after the hand-over, the creature
      // of the ball Lyra takes.
      const Species species =
          forms && command.name == "getmonname" ? slots[kLyrasBall[i]].species : slots[i].species;
      command.operands.at(0) = static_cast<std::uint8_t>(species);
      if (forms) {
        command.operands.at(1) = kPolishedSpecies.FormFor(species, command.operands.at(1));
      }
      // Polished Crystal has a form byte after the species, which moves the level from operand 1
      // to operand 2.
      if (command.name == "givepoke") command.operands.at(forms ? 2 : 1) = slots[i].level;
    }
  }
  return lab;
}

// Works in two passes, because a command may name a script laid after it: the first only adds up
// sizes to place each script, the second writes the bytes with the places known.
LaidLab LayLab(const Lab& lab, std::uint64_t at) {
  LaidLab laid;
  std::uint64_t next = at;
  for (const LabScript& script : lab.scripts) {
    laid.at[script.name] = next;
    for (const LabCommand& command : script.commands) {
      // This must match what the second pass writes, or later targets shift. A command with three
      // operands and no target takes 4 bytes; one with only an address takes 3.
      next += 1 + command.operands.size() + (command.target.empty() ? 0 : command.ahead ? 1 : 2);
    }
  }
  for (const LabScript& script : lab.scripts) {
    for (const LabCommand& command : script.commands) {
      laid.bytes.push_back(command.op);
      laid.bytes.insert(laid.bytes.end(), command.operands.begin(), command.operands.end());
      if (command.target.empty()) continue;
      const std::uint64_t target = laid.at.at(command.target);
      if (command.ahead) {
        // The distance counts from the byte after the distance byte, hence the 1: with that byte
        // at 0x100, a target at 0x105 is written as 4.
        const std::uint64_t after = at + laid.bytes.size() + 1;
        if (target < after || target - after > 0xFF) throw std::runtime_error("jump out of reach");
        laid.bytes.push_back(static_cast<std::uint8_t>(target - after));
        continue;
      }
      // A two-byte address does not carry a bank, so a target has to share the bank the lab starts
      // in.
      if (target / kBankSize != at / kBankSize) throw std::runtime_error("lab across banks");
      const auto address = static_cast<std::uint16_t>(kFirstBankAddress + target % kBankSize);
      laid.bytes.push_back(static_cast<std::uint8_t>(address));
      laid.bytes.push_back(static_cast<std::uint8_t>(address >> 8));
    }
  }
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // A lab without one of the ball scripts can still be laid; that ball's place is just not set
    // here.
    if (laid.at.count(kBallScripts[i]) != 0) laid.balls[i] = laid.at.at(kBallScripts[i]);
  }
  return laid;
}

std::array<std::uint64_t, kSlotCount> PutLab(Bytes& image, const Lab& lab, std::uint64_t at) {
  const LaidLab laid = LayLab(lab, at);
  // Checked before the copy, so a lab that does not fit throws with the image unchanged.
  if (at + laid.bytes.size() > image.size()) throw std::runtime_error("lab past the image");
  std::copy(laid.bytes.begin(), laid.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
  return laid.balls;
}

std::array<std::uint64_t, kSlotCount> PutLab(Bytes& image, Engine engine, std::uint64_t at,
                                             const std::array<StarterSlot, kSlotCount>& slots) {
  return PutLab(image, WithStarters(EnglishLab(engine), slots), at);
}

}  // namespace tavirn::test
