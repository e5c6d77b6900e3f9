// Preloaded into every test process run under qemu's user-mode emulator.
//
// QProcess starts children with clone(CLONE_PIDFD) when waitid() accepts a
// pidfd. qemu 7 passes that waitid() probe through to the host kernel, which
// supports it, but refuses the clone() itself, so QProcess reports a started
// child with process id -1: waiting fails, and QProcess::kill() becomes
// kill(-1, SIGKILL), which ends every process of the user. Refusing the
// probe makes Qt fall back to fork(), which qemu emulates.

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>

namespace {
constexpr long idTypePidfd = 3; // P_PIDFD
}

extern "C" __attribute__((visibility("default"))) long syscall(long number, ...) noexcept
{
    va_list ap;
    va_start(ap, number);
    long arguments[6];
    for (long &argument : arguments)
        argument = va_arg(ap, long);
    va_end(ap);

    if (number == SYS_waitid && arguments[0] == idTypePidfd) {
        errno = ENOSYS;
        return -1;
    }
    using Syscall = long (*)(long, ...);
    static const auto next = reinterpret_cast<Syscall>(dlsym(RTLD_NEXT, "syscall"));
    return next(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
}
