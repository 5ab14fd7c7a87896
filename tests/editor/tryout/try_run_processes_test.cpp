// "Orvedit --try" as a program of its own, run where any attempt to make a
// process kills it: on the offscreen platform and on an X display, with no
// session bus known or one the bus library would start a program to find.

#include "test_paths.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/support/x_server.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
constexpr std::uint32_t kArchitecture = 0;
#endif

constexpr std::uint32_t kKill = SECCOMP_RET_KILL_PROCESS;
constexpr std::uint32_t kAllow = SECCOMP_RET_ALLOW;

// A filter under which making a thread is allowed and making a process kills
// the caller with SIGSYS: fork, vfork, and clone without CLONE_THREAD (which
// posix_spawn and system use too). clone3 keeps its flags where a filter
// cannot read them; it is refused as unknown, and the C library then makes
// its threads with clone.
std::vector<sock_filter> processGuard() {
    std::vector<sock_filter> f = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, kKill),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
    };
#ifdef __NR_fork
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fork, 0, 1));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, kKill));
#endif
#ifdef __NR_vfork
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_vfork, 0, 1));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, kKill));
#endif
    const std::vector<sock_filter> clone = {
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, kAllow),
        // The flags' low word, the first on these little-endian machines.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, kAllow),
        BPF_STMT(BPF_RET | BPF_K, kKill),
    };
    f.insert(f.end(), clone.begin(), clone.end());
    return f;
}

struct Ending {
    bool exited = false;
    int status = -1; // the exit status, or the signal that ended it
    std::string output;
};

// Exit status of a child that could not be put under the guard.
constexpr int kNoGuard = 125;

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts)
        list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

// Runs `argv` with exactly `environment`, under the guard, and gives how it
// ended and what it printed. A run that has not ended after a minute is
// killed: no run here should take a second.
Ending runGuarded(std::vector<std::string> argv, std::vector<std::string> environment,
                  const std::string& directory) {
    const std::vector<sock_filter> filter = processGuard();
    const sock_fprog program{static_cast<unsigned short>(filter.size()),
                             const_cast<sock_filter*>(filter.data())};
    std::vector<char*> args = pointers(argv);
    std::vector<char*> env = pointers(environment);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (chdir(directory.c_str()) != 0 || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            _exit(kNoGuard);
        execve(args[0], args.data(), env.data());
        _exit(127);
    }
    close(out[1]);
    Ending ending;
    for (int waited = 0; waited < 60000;) {
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            waited += 100;
            continue;
        }
        char buffer[4096];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        ending.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ending.exited = WIFEXITED(status);
    ending.status = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return ending;
}

TEST(TryRunProcesses, TheGuardKillsAProgramThatStartsAnother) {
    if (kArchitecture == 0)
        GTEST_SKIP() << "no process guard for this machine";
    struct Case {
        const char* what;
        std::vector<std::string> argv;
        bool killed;
    };
    const Case cases[] = {
        {"a shell that runs a program", {"/bin/sh", "-c", "/bin/true; exit 3"}, true},
        {"a shell that only exits", {"/bin/sh", "-c", "exit 3"}, false},
    };
    orv::testing::TempDir directory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ending ending = runGuarded(c.argv, {"PATH=/usr/bin:/bin"}, directory.path().string());
        ASSERT_NE(ending.status, kNoGuard) << "the guard could not be set up";
        EXPECT_EQ(ending.exited, !c.killed);
        EXPECT_EQ(ending.status, c.killed ? SIGSYS : 3);
    }
}

TEST(TryRunProcesses, ATestRunStartsNothing) {
    if (kArchitecture == 0)
        GTEST_SKIP() << "no process guard for this machine";
    orv::testing::XServer x;

    // A copy of the program in the set folder takes that folder as its own.
    orv::testing::MenuSet set;
    const std::string program = set.file("Orvedit");
    std::filesystem::copy_file(ORV_EDITOR_PROGRAM, program);

    struct Case {
        const char* what;
        const char* platform;
        const char* busAddress; // nullptr: none set
    };
    const Case cases[] = {
        {"offscreen, no bus known", "offscreen", nullptr},
        {"X display, no bus known", "xcb", nullptr},
        {"X display, bus address empty", "xcb", ""},
        {"X display, bus found by starting a program", "xcb", "autolaunch:"},
        {"X display, bus reached through a program", "xcb", "unixexec:path=/bin/true"},
    };
    bool withoutX = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (x.display().empty() && std::string(c.platform) == "xcb") {
            withoutX = true;
            continue;
        }
        // Only what the run needs: no runtime directory, so no bus socket
        // is found there, and a search path in which a started program
        // would be looked for.
        std::vector<std::string> environment = {
            "PATH=/usr/local/bin:/usr/bin:/bin",
            "HOME=" + set.path(),
            std::string("QT_QPA_PLATFORM=") + c.platform,
            "DISPLAY=" + x.display(),
            "ORV_EXIT_AFTER_FIRST_PAINT=1",
        };
        // Under the sanitizers their settings go along; the leak check at
        // exit would itself make a process.
        for (const char* name : {"UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* value = std::getenv(name))
                environment.push_back(std::string(name) + "=" + value);
        const char* asan = std::getenv("ASAN_OPTIONS");
        environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                              ":detect_leaks=0");
        if (c.busAddress)
            environment.push_back(std::string("DBUS_SESSION_BUS_ADDRESS=") + c.busAddress);
        const Ending ending =
            runGuarded({program, "--try", "orvamenu.ini"}, environment, set.path());
        ASSERT_NE(ending.status, kNoGuard) << "the guard could not be set up";
        EXPECT_TRUE(ending.exited) << "ended by signal " << ending.status;
        EXPECT_EQ(ending.status, 0);
        EXPECT_EQ(ending.output, "painted\n");
    }
    if (withoutX)
        GTEST_SKIP() << "no Xvfb: the runs on the X platform were left out";
}

} // namespace
