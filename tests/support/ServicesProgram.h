#pragma once
// The local services program on a free loopback port, with a private data directory. A test
// program that defines SERVICES_PROGRAM and SERVICES_CONTENT can start it from a data directory
// alone.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ServicesTest {

/// One run of the services program on a free loopback port, stopped when this goes away.
class ServicesProcess {
public:
    /// Starts `program` with its data in `dataDir` and its content from `content` (empty: the
    /// program's own default); throws when it reports no port.
    ServicesProcess(const std::string& program, const std::filesystem::path& dataDir,
                    const std::string& content, std::vector<std::string> extraArgs = {}) {
        std::vector<std::string> args = {program, "--port", "0", "--print-port", "--data", dataDir.string()};
        if (!content.empty()) args.insert(args.end(), {"--content", content});
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        // Made before the fork: the child of a program with threads must not allocate.
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe for the services program");
        _pid = fork();
        if (_pid < 0) {
            close(out[0]);
            close(out[1]);
            throw std::runtime_error("no process for the services program");
        }
        if (_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive a program that crashed
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        _port = std::atoi(line.c_str());
        if (_port <= 0) {
            Stop();
            throw std::runtime_error("the services program did not report a port");
        }
    }
#ifdef SERVICES_PROGRAM
    explicit ServicesProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs = {})
        : ServicesProcess(SERVICES_PROGRAM, dataDir, SERVICES_CONTENT, std::move(extraArgs)) {}
#endif
    ~ServicesProcess() { Stop(); }
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;

    int port() const { return _port; }
    /// Stops the program and waits for it; true when it ended cleanly.
    bool Stop() {
        if (_pid <= 0) return false;
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int _pid = -1;
    int _port = 0;
};

/// A fresh, private data directory that is removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "services-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace ServicesTest
