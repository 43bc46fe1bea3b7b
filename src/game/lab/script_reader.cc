#include "game/lab/script_reader.h"

#include <algorithm>
#include <span>

#include "game/facts/script_commands.h"
#include "game/facts/species.h"

namespace tavirn {

namespace {

class ScriptReading {
 public:
  ScriptReading(const Bank& bank, std::size_t start, Engine engine)
      : bytes_(bank.bytes),
        bank_(bank),
        start_(start),
        ops_(CommandsOf(engine)),
        lengths_(ops_.lengths),
        numbers_(SpeciesNumbersOf(engine)),
        seen_(kMostScriptBytes, false) {
    operands_.form_bytes = ops_.form_bytes;
  }

  std::optional<PickupOperands> Read() {
    if (!Path(start_, true)) return std::nullopt;
    // Branches into the stretch the straight reading covered.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
      const std::size_t target = targets_[i];
      if (target >= start_ && target < end_ && !Path(target, false)) return std::nullopt;
    }
    if (gives_ != 1 || operands_.pictures.empty() || operands_.cries.empty()) return std::nullopt;
    // The creature shown, played and named is one; the one handed over may
    // differ, where only the starter bytes were changed.
    const Species species = SpeciesAt(operands_.pictures.front());
    for (const auto* kind : {&operands_.pictures, &operands_.cries, &operands_.names}) {
      for (std::uint64_t offset : *kind) {
        if (SpeciesAt(offset) != species) return std::nullopt;
      }
    }
    MergeRead();
    return operands_;
  }

 private:
  // Where in the bank file offset `offset` is.
  std::size_t Inside(std::uint64_t offset) const {
    return static_cast<std::size_t>(offset - bank_.FileOffset(0));
  }

  // The species the operand at file offset `offset` names, with its form
  // byte's extension bit where the engine has one.
  Species SpeciesAt(std::uint64_t offset) const {
    const std::size_t at = Inside(offset);
    if (!ops_.form_bytes) return bytes_[at];
    return numbers_.Of(bytes_[at], bytes_[at + 1]);
  }

  // The byte `ahead` bytes on from `at`, or 0 past the bank.
  std::uint8_t ByteAhead(std::size_t at, std::size_t ahead) const {
    return at + ahead < bytes_.size() ? bytes_[at + ahead] : 0;
  }

  // Bytes the known command at `at` takes, its number included; 0 where it
  // runs past the bank.
  std::size_t Length(std::size_t at) const {
    const std::uint8_t op = bytes_[at];
    std::size_t length = 1 + std::size_t{lengths_[op]};
    if (op == ops_.givepoke) {
      // Its trainer byte, then the nickname, trainer name and number.
      const GivepokeOperands& give = ops_.form_bytes ? kPolishedGivepoke : kGivepoke;
      if (ByteAhead(at, give.trainer) != 0) length += give.trainer_bytes;
    } else if (ops_.form_bytes && (op == ops_.pokepic || op == ops_.cry) && ByteAhead(at, 1) != 0) {
      ++length;
    }
    return length <= bytes_.size() - at ? length : 0;
  }

  bool Ends(std::uint8_t op) const {
    return std::find(ops_.ends.begin(), ops_.ends.end(), op) != ops_.ends.end();
  }

  // Where reading one command leads: on to `at`, to the end of this way
  // through the script, or to the script's being none.
  struct Next {
    enum class Kind { kOn, kEnd, kNone } kind;
    std::size_t at = 0;
  };
  static Next On(std::size_t at) { return {Next::Kind::kOn, at}; }
  static Next End() { return {Next::Kind::kEnd}; }
  static Next None() { return {Next::Kind::kNone}; }

  // Reads one way through the script from `at`, to its end or to a place
  // already read. False when what it meets makes the whole script none.
  bool Path(std::size_t at, bool straight) {
    for (;;) {
      const Next next = Command(at, straight);
      if (next.kind != Next::Kind::kOn) return next.kind == Next::Kind::kEnd;
      at = next.at;
    }
  }

  // Reads the command at `at`, on the straight way or a branch's.
  Next Command(std::size_t at, bool straight) {
    if (at < start_ || at - start_ >= kMostScriptBytes) return straight ? None() : End();
    if (seen_[at - start_]) return End();
    if (at >= bytes_.size()) return None();  // Past the bank.
    // Hacks add commands of their own, numbered past the engine's: the
    // reading cannot tell what one does, so it must not stand between the
    // opening and the hand-over; anywhere else the way ends there.
    // (kNoCommand, which pads the lists of commands, lies past every table.)
    if (bytes_[at] >= lengths_.size() || bytes_[at] == ops_.inline_text) {
      return !straight || gives_ > 0 ? End() : None();
    }
    const std::size_t length = Length(at);
    if (length == 0) return None();
    seen_[at - start_] = true;
    operands_.read.push_back({bank_.FileOffset(at), bank_.FileOffset(at + length)});
    const std::size_t next = at + length;
    if (straight) end_ = std::max(end_, next);
    const std::uint8_t op = bytes_[at];
    // Machine code could pick any creature.
    if (op == kCallasm || op == kMemcallasm || !TakeOperands(op, at)) return None();
    if (IsBranch(op)) {
      if (const std::optional<std::size_t> to = Target(op, next)) targets_.push_back(*to);
      return On(next);
    }
    if (op == kSjump || op == ops_.stopandsjump || op == ops_.jump_ahead) {
      // Straight on where the jump leads ahead; a jump back or out ends
      // the way.
      const std::optional<std::size_t> to = Target(op, next);
      if (!to || *to <= at) return End();
      if (straight) end_ = std::max(end_, *to);
      return On(*to);
    }
    return Ends(op) ? End() : On(next);
  }

  // Notes the species, names and objects the command `op` at `at` names.
  // False for a cry of no species; where species have form bytes, species
  // 0 is the party's creature, not one of the script's.
  bool TakeOperands(std::uint8_t op, std::size_t at) {
    const std::uint64_t operand = bank_.FileOffset(at + 1);
    if (op == ops_.pokepic || op == ops_.cry) {
      if (ops_.form_bytes ? bytes_[at + 1] == 0 : op == ops_.cry && bytes_[at + 2] != 0) {
        return false;
      }
      (op == ops_.pokepic ? operands_.pictures : operands_.cries).push_back(operand);
    } else if (op == ops_.getmonname) {
      (operands_.hidden.size() >= 2 ? operands_.others_names : operands_.names).push_back(operand);
    } else if (op == ops_.disappear) {
      operands_.hidden.push_back(operand);
    } else if (op == ops_.writetext) {
      shown_text_ = operand;
      operands_.texts.push_back(operand);
    } else if (op == ops_.yesorno) {
      // The question is the text shown last before the first yes or no.
      if (operands_.question == 0) operands_.question = shown_text_;
    } else if (op == ops_.givepoke) {
      ++gives_;
      operands_.give_species = operand;
      const GivepokeOperands& give = ops_.form_bytes ? kPolishedGivepoke : kGivepoke;
      operands_.give_level = bank_.FileOffset(at + give.level);
      operands_.give_item = bank_.FileOffset(at + give.item);
    }
    return true;
  }

  // The commands that may lead elsewhere and come back, or go on.
  bool IsBranch(std::uint8_t op) const {
    return op == kIftrue || op == kIffalse || op == kIfequal || op == kIfnotequal ||
           op == kIfgreater || op == kIfless || op == kScall ||
           std::find(std::begin(ops_.branches_ahead), std::end(ops_.branches_ahead), op) !=
               std::end(ops_.branches_ahead);
  }

  // Where the branch or jump `op`, whose command ends before `next`, leads:
  // by the byte before `next` ahead, or to the local pointer it ends with.
  std::optional<std::size_t> Target(std::uint8_t op, std::size_t next) const {
    const bool ahead = op == ops_.jump_ahead ||
                       std::find(std::begin(ops_.branches_ahead), std::end(ops_.branches_ahead),
                                 op) != std::end(ops_.branches_ahead);
    if (ahead) return next + bytes_[next - 1];
    return bank_.At(WordAt(bytes_, next - 2));
  }

  // The commands read, as few stretches as cover them.
  void MergeRead() {
    auto& read = operands_.read;
    std::sort(read.begin(), read.end());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> merged;
    for (const auto& stretch : read) {
      if (!merged.empty() && stretch.first <= merged.back().second) {
        merged.back().second = std::max(merged.back().second, stretch.second);
      } else {
        merged.push_back(stretch);
      }
    }
    read = std::move(merged);
  }

  std::span<const std::uint8_t> bytes_;
  const Bank& bank_;
  std::size_t start_;
  const ScriptCommands& ops_;
  std::span<const std::uint8_t> lengths_;
  const SpeciesNumbers& numbers_;
  std::vector<bool> seen_;  // Bytes from the start on where a command was read.
  std::vector<std::size_t> targets_;
  std::size_t end_ = 0;  // One past what the straight reading covered.
  int gives_ = 0;
  std::uint64_t shown_text_ = 0;  // The operand of the last writetext read.
  PickupOperands operands_;
};

}  // namespace

std::optional<PickupOperands> ReadPickupScript(const Bank& bank, std::size_t at, Engine engine) {
  if (at >= bank.bytes.size()) return std::nullopt;
  return ScriptReading(bank, at, engine).Read();
}

}  // namespace tavirn
