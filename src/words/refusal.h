// What a person is told when Tavirn cannot do what was asked: a message in
// the words of each reader (Text), naming the file or the fields involved
// and saying what to do; what() gives the window's. Each folder that
// refuses has its kind of refusal (image/file_error.h, edit/starter_error.h);
// a front end shows any of them alike.

#ifndef TAVIRN_WORDS_REFUSAL_H_
#define TAVIRN_WORDS_REFUSAL_H_

#include <stdexcept>
#include <string>

#include "words/wording.h"

namespace tavirn {

class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const Wording& message)
      : std::runtime_error(message.For(Audience::kWindow)), message_(message) {}

  const Wording& message() const { return message_; }
  const std::string& Text(Audience audience) const { return message_.For(audience); }

 private:
  Wording message_;
};

}  // namespace tavirn

#endif  // TAVIRN_WORDS_REFUSAL_H_
