#include "game/script_reader.h"

#include <algorithm>
#include <span>

namespace tavirn {

namespace {

class ScriptReading {
 public:
  ScriptReading(const Bank& bank, std::size_t start, Engine engine)
      : bytes_(bank.bytes),
        bank_(bank),
        start_(start),
        lengths_(engine == Engine::kCrystal
                     ? std::span<const std::uint8_t>(kCrystalCommandLengths)
                     : std::span<const std::uint8_t>(kGoldSilverCommandLengths)),
        ops_(engine == Engine::kCrystal ? kCrystalCommands : kGoldSilverCommands),
        seen_(kMostScriptBytes, false) {}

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
    const std::uint8_t species = bytes_[Inside(operands_.pictures.front())];
    for (const auto* kind : {&operands_.pictures, &operands_.cries, &operands_.names}) {
      for (std::uint64_t offset : *kind) {
        if (bytes_[Inside(offset)] != species) return std::nullopt;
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

  // Bytes the known command at `at` takes, its number included; 0 where it
  // runs past the bank.
  std::size_t Length(std::size_t at) const {
    std::size_t length = 1 + std::size_t{lengths_[bytes_[at]]};
    if (bytes_[at] == kGivepoke && at + 4 < bytes_.size() && bytes_[at + 4] != 0) length += 4;
    return length <= bytes_.size() - at ? length : 0;
  }

  // Reads one way through the script from `at`, to its end or to a place
  // already read. False when what it meets makes the whole script none.
  bool Path(std::size_t at, bool straight) {
    for (;;) {
      if (at < start_ || at - start_ >= kMostScriptBytes) return !straight;
      if (seen_[at - start_]) return true;
      if (at >= bytes_.size()) return false;  // Past the bank.
      // Hacks add commands of their own, numbered past the engine's: the
      // reading cannot tell what one does, so it must not stand between
      // the opening and the hand-over; anywhere else the way ends there.
      if (bytes_[at] >= lengths_.size()) return !straight || gives_ > 0;
      const std::size_t length = Length(at);
      if (length == 0) return false;
      seen_[at - start_] = true;
      operands_.read.push_back({bank_.FileOffset(at), bank_.FileOffset(at + length)});
      const std::uint8_t op = bytes_[at];
      const std::size_t next = at + length;
      if (straight) end_ = std::max(end_, next);
      // The local pointer the branches and jumps end with.
      auto target = [&] { return bank_.At(WordAt(bytes_, next - 2)); };
      if (op == kCallasm || op == kMemcallasm) return false;
      if (op == ops_.pokepic) {
        operands_.pictures.push_back(bank_.FileOffset(at + 1));
      } else if (op == ops_.cry) {
        if (bytes_[at + 2] != 0) return false;  // A cry of no species.
        operands_.cries.push_back(bank_.FileOffset(at + 1));
      } else if (op == kGetmonname) {
        operands_.names.push_back(bank_.FileOffset(at + 1));
      } else if (op == kGivepoke) {
        ++gives_;
        operands_.give_species = bank_.FileOffset(at + 1);
        operands_.give_level = bank_.FileOffset(at + 2);
      } else if (op == kIftrue || op == kIffalse || op == kIfequal || op == kIfnotequal ||
                 op == kIfgreater || op == kIfless || op == kScall) {
        if (const std::optional<std::size_t> to = target()) targets_.push_back(*to);
      } else if (op == kSjump || op == ops_.stopandsjump) {
        // Straight on where the jump leads ahead; a jump back or out ends
        // the way.
        const std::optional<std::size_t> to = target();
        if (!to || *to <= at) return true;
        if (straight) end_ = std::max(end_, *to);
        at = *to;
        continue;
      } else if (op == ops_.end || op == ops_.endcallback || op == ops_.reloadend ||
                 op == ops_.endall || op == kFarsjump || op == kMemjump || op == kJumpstd ||
                 op == ops_.jumptext || op == kJumptextfaceplayer ||
                 (ops_.farjumptext != kNoCommand && op == ops_.farjumptext)) {
        return true;
      }
      at = next;
    }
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
  std::span<const std::uint8_t> lengths_;
  const ScriptCommands& ops_;
  std::vector<bool> seen_;  // Bytes from the start on where a command was read.
  std::vector<std::size_t> targets_;
  std::size_t end_ = 0;  // One past what the straight reading covered.
  int gives_ = 0;
  PickupOperands operands_;
};

}  // namespace

std::optional<PickupOperands> ReadPickupScript(const Bank& bank, std::size_t at, Engine engine) {
  if (at >= bank.bytes.size()) return std::nullopt;
  return ScriptReading(bank, at, engine).Read();
}

}  // namespace tavirn
