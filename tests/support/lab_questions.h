// The lab's three questions as the English releases hold them, byte for
// byte, one after another: where Gold and Silver's pick-up scripts show
// them, and Crystal's.

#ifndef TAVIRN_TESTS_SUPPORT_LAB_QUESTIONS_H_
#define TAVIRN_TESTS_SUPPORT_LAB_QUESTIONS_H_

#include <array>
#include <cstdint>
#include <string>

#include "support/temp_image.h"

namespace tavirn::test {

inline constexpr std::uint64_t kGoldSilverQuestions = 0x1805E3;
inline constexpr std::uint64_t kCrystalQuestions = 0x0793C8;

// The questions of Cyndaquil's, Totodile's and Chikorita's balls.
const std::array<Bytes, 3>& EnglishQuestions();
// As the player reads them.
inline constexpr std::array<const char*, 3> kEnglishQuestionsShown{
    "ELM: You'll take CYNDAQUIL, the fire POKéMON?",
    "ELM: Do you want TOTODILE, the water POKéMON?",
    "ELM: So, you like CHIKORITA, the grass POKéMON?"};

// Puts the three at `at`, one after another.
void SetEnglishQuestions(Bytes& bytes, std::uint64_t at = kGoldSilverQuestions);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_LAB_QUESTIONS_H_
