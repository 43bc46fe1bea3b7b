#include "image/search_window.h"

#include <algorithm>

namespace tavirn {

std::span<const std::uint8_t> SearchWindow::Bytes() {
  if (bytes_ == nullptr) {
    const auto size = static_cast<std::size_t>(std::min(image_.size(), kSearchLimit));
    // Left uninitialised, as make_unique_for_overwrite would, which not every
    // compiler the library is built with has.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    image_.ReadAt(0, {bytes.get(), size});
    bytes_ = std::move(bytes);
    size_ = size;
  }
  return {bytes_.get(), size_};
}

const ByteBits& SearchWindow::Bits(std::uint8_t low, std::uint8_t high) {
  auto found = bits_.find({low, high});
  if (found == bits_.end()) found = bits_.try_emplace({low, high}, Bytes(), low, high).first;
  return found->second;
}

void SearchWindow::ExpectPairs(std::span<const BytePair> pairs) {
  expected_.insert(expected_.end(), pairs.begin(), pairs.end());
}

const PairPlaces& SearchWindow::Pairs(const BytePair& pair) {
  const auto known = [&](const BytePair& wanted) -> const PairPlaces* {
    for (const auto& [found, places] : pairs_) {
      if (found == wanted) return &places;
    }
    return nullptr;
  };
  if (const PairPlaces* places = known(pair)) return *places;
  std::vector<BytePair> wanted{pair};
  for (const BytePair& expected : expected_) {
    if (known(expected) == nullptr &&
        std::find(wanted.begin(), wanted.end(), expected) == wanted.end()) {
      wanted.push_back(expected);
    }
  }
  std::vector<PairPlaces> places = FindPairPlaces(Bytes(), wanted);
  for (std::size_t i = wanted.size(); i-- > 0;)
    pairs_.emplace_front(wanted[i], std::move(places[i]));
  return pairs_.front().second;
}

}  // namespace tavirn
