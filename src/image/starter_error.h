// The one kind of failure the starter routines report. Its message is meant
// for the user: it names the file or the fields involved and says what to
// do, in the words of each reader (Text); what() gives the window's. A
// refusal of the user's fields carries them as data too (edit/field_check.h).
// The pieces messages are made of are in message_words.h.

#ifndef TAVIRN_IMAGE_STARTER_ERROR_H_
#define TAVIRN_IMAGE_STARTER_ERROR_H_

#include <stdexcept>
#include <string>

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

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_STARTER_ERROR_H_
