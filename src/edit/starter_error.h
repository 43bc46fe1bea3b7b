// The edit folder's refusal: a save or a load that cannot be made as asked
// (fields that do not convert, starters not found, an option the image does
// not allow), in the words of each reader. A refusal of the fields carries
// them as data too (edit/field_check.h).

#ifndef TAVIRN_EDIT_STARTER_ERROR_H_
#define TAVIRN_EDIT_STARTER_ERROR_H_

#include "words/refusal.h"

namespace tavirn {

class StarterError : public Refusal {
 public:
  using Refusal::Refusal;
};

}  // namespace tavirn

#endif  // TAVIRN_EDIT_STARTER_ERROR_H_
