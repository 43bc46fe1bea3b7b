// The image folder's refusal: a file that could not be opened, read or
// written, or that is not what a save relies on, named as the person knows
// it, with the system's reason and what to do.

#ifndef TAVIRN_IMAGE_FILE_ERROR_H_
#define TAVIRN_IMAGE_FILE_ERROR_H_

#include "words/refusal.h"

namespace tavirn {

class FileError : public Refusal {
 public:
  using Refusal::Refusal;
};

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_FILE_ERROR_H_
