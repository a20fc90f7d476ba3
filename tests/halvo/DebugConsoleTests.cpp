// The debug tool: the command console's matching, its number argument, and the bounded capture.
#include "ShellFixture.h"
#include "halvo/debugtool/ConsoleController.h"
#include "halvo/debugtool/Debugger.h"

using namespace ShellTesting;
using DebugTool::ConsoleCommandWith;

namespace {

// Starts the debug tool in an empty scene and adds a command of its own, whose arguments are
// collected in given so that a test can see which lines ran it.
struct DebugConsoleTest : ShellFixture {
    DebugTool::Debugger* debugger = nullptr;
    DebugTool::ConsoleController* console = nullptr;
    DebugTool::Analyzer* analyzer = nullptr;
    std::vector<int> given;

    void SetUp() override {
        ShellFixture::SetUp();
        Engine::World::Get().LoadSceneNow("Test");
        Engine::Object& tool = Engine::Content::Instantiate("halvo/debug_tool");
        // Lets the tool start up before its components are looked up.
        Frames(1);
        debugger = tool.GetComponent<DebugTool::Debugger>();
        console = tool.GetComponent<DebugTool::ConsoleController>();
        analyzer = tool.GetComponent<DebugTool::Analyzer>();
        // A fatal failure in SetUp keeps the test body from running, so tests use these pointers
        // unchecked.
        ASSERT_TRUE(debugger && console && analyzer);
        console->_commandList.push_back(std::make_shared<ConsoleCommandWith<int>>(
            "give", "Gives coins", "give <amount>", [this](int amount) { given.push_back(amount); }));
    }
    // Takes the path of a typed line: fill the input field, then press return.
    void Submit(const std::string& line) {
        console->SetInputText(line);
        console->OnReturn();
    }
};

}  // namespace

TEST_F(DebugConsoleTest, LinesRunEveryCommandTheyContainAndANumberOnlyWhenThereIsOne) {
    Submit("help");
    EXPECT_FALSE(console->ShowHelp());  // Hidden: a line runs nothing.
    console->OnToggleDebug();
    // help and fps toggle, so "help fps" turns both off again. Commands match anywhere in the
    // line: "giveaway 3" runs give with 3. Without a number, "give" and "give x" match but run
    // nothing, and help stays off. An empty line or one matching no command brings help up.
    struct Case {
        const char* line;
        bool help, fps;
        std::vector<int> given;
    };
    // Each row's effect adds to the rows before it.
    for (const Case& c :
         {Case{"", true, false, {}}, Case{"fps", true, true, {}}, Case{"help fps", false, false, {}},
          Case{"give", false, false, {}}, Case{"give x", false, false, {}},
          Case{"give 12", false, false, {12}}, Case{"giveaway 3", false, false, {12, 3}},
          Case{"nothing here", true, false, {12, 3}}}) {
        Submit(c.line);
        EXPECT_EQ(console->ShowHelp(), c.help) << c.line;
        EXPECT_EQ(analyzer->ShowAnalyzer(), c.fps) << c.line;
        EXPECT_EQ(given, c.given) << c.line;
        // The input is emptied after every line, whether or not a command ran.
        EXPECT_EQ(console->InputText(), "") << c.line;
    }
    EXPECT_TRUE(Logged("This is input: <nothing here>"));
    // Only the first line, sent while the console was hidden, was exactly "help", so input is
    // logged even when it runs nothing.
    EXPECT_TRUE(Logged("This is input: <help>"));
}

TEST_F(DebugConsoleTest, TheCaptureSortsLinesAndRestartsPastItsBound) {
    Engine::Log::Warning("careful");
    Engine::Log::Error("broken");
    EXPECT_NE(debugger->WarningText().find("careful\n"), std::string::npos);
    EXPECT_NE(debugger->ErrorText().find("broken\n"), std::string::npos);
    EXPECT_EQ(debugger->LogText().find("careful"), std::string::npos);
    std::string line(1000, 'x');
    // With its newline each line takes 1001 characters, 40040 in all, which ends just past the
    // bound. The text may overshoot by its last line; the following line is the one that restarts
    // it, so the count of 40 matters.
    for (int i = 0; i < 40; ++i) Engine::Log::Info(line);
    EXPECT_GT(debugger->LogText().size(), DebugTool::Debugger::MaxTextLength);
    Engine::Log::Info("fresh");
    EXPECT_EQ(debugger->LogText(), "fresh\n");
    debugger->OnClearDebugLogs();
    EXPECT_TRUE(debugger->ErrorText().empty() && debugger->WarningText().empty());
}

TEST_F(DebugConsoleTest, ASecondToolKeepsTheFirstCaptureAndAddsItsFpsToTheFirstConsole) {
    Engine::Object& second = Engine::Content::Instantiate("halvo/debug_tool");
    // Gives the second tool time to start and to drop its own Debugger. Its object and Analyzer
    // remain.
    Frames(2);
    EXPECT_EQ(DebugTool::Debugger::_instance.Get(), debugger);
    EXPECT_EQ(second.GetComponent<DebugTool::Debugger>(), nullptr);
    auto* otherAnalyzer = second.GetComponent<DebugTool::Analyzer>();
    ASSERT_NE(otherAnalyzer, nullptr);
    // The console has to be shown first, since a hidden one runs no commands.
    console->OnToggleDebug();
    Submit("fps");
    EXPECT_TRUE(analyzer->ShowAnalyzer());
    EXPECT_TRUE(otherAnalyzer->ShowAnalyzer());
}
