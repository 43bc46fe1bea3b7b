// The page's files, kept in the module's memory: the few calls of the C
// library that Tavirn makes on files, answered here, so that the page
// carries no emulated file system (which was most of its JavaScript). The
// library reads and writes these files exactly as it does a disk's; only
// the page is built with them.
//
// Paths are the session's own, absolute and plain ("/tavirn/load-1/x.gbc").
// Failures set errno as a file system would: ENOENT, EEXIST, EISDIR,
// ENOTDIR, ENOTEMPTY, EBADF, EINVAL.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Node {
  bool folder = false;
  // A string, for bytes: it grows by one copy, where this C++ library's
  // vector of bytes sets them one at a time.
  std::string bytes;
  ino_t number = 0;
};

std::map<std::string, std::shared_ptr<Node>>& Nodes() {
  static std::map<std::string, std::shared_ptr<Node>> nodes = [] {
    std::map<std::string, std::shared_ptr<Node>> made;
    made["/"] = std::make_shared<Node>(Node{true, {}, 1});
    return made;
  }();
  return nodes;
}

ino_t next_number = 2;

struct Opened {
  std::shared_ptr<Node> node;
  int flags = 0;
  off_t position = 0;
};

std::map<int, Opened>& Descriptors() {
  static std::map<int, Opened> descriptors;
  return descriptors;
}

int next_descriptor = 3;

int Failed(int error) {
  errno = error;
  return -1;
}

// `path` without a trailing slash, "/" as it is.
std::string Plain(const char* path) {
  std::string plain = path == nullptr ? "" : path;
  while (plain.size() > 1 && plain.back() == '/') plain.pop_back();
  return plain;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

std::shared_ptr<Node> Find(const std::string& path) {
  const auto found = Nodes().find(path);
  return found == Nodes().end() ? nullptr : found->second;
}

// 0 where `path` may be made: its folder is there and it is not.
int CanMake(const std::string& path) {
  const std::shared_ptr<Node> parent = Find(ParentOf(path));
  if (parent == nullptr) return ENOENT;
  if (!parent->folder) return ENOTDIR;
  return Find(path) != nullptr ? EEXIST : 0;
}

Opened* Descriptor(int fd) {
  const auto found = Descriptors().find(fd);
  return found == Descriptors().end() ? nullptr : &found->second;
}

bool Readable(const Opened& opened) { return (opened.flags & O_ACCMODE) != O_WRONLY; }
bool Writable(const Opened& opened) { return (opened.flags & O_ACCMODE) != O_RDONLY; }

void Describe(const Node& node, struct stat* info) {
  std::memset(info, 0, sizeof *info);
  info->st_mode = node.folder ? S_IFDIR | 0755 : S_IFREG | 0644;
  info->st_size = static_cast<off_t>(node.bytes.size());
  info->st_ino = node.number;
  info->st_dev = 1;
  info->st_nlink = 1;
}

ssize_t ReadFrom(Opened& opened, void* out, std::size_t length, off_t offset) {
  if (!Readable(opened)) return Failed(EBADF);
  if (opened.node->folder) return Failed(EISDIR);
  const std::string& bytes = opened.node->bytes;
  if (offset < 0) return Failed(EINVAL);
  if (static_cast<std::size_t>(offset) >= bytes.size()) return 0;
  const std::size_t n = std::min(length, bytes.size() - static_cast<std::size_t>(offset));
  std::memcpy(out, bytes.data() + offset, n);
  return static_cast<ssize_t>(n);
}

ssize_t WriteTo(Opened& opened, const void* in, std::size_t length, off_t offset) {
  if (!Writable(opened)) return Failed(EBADF);
  if (offset < 0) return Failed(EINVAL);
  std::string& bytes = opened.node->bytes;
  const auto start = static_cast<std::size_t>(offset);
  if (start > bytes.size()) bytes.resize(start);  // A gap reads as zeros.
  // What lies inside the file is overwritten, the rest appended.
  const std::size_t inside = std::min(length, bytes.size() - start);
  const auto* from = static_cast<const char*>(in);
  bytes.replace(start, inside, from, inside);
  bytes.append(from + inside, length - inside);
  return static_cast<ssize_t>(length);
}

}  // namespace

// What dirent.h leaves open: a folder being read, its names taken when it
// was opened.
struct __dirstream {
  std::vector<std::string> names;
  std::size_t next = 0;
  dirent entry{};
};

extern "C" {

int open(const char* path, int flags, ...) {
  const std::string plain = Plain(path);
  std::shared_ptr<Node> node = Find(plain);
  if (node == nullptr) {
    if ((flags & O_CREAT) == 0) return Failed(ENOENT);
    if (const int error = CanMake(plain)) return Failed(error);
    node = std::make_shared<Node>(Node{false, {}, next_number++});
    Nodes()[plain] = node;
  } else if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) {
    return Failed(EEXIST);
  } else if (node->folder && (flags & O_ACCMODE) != O_RDONLY) {
    return Failed(EISDIR);
  } else if (!node->folder && (flags & O_DIRECTORY) != 0) {
    return Failed(ENOTDIR);
  }
  if ((flags & O_TRUNC) != 0 && !node->folder) node->bytes.clear();
  const int fd = next_descriptor++;
  Descriptors()[fd] = Opened{node, flags, 0};
  return fd;
}

int close(int fd) { return Descriptors().erase(fd) == 1 ? 0 : Failed(EBADF); }

ssize_t pread(int fd, void* out, std::size_t length, off_t offset) {
  Opened* opened = Descriptor(fd);
  return opened == nullptr ? Failed(EBADF) : ReadFrom(*opened, out, length, offset);
}

ssize_t read(int fd, void* out, std::size_t length) {
  Opened* opened = Descriptor(fd);
  if (opened == nullptr) return Failed(EBADF);
  const ssize_t n = ReadFrom(*opened, out, length, opened->position);
  if (n > 0) opened->position += n;
  return n;
}

ssize_t pwrite(int fd, const void* in, std::size_t length, off_t offset) {
  Opened* opened = Descriptor(fd);
  return opened == nullptr ? Failed(EBADF) : WriteTo(*opened, in, length, offset);
}

ssize_t write(int fd, const void* in, std::size_t length) {
  Opened* opened = Descriptor(fd);
  if (opened == nullptr) return Failed(EBADF);
  const ssize_t n = WriteTo(*opened, in, length, opened->position);
  if (n > 0) opened->position += n;
  return n;
}

int fstat(int fd, struct stat* info) {
  Opened* opened = Descriptor(fd);
  if (opened == nullptr) return Failed(EBADF);
  Describe(*opened->node, info);
  return 0;
}

int stat(const char* path, struct stat* info) {
  const std::shared_ptr<Node> node = Find(Plain(path));
  if (node == nullptr) return Failed(ENOENT);
  Describe(*node, info);
  return 0;
}

int fcntl(int fd, int command, ...) {
  Opened* opened = Descriptor(fd);
  if (opened == nullptr) return Failed(EBADF);
  if (command == F_GETFL) return opened->flags;
  if (command == F_SETFL) {
    va_list arguments;
    va_start(arguments, command);
    const int flags = va_arg(arguments, int);
    va_end(arguments);
    // Only the flags a file system lets change: the access mode stays.
    opened->flags = (opened->flags & O_ACCMODE) | (flags & ~O_ACCMODE);
    return 0;
  }
  return Failed(EINVAL);
}

int fsync(int fd) { return Descriptor(fd) == nullptr ? Failed(EBADF) : 0; }

int rename(const char* from, const char* to) {
  const std::string old_path = Plain(from);
  const std::string new_path = Plain(to);
  const std::shared_ptr<Node> node = Find(old_path);
  if (node == nullptr) return Failed(ENOENT);
  if (node->folder) return Failed(EINVAL);  // The library renames only files.
  const std::shared_ptr<Node> there = Find(new_path);
  if (there != nullptr && there->folder) return Failed(EISDIR);
  if (there == nullptr) {
    if (const int error = CanMake(new_path)) return Failed(error);
  }
  Nodes()[new_path] = node;
  Nodes().erase(old_path);
  return 0;
}

int unlink(const char* path) {
  const std::string plain = Plain(path);
  const std::shared_ptr<Node> node = Find(plain);
  if (node == nullptr) return Failed(ENOENT);
  if (node->folder) return Failed(EISDIR);
  Nodes().erase(plain);  // An open descriptor keeps the bytes, as on a disk.
  return 0;
}

int mkdir(const char* path, mode_t) {
  const std::string plain = Plain(path);
  if (const int error = CanMake(plain)) return Failed(error);
  Nodes()[plain] = std::make_shared<Node>(Node{true, {}, next_number++});
  return 0;
}

int rmdir(const char* path) {
  const std::string plain = Plain(path);
  const std::shared_ptr<Node> node = Find(plain);
  if (node == nullptr) return Failed(ENOENT);
  if (!node->folder) return Failed(ENOTDIR);
  const std::string inside = plain + "/";
  const auto next = Nodes().upper_bound(plain);
  if (next != Nodes().end() && next->first.compare(0, inside.size(), inside) == 0) {
    return Failed(ENOTEMPTY);
  }
  Nodes().erase(plain);
  return 0;
}

DIR* opendir(const char* path) {
  const std::string plain = Plain(path);
  const std::shared_ptr<Node> node = Find(plain);
  if (node == nullptr) {
    errno = ENOENT;
    return nullptr;
  }
  if (!node->folder) {
    errno = ENOTDIR;
    return nullptr;
  }
  auto* dir = new __dirstream;
  const std::string inside = plain == "/" ? "/" : plain + "/";
  for (auto at = Nodes().upper_bound(plain); at != Nodes().end(); ++at) {
    if (at->first.compare(0, inside.size(), inside) != 0) break;
    const std::string rest = at->first.substr(inside.size());
    if (!rest.empty() && rest.find('/') == std::string::npos) dir->names.push_back(rest);
  }
  return dir;
}

dirent* readdir(DIR* dir) {
  if (dir == nullptr || dir->next >= dir->names.size()) return nullptr;
  const std::string& name = dir->names[dir->next++];
  dir->entry = dirent{};
  std::strncpy(dir->entry.d_name, name.c_str(), sizeof dir->entry.d_name - 1);
  return &dir->entry;
}

int closedir(DIR* dir) {
  delete dir;
  return 0;
}

}  // extern "C"
