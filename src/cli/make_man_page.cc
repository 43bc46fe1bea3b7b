// Prints Tavirn's manual page, in English or in the language named; the
// build turns each into a tavirn.1 of its language.
//
// Usage: tavirn_make_man_page [LANGUAGE]

#include <iostream>

#include "cli/usage.h"
#include "words/catalog.h"

int main(int argc, char* argv[]) {
  if (argc > 1 && tavirn::SetLanguage({argv[1]}) != argv[1]) {
    std::cerr << "tavirn_make_man_page: Tavirn does not speak " << argv[1] << "\n";
    return 2;
  }
  std::cout << tavirn::ManPage();
  return std::cout.good() ? 0 : 1;
}
