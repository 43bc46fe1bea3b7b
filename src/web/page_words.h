// The page's own words, those its HTML holds, in the language in use, for
// the page to put in place of the English it is written in.

#ifndef TAVIRN_WEB_PAGE_WORDS_H_
#define TAVIRN_WEB_PAGE_WORDS_H_

#include <string>

namespace tavirn {

// {"lang": the language in use, "words": {"id": text, ...}, "languages":
// [["en", "English"], ...]}: each id names the element (or its
// attribute, after a colon) that the text goes into.
std::string PageWords();

}  // namespace tavirn

#endif  // TAVIRN_WEB_PAGE_WORDS_H_
