// How the program names itself, in the window and on the command line.

#ifndef TAVIRN_CLI_PROGRAM_INFO_H_
#define TAVIRN_CLI_PROGRAM_INFO_H_

namespace tavirn {

inline constexpr char kAppName[] = "Tavirn";
inline constexpr char kAppVersion[] = "1.00";

}  // namespace tavirn

#endif  // TAVIRN_CLI_PROGRAM_INFO_H_
