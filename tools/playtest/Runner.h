#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ChatRoom.h"
#include "FixtureServer.h"
#include "Script.h"
#include "SoundRecorder.h"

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
    /// Escapes, leaves and continues until the hub shows; false if it does not within the tries.
    bool GoHome(int tries);
    /// One logic frame, timed; the chat's viewers are read after it.
    void StepFrame();
    void Chat(const Step& step);
    void Sound(const Step& step);
    /// Enemies of one record close in on the run's avatar from all sides.
    void SpawnHorde(int count, const std::string& key);
    /// Steps frames, letting the network wake them, until the condition holds or `seconds` of
    /// real time pass: the chat server is a process of its own, whose lines take real time.
    bool WaitForChat(const std::function<bool()>& condition, double seconds);

    std::string _scriptPath;
    std::string _outDir;
    std::string _program = "morvanthel";
    uint64_t _seed = 1;
    int _width = 1280, _height = 720;
    bool _booted = false;
    int _exceptions = 0;
    std::unique_ptr<FixtureServer> _fixtures;
    std::string _firstException;
    ChatRoom _chat;
    double _longestFrameMs = 0;  ///< Since the last chat step that measures it.
    bool _recordSound = false;   ///< The program hears through a loopback device that is kept.
    SoundRecorder _sound;
};

}  // namespace Playtest
