// A message in the words of each kind of reader: a person at the window or
// the page, who chooses files in dialogs and loads an image before saving
// it, and one at the command line, who names files and whose every command
// loads afresh. The messages say the same to both, each in the words its
// reader acts on; whoever shows a message picks its words.

#ifndef TAVIRN_IMAGE_WORDING_H_
#define TAVIRN_IMAGE_WORDING_H_

#include <string>
#include <utility>

namespace tavirn {

enum class Audience { kWindow, kCommandLine };

class Wording {
 public:
  // The same words for both.
  Wording(std::string both) : window_(both), command_line_(std::move(both)) {}  // NOLINT
  Wording(const char* both) : Wording(std::string(both)) {}                     // NOLINT
  Wording(std::string window, std::string command_line)
      : window_(std::move(window)), command_line_(std::move(command_line)) {}

  const std::string& For(Audience audience) const {
    return audience == Audience::kCommandLine ? command_line_ : window_;
  }

  Wording& operator+=(const Wording& more) {
    window_ += more.window_;
    command_line_ += more.command_line_;
    return *this;
  }
  friend Wording operator+(Wording text, const Wording& more) { return text += more; }
  bool empty() const { return window_.empty() && command_line_.empty(); }
  bool operator==(const Wording&) const = default;

 private:
  std::string window_;
  std::string command_line_;
};

// `window` or `command_line`, as the reader of the message acts.
inline Wording ForAudience(std::string window, std::string command_line) {
  return {std::move(window), std::move(command_line)};
}

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_WORDING_H_
