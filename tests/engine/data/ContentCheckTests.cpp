/*
 * Runs Content::LoadAll as a checker, first over the fixture's content and then over small folders
 * that each hold a deliberate fault. ScratchContent writes such a folder and deletes it again,
 * Content::SetRoot points the loader at it, and the returned messages are compared with the
 * expected file, line and text. Both tests also require that checking creates no live objects.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContentTypes.h"
#include "engine/data/Content.h"

using namespace Engine;

namespace {

/// A content folder written from a table of files, removed afterwards.
class ScratchContent {
public:
    // mkdtemp replaces the XXXXXX in place with a unique name, so it needs a writable string and
    // not a literal.
    explicit ScratchContent(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string pattern = (std::filesystem::temp_directory_path() / "content-XXXXXX").string();
        _root = mkdtemp(pattern.data());
        for (auto& [path, text] : files) {
            // An output stream does not create folders, so the parents come first. The stream is a
            // temporary that closes at the end of its statement, which puts the text on disk
            // before anything reads it.
            std::filesystem::create_directories((_root / path).parent_path());
            std::ofstream(_root / path) << text;
        }
    }
    ~ScratchContent() { std::filesystem::remove_all(_root); }
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// Starts from an empty world, so that the live object counts in the tests are those of the check
// alone.
struct ContentCheck : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        ContentFixture::Register();
    }
    void TearDown() override { World::Shutdown(); }
};

}  // namespace

TEST_F(ContentCheck, TheFixtureContentIsClean) {
    Content::SetRoot(ContentFixture::Root());
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the messages.
    EXPECT_EQ(Content::LoadAll(), std::vector<std::string>{});
    EXPECT_TRUE(ContentFixture::journal.empty()) << "checking wakes nothing";
    EXPECT_EQ(World::Get().LiveObjectCount(), 0u) << "and adds nothing to a scene";
}

TEST_F(ContentCheck, EveryFaultNamesFileAndLine) {
    const std::vector<std::pair<std::vector<std::pair<std::string, std::string>>, std::string>> cases = {
        {{{"templates/a.yaml", "name: [1,\n"}}, "templates/a.yaml:2: "},
        {{{"templates/a.yaml", "name: A\ncomponents:\n  Healthy: {}\n"}},
         "templates/a.yaml:3: unknown component type 'Healthy'"},
        {{{"templates/a.yaml", "components:\n  Health:\n    _max: 1\n    _maxx: 2\n"}},
         "templates/a.yaml:4: Health has no field '_maxx'"},
        {{{"templates/a.yaml", "components:\n  Health: {_max: lots}\n"}},
         "templates/a.yaml:2: expected a number"},
        {{{"templates/a.yaml", "name: A\ntemplate: gone\n"}}, "templates/a.yaml:2: no template 'gone'"},
        {{{"templates/a.yaml", "template: b\n"}, {"templates/b.yaml", "template: a\n"}},
         "templates/b.yaml:1: template 'a' is its own base"},
        {{{"templates/a.yaml", "children:\n  - name: B\n    components:\n      Probe: {_peer: B/C}\n"}},
         "templates/a.yaml:4: no object at 'B/C'"},
        {{{"templates/a.yaml", "components:\n  Gun: {_owner: \".:Door\"}\n"}},
         "templates/a.yaml:2: Door is not a Health"},
        {{{"templates/a.yaml", "components:\n  Gun: {_stats: data/none}\n"}},
         "templates/a.yaml:2: no Stats asset 'data/none'"},
        {{{"templates/a.yaml", "components:\n  Button:\n    _onPress: [{target: ../Door, call: Open}]\n"}},
         "templates/a.yaml:3: a reference that leaves its template must name its component"},
        {{{"scenes/S.yaml",
           "objects:\n  - name: D\n    components:\n      Door: {}\n  - components:\n      Button:\n"
           "        _onPress: [{target: D, call: Shut}]\n"}},
         "scenes/S.yaml:7: Door has no operation 'Shut'"},
        {{{"scenes/S.yaml", "objects:\n  - name: A\n    colour: red\n"}},
         "scenes/S.yaml:3: an object has no property 'colour'"},
        {{{"data/x.yaml", "type: Nope\n_speed: 1\n"}}, "data/x.yaml:1: unknown asset type 'Nope'"},
        {{{"data/x.yaml", "type: BossStats\n_squire: data/x\n"}},
         "data/x.yaml:2: asset 'data/x' refers to itself"},
    };
    for (auto& [files, expected] : cases) {
        // Lives for one pass of the loop, so the folder is still there while LoadAll reads it and
        // gone before the next case.
        ScratchContent scratch(files);
        Content::SetRoot(scratch.Root());
        auto errors = Content::LoadAll();
        ASSERT_FALSE(errors.empty()) << "no fault found; expected " << expected;
        // rfind with position 0 matches at the start of the message only. Further messages are
        // allowed, since one fault may cause others.
        bool found = std::any_of(errors.begin(), errors.end(),
                                 [&](const std::string& e) { return e.rfind(expected, 0) == 0; });
        EXPECT_TRUE(found) << "expected " << expected << "\n got " << errors.front();
    }
    EXPECT_EQ(World::Get().LiveObjectCount(), 0u);
}
