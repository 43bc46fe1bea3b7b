// The one kind of failure the starter routines report. Its message is meant
// for the user: it names the file or the fields involved and says what to
// do, in the words of each reader (Text); what() gives the window's. A
// refusal of the user's fields carries them as data too (edit/field_check.h).

#ifndef TAVIRN_IMAGE_STARTER_ERROR_H_
#define TAVIRN_IMAGE_STARTER_ERROR_H_

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "image/wording.h"

namespace tavirn {

class StarterError : public std::runtime_error {
 public:
  explicit StarterError(const Wording& message)
      : std::runtime_error(message.For(Audience::kWindow)), message_(message) {}

  const Wording& message() const { return message_; }
  const std::string& Text(Audience audience) const { return message_.For(audience); }

 private:
  Wording message_;
};

// `text` in double quotes, as file names and field texts appear in messages.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// A file offset as messages write it: "0x1A0000", at least six digits.
std::string HexOffset(std::uint64_t offset);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_STARTER_ERROR_H_
