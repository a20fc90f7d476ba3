/*
 * Checks that YAML nodes keep key order, quoting and source position, and that faults are thrown
 * as ContentError with file and line in front.
 */
#include <gtest/gtest.h>

#include "engine/data/Yaml.h"

using namespace Engine;

TEST(Yaml, NodesKeepFileLineOrderAndQuoting) {
    Node root = Yaml::Parse("b: 1\na:\n  - \"2\"\n  - three\n  - ~\nc: {x: 1}\n", "scenes/Demo.yaml");
    ASSERT_TRUE(root.IsMap());
    EXPECT_EQ(root.KeyAt(0), "b") << "keys keep the file's order";
    EXPECT_EQ(root.KeyAt(1), "a");
    const Node& list = *root.Find("a");
    EXPECT_EQ(list.Where(), "scenes/Demo.yaml:3");
    EXPECT_TRUE(list[0].Quoted());
    EXPECT_FALSE(list[1].Quoted());
    EXPECT_EQ(list[1].Where(), "scenes/Demo.yaml:4");
    EXPECT_TRUE(list[2].IsNull());
    EXPECT_EQ(root.Find("c")->Find("x")->Where(), "scenes/Demo.yaml:6");
}

TEST(Yaml, FaultsNameFileAndLine) {
    // The brackets balance, so excess depth is the only fault.
    std::string deep = "v: ";
    for (int i = 0; i < Yaml::MaxDepth + 5; ++i) deep += "[";
    for (int i = 0; i < Yaml::MaxDepth + 5; ++i) deep += "]";
    const std::pair<std::string, std::string> cases[] = {
        {"a: 1\nb: [1, 2\n", "t.yaml:3"},
        {"a: 1\nb: 2\na: 3\n", "t.yaml:3: duplicate key 'a'"},
        {"a: 1\n  b: 2\n", "t.yaml:2"},
        {deep, "t.yaml:1"},
    };
    for (auto& [text, expected] : cases) {
        try {
            Yaml::Parse(text, "t.yaml");
            ADD_FAILURE() << "no error for: " << text;
        } catch (const ContentError& e) {
            // Searching from position 0 matches only a prefix, so a case may leave out the
            // parser's wording.
            EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        }
    }
}
