// The one kind of failure the starter routines report. Its message is meant
// for the user: it names the file or the fields involved and says what to
// do, in the words of each reader (Text); what() gives the window's.

#ifndef TAVIRN_IMAGE_STARTER_ERROR_H_
#define TAVIRN_IMAGE_STARTER_ERROR_H_

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "image/wording.h"

namespace tavirn {

enum class FieldKind { kSpecies, kLevel };

// A field the user has to fix: slot index 0..2 in SlotTable order.
struct FieldRef {
  std::size_t slot;
  FieldKind kind;

  bool operator==(const FieldRef&) const = default;
};

class StarterError : public std::runtime_error {
 public:
  explicit StarterError(const Wording& message, std::vector<FieldRef> fields = {})
      : std::runtime_error(message.For(Audience::kWindow)),
        message_(message),
        fields_(std::move(fields)) {}

  const Wording& message() const { return message_; }
  const std::string& Text(Audience audience) const { return message_.For(audience); }

  // The offending fields in slot order, species before level; empty when the
  // failure is about the file rather than the texts.
  const std::vector<FieldRef>& fields() const { return fields_; }

 private:
  Wording message_;
  std::vector<FieldRef> fields_;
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
