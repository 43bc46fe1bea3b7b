// What every fuzz target shares: a scratch file for the readers that take
// a path, and a check that stops the run, so that libFuzzer keeps the input
// that broke a property as it keeps one that crashed.

#ifndef TAVIRN_FUZZ_FUZZ_SUPPORT_H_
#define TAVIRN_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavirn::fuzz {

// A file in the temporary folder, one for each `which` from 0 to 7, made
// at its first call and removed when the process ends, that then holds
// `bytes` and nothing more.
const std::string& ScratchFile(std::span<const std::uint8_t> bytes, std::size_t which = 0);

// Prints `property` and aborts when `holds` is false.
void Check(bool holds, const char* property);

}  // namespace tavirn::fuzz

#endif  // TAVIRN_FUZZ_FUZZ_SUPPORT_H_
