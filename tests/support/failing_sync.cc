/*
 * Puts a seccomp filter on a forked child as its setup step, so that the syncs fail for the given
 * function and nowhere else.
 */
#include "support/failing_sync.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

#include "support/child_process.h"

namespace tavirn::test {

std::string RunWithFailingSync(const std::function<std::string()>& f) {
  // A jump's last two numbers say how many instructions to skip: fsync skips one to land on the
  // EIO return, fdatasync falls into it, and other calls skip it to be allowed.
  return RunInChild(
      [] {
        // A filter of the system calls: fsync and fdatasync answer EIO,
        // everything else runs.
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 1, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
        // Without privileges a process may install a filter only once PR_SET_NO_NEW_PRIVS is set.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
          return std::string("could not make fsync fail");
        }
        return std::string();
      },
      f);
}

}  // namespace tavirn::test
