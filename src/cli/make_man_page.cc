// Prints Tavirn's manual page; the build turns it into tavirn.1.

#include <iostream>

#include "cli/usage.h"

int main() {
  std::cout << tavirn::ManPage();
  return std::cout.good() ? 0 : 1;
}
