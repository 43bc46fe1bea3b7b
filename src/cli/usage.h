// What `tavirn --help` prints and what the manual page says: one text, kept
// here, in two forms.

#ifndef TAVIRN_CLI_USAGE_H_
#define TAVIRN_CLI_USAGE_H_

#include <string>

namespace tavirn {

// Plain text for a terminal, wrapped at 79 columns.
std::string UsageText();

// The same as a manual page in roff, section 1.
std::string ManPage();

}  // namespace tavirn

#endif  // TAVIRN_CLI_USAGE_H_
