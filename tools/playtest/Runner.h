#pragma once
#include <string>
#include <vector>

#include "Script.h"

namespace Playtest {

/// Plays a script against the real program: boots it, feeds input, checks expectations.
class Runner {
public:
    explicit Runner(std::string scriptPath);
    /// Runs every step; returns 0 on success, 1 naming the failing line otherwise.
    int Run(const std::vector<Step>& steps);

private:
    void Execute(const Step& step);
    void Boot();
    void Frames(int count);
    /// Steps frames until the condition holds or `limit` frames pass.
    bool WaitFor(int limit, const std::function<bool()>& condition);
    void Fail(const Step& step, const std::string& why);
    /// Escapes and leaves until the hub shows; false if it does not within the tries.
    bool GoHome(int tries);

    std::string _scriptPath;
    std::string _outDir;
    std::string _program = "morvanthel";
    uint64_t _seed = 1;
    int _width = 1280, _height = 720;
    bool _booted = false;
    int _exceptions = 0;
    std::string _firstException;
};

}  // namespace Playtest
