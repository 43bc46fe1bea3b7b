// The page's binding, compiled to WebAssembly: the functions of one
// PageSession, whose image lives in a folder in the module's memory.
// Bytes go in through the module's memory and come out as a view the page
// copies at once, before that memory can move.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "web/page_session.h"
#include "web/page_words.h"
#include "words/catalog.h"

namespace {

using emscripten::val;

tavirn::PageSession& Session() {
  static tavirn::PageSession session("/tavirn");
  return session;
}

val View(const std::vector<std::uint8_t>& bytes) {
  return val(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// The bytes at `data`, which the page has put into the module's memory
// (_malloc, then HEAPU8.set): far faster than reading them element by
// element from a JavaScript array.
std::string Load(const std::string& name, std::uintptr_t data, std::size_t length) {
  return Session().Load(name, {reinterpret_cast<const char*>(data), length});
}
std::string Slot(int slot, const std::string& typed) {
  return Session().Slot(static_cast<std::size_t>(slot), typed);
}
val Picture(int slot, const std::string& typed) {
  static std::vector<std::uint8_t> rgba;
  rgba = Session().Picture(static_cast<std::size_t>(slot), typed);
  return View(rgba);
}
std::string Names() { return Session().Names(); }
std::string Item(const std::string& typed) { return Session().Item(typed); }
std::string ItemNames() { return Session().ItemNameList(); }
std::string Status(bool unsaved) { return Session().Status(unsaved); }
std::string Captions() { return tavirn::PageSession::Captions(); }
std::string Check(const std::vector<std::string>& fields) { return Session().Check(fields); }
std::string Save(const std::vector<std::string>& fields, bool lab, bool rival, bool agreed) {
  return Session().Save(fields, lab, rival, agreed);
}
std::string Patch(const std::vector<std::string>& fields, bool lab, bool rival, bool agreed,
                  const std::string& format) {
  return Session().Patch(fields, lab, rival, agreed, format);
}
// The bytes read back from the chosen file, put in the module's memory as
// for Load; `size` is that file's length.
std::string Recheck(std::uintptr_t data, std::size_t length, double size) {
  return Session().Recheck({reinterpret_cast<const char*>(data), length},
                           static_cast<std::uint64_t>(size));
}
std::string Commit() { return Session().Commit(); }
std::string WriteFailure(const std::string& reason) { return Session().WriteFailure(reason); }
val Bytes() { return View(Session().Bytes()); }
// The first of `tags`, separated by commas, that Tavirn speaks, in use
// from now on; the page's words in it.
std::string Language(const std::string& tags) {
  std::vector<std::string> list;
  for (std::size_t from = 0; from <= tags.size();) {
    const std::size_t comma = std::min(tags.find(',', from), tags.size());
    if (comma > from) list.push_back(tags.substr(from, comma - from));
    from = comma + 1;
  }
  tavirn::SetLanguage(list);
  return tavirn::PageWords();
}

}  // namespace

EMSCRIPTEN_BINDINGS(tavirn) {
  emscripten::register_vector<std::string>("StringList");
  emscripten::function("load", &Load);
  emscripten::function("slot", &Slot);
  emscripten::function("picture", &Picture);
  emscripten::function("names", &Names);
  emscripten::function("item", &Item);
  emscripten::function("itemNames", &ItemNames);
  emscripten::function("status", &Status);
  emscripten::function("captions", &Captions);
  emscripten::function("check", &Check);
  emscripten::function("save", &Save);
  emscripten::function("recheck", &Recheck);
  emscripten::function("commit", &Commit);
  emscripten::function("writeFailure", &WriteFailure);
  emscripten::function("patch", &Patch);
  emscripten::function("bytes", &Bytes);
  emscripten::function("language", &Language);
}
