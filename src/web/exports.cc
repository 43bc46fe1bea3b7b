// The page's binding, compiled to WebAssembly: plain C functions over one
// PageSession, whose image lives in a folder in the module's memory. Texts
// go in as UTF-8 the page has put into the module's memory (_malloc, then
// HEAPU8.set), a pointer and a length; bytes the same way. Each function
// leaves its answer, a text or bytes, at tavirn_answer() for
// tavirn_answer_length() bytes, until the next call: the page copies it out
// at once, before that memory can move.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "web/page_session.h"
#include "web/page_words.h"
#include "words/catalog.h"

namespace {

tavirn::PageSession& Session() {
  static tavirn::PageSession session("/tavirn");
  return session;
}

// The last answer: a text, or bytes the session keeps.
std::string answer_text;
const std::uint8_t* answer_bytes = nullptr;
std::size_t answer_length = 0;

void Answer(std::string text) {
  answer_text = std::move(text);
  answer_bytes = reinterpret_cast<const std::uint8_t*>(answer_text.data());
  answer_length = answer_text.size();
}

void AnswerBytes(const std::vector<std::uint8_t>& bytes) {
  answer_bytes = bytes.data();
  answer_length = bytes.size();
}

std::string Text(const char* data, std::size_t length) {
  return length == 0 ? std::string() : std::string(data, length);
}

// The texts of a list as the page writes it: each text's length in four
// bytes, the least significant first, then its bytes. A list cut short
// ends where it stops making sense.
std::vector<std::string> Texts(const char* data, std::size_t length) {
  std::vector<std::string> texts;
  const std::string_view list(data, data == nullptr ? 0 : length);
  for (std::size_t at = 0; list.size() - at >= 4;) {
    std::size_t size = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      size |= std::size_t{static_cast<unsigned char>(list[at + k])} << (8 * k);
    }
    at += 4;
    if (size > list.size() - at) break;
    texts.emplace_back(list.substr(at, size));
    at += size;
  }
  return texts;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const std::uint8_t* tavirn_answer() { return answer_bytes; }
EMSCRIPTEN_KEEPALIVE std::size_t tavirn_answer_length() { return answer_length; }

EMSCRIPTEN_KEEPALIVE void tavirn_load(const char* name, std::size_t name_length, const char* data,
                                      std::size_t length) {
  Answer(Session().Load(Text(name, name_length), {data, data == nullptr ? 0 : length}));
}

EMSCRIPTEN_KEEPALIVE void tavirn_warm_up(std::size_t size) { Session().WarmUp(size); }

EMSCRIPTEN_KEEPALIVE void tavirn_slot(int slot, const char* typed, std::size_t length) {
  Answer(Session().Slot(static_cast<std::size_t>(slot), Text(typed, length)));
}

EMSCRIPTEN_KEEPALIVE void tavirn_picture(int slot, const char* typed, std::size_t length) {
  static std::vector<std::uint8_t> rgba;
  rgba = Session().Picture(static_cast<std::size_t>(slot), Text(typed, length));
  AnswerBytes(rgba);
}

EMSCRIPTEN_KEEPALIVE void tavirn_names() { Answer(Session().Names()); }

EMSCRIPTEN_KEEPALIVE void tavirn_item(const char* typed, std::size_t length) {
  Answer(Session().Item(Text(typed, length)));
}

EMSCRIPTEN_KEEPALIVE void tavirn_item_names() { Answer(Session().ItemNameList()); }

EMSCRIPTEN_KEEPALIVE void tavirn_status(int unsaved) { Answer(Session().Status(unsaved != 0)); }

EMSCRIPTEN_KEEPALIVE void tavirn_captions() { Answer(tavirn::PageSession::Captions()); }

EMSCRIPTEN_KEEPALIVE void tavirn_check(const char* fields, std::size_t length) {
  Answer(Session().Check(Texts(fields, length)));
}

EMSCRIPTEN_KEEPALIVE void tavirn_save(const char* fields, std::size_t length, int lab, int rival,
                                      int agreed) {
  Answer(Session().Save(Texts(fields, length), lab != 0, rival != 0, agreed != 0));
}

EMSCRIPTEN_KEEPALIVE void tavirn_patch(const char* fields, std::size_t length, int lab, int rival,
                                       int agreed, const char* format, std::size_t format_length) {
  Answer(Session().Patch(Texts(fields, length), lab != 0, rival != 0, agreed != 0,
                         Text(format, format_length)));
}

// The bytes read back from the chosen file, put in the module's memory as
// for tavirn_load; `size` is that file's length.
EMSCRIPTEN_KEEPALIVE void tavirn_recheck(const char* data, std::size_t length, double size) {
  Answer(Session().Recheck({data, data == nullptr ? 0 : length}, static_cast<std::uint64_t>(size)));
}

// Why the file called `name` could not be handed to the module.
EMSCRIPTEN_KEEPALIVE void tavirn_cannot_hold(const char* name, std::size_t length) {
  Answer(tavirn::PageFiles::CannotHold(Text(name, length)));
}

EMSCRIPTEN_KEEPALIVE void tavirn_commit() { Answer(Session().Commit()); }

EMSCRIPTEN_KEEPALIVE void tavirn_write_failure(const char* reason, std::size_t length) {
  Answer(Session().WriteFailure(Text(reason, length)));
}

EMSCRIPTEN_KEEPALIVE void tavirn_bytes() { AnswerBytes(Session().Bytes()); }

// The first of `tags`, separated by commas, that Tavirn speaks, in use
// from now on; the answer is the page's words in it.
EMSCRIPTEN_KEEPALIVE void tavirn_language(const char* data, std::size_t length) {
  const std::string tags = Text(data, length);
  std::vector<std::string> list;
  for (std::size_t from = 0; from <= tags.size();) {
    const std::size_t comma = std::min(tags.find(',', from), tags.size());
    if (comma > from) list.push_back(tags.substr(from, comma - from));
    from = comma + 1;
  }
  tavirn::SetLanguage(list);
  Answer(tavirn::PageWords());
}

}  // extern "C"
