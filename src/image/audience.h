// Who reads the program's messages: a person at the window, who chooses
// files in dialogs and loads an image before saving it, or one at the
// command line, who names files and whose every command loads afresh. The
// messages say the same in both, each in the words its reader acts on. The
// window's words are the default; the command line sets its own at start.

#ifndef TAVIRN_IMAGE_AUDIENCE_H_
#define TAVIRN_IMAGE_AUDIENCE_H_

#include <atomic>

namespace tavirn {

enum class Audience { kWindow, kCommandLine };

namespace audience_detail {
inline std::atomic<Audience> current{Audience::kWindow};
}  // namespace audience_detail

inline void SetAudience(Audience audience) { audience_detail::current = audience; }

inline bool CommandLineWording() { return audience_detail::current == Audience::kCommandLine; }

// `window` or `command_line`, as the reader of the messages acts.
inline const char* ForAudience(const char* window, const char* command_line) {
  return audience_detail::current == Audience::kCommandLine ? command_line : window;
}

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_AUDIENCE_H_
