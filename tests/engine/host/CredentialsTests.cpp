/*
 * Checks secret storage both without a session bus and against a real keyring. For the second, the
 * test starts a private bus and keyring and runs its own binary again inside them. An environment
 * variable tells the child to make the checks, and the parent judges them by the exit code alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/host/Credentials.h"

using Engine::Credentials;

namespace {

// Only the variable's presence counts. It also keeps the child from starting a further child.
constexpr const char* ChildFlag = "MORVANTHEL_KEYRING_CHILD";
/// The child's exit code when no keyring could be started: the test is skipped, not failed.
constexpr int NoKeyring = 77;

TEST(CredentialsTest, WithoutASessionBusNothingIsKept) {
    if (getenv(ChildFlag)) GTEST_SKIP();
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The bus can also be found through a socket in the runtime directory, so clearing the address
    // alone would not be enough.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_FALSE(Credentials::Store("probe", "s3cret"));
    EXPECT_EQ(Credentials::Lookup("probe"), std::nullopt);
    // Clearing counts as a success even with no bus, unlike storing.
    EXPECT_TRUE(Credentials::Clear("probe"));
}

TEST(CredentialsTest, KeyringKeepsReplacesAndForgetsASecret) {
    if (getenv(ChildFlag)) {
        ASSERT_TRUE(Credentials::Store("probe", "s3cret"));
        EXPECT_EQ(Credentials::Lookup("probe"), "s3cret");
        EXPECT_EQ(Credentials::Lookup("other"), std::nullopt);
        // Storing under a name already in use replaces the old secret.
        ASSERT_TRUE(Credentials::Store("probe", "n3w one"));
        EXPECT_EQ(Credentials::Lookup("probe"), "n3w one");
        EXPECT_TRUE(Credentials::Clear("probe"));
        EXPECT_EQ(Credentials::Lookup("probe"), std::nullopt);
        return;
    }
    for (const char* tool : {"/usr/bin/dbus-run-session", "/usr/bin/gnome-keyring-daemon", "/usr/bin/gdbus"})
        if (access(tool, X_OK) != 0) GTEST_SKIP() << tool << " is not installed";
    // The process id keeps runs at the same time from sharing a directory.
    auto home = std::filesystem::temp_directory_path() / ("keyring-" + std::to_string(getpid()));
    std::filesystem::create_directories(home / "run");
    // A runtime directory is expected to be open to its owner only.
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    // The full path is needed because the command changes to the root directory before it starts
    // the binary.
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    // A private bus with a keyring unlocked by a throwaway password; the test itself runs again inside.
    std::string command =
        "cd / && HOME='" + home.string() + "' XDG_RUNTIME_DIR='" + (home / "run").string() +
        "' dbus-run-session -- sh -c '"
        "echo throwaway | gnome-keyring-daemon --foreground --unlock --components=secrets "
        ">/dev/null 2>&1 & daemon=$!; "
        "gdbus wait --session --timeout 10 org.freedesktop.secrets || { kill $daemon; exit " +
        std::to_string(NoKeyring) + "; }; " + ChildFlag + "=1 \"" + self +
        "\" --gtest_filter=CredentialsTest.KeyringKeepsReplacesAndForgetsASecret; "
        "code=$?; kill $daemon; exit $code' >/dev/null 2>&1";
    // The shell waits up to ten seconds for the secrets service to appear on the bus and exits
    // with 77 if it does not; only then does it run the child.
    int status = std::system(command.c_str());
    // Removed before the code is examined, so the skip path cleans up too.
    std::filesystem::remove_all(home);
    // system returns a wait status, not an exit code. A shell ended by a signal becomes -1, which
    // counts as a failure and not as a skip.
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == NoKeyring) GTEST_SKIP() << "no keyring could be started here";
    EXPECT_EQ(code, 0) << "the keyring checks failed in the child";
}

}  // namespace
