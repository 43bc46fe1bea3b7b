// A control's words without the mark of their access key: "&Load" as
// "Load", and "読み込む(&L)" as "読み込む", for a place that shows no access
// key (a button of the page, or of the window without one).

#ifndef TAVIRN_WORDS_ACCESS_KEY_H_
#define TAVIRN_WORDS_ACCESS_KEY_H_

#include <string>
#include <string_view>

namespace tavirn {

// `text` without its access key: a "(&X)" after the words, as Japanese
// writes one, left out whole; else the one "&" before the key's letter.
// "&&", which stands for "&" itself, is kept as "&".
std::string WithoutAccessKey(std::string_view text);

}  // namespace tavirn

#endif  // TAVIRN_WORDS_ACCESS_KEY_H_
