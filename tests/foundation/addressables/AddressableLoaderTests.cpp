/*
 * Runs the asset loader against a scripted backend and checks what it returns, what it logs and
 * when its tasks finish. The fixture installs lambdas that answer a few fixed keys at once, fail
 * others, and hand out an unfinished operation for one key, which a test then completes by setting
 * its fields. Tasks move on as the world runs frames, so Finish runs frames until a result is
 * there. The last test loads from a temporary content folder instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SourceDir.h"
#include "engine/data/Content.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "foundation/addressables/AddressableLoader.h"
#include "foundation/addressables/SelfCleanup.h"

using namespace Engine;
using namespace Addressable;

namespace {

struct Sword {
    int damage = 7;
};

struct AddressableLoaderTest : ::testing::Test {
    std::vector<std::string> lines;
    int logListener = 0;
    int released = 0;
    std::shared_ptr<AssetOperation> pending;  ///< Handed out for the key "slow".

    void SetUp() override {
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        logListener = Log::AddListener([this](const LogEntry& entry) {
            // Only the asset loader's group; its coloured prefix comes off.
            const std::string prefix = "<b>Addressables</b></color>: ";
            auto at = entry.message.find(prefix);
            if (at != std::string::npos) lines.push_back(entry.message.substr(at + prefix.size()));
        });
        AssetLoading::SetBackend({
            .instantiate = [this](const std::string& key) -> std::shared_ptr<AssetOperation> {
                // The assignment shares one operation between the loader and the test; a second
                // request for this key replaces the one the test can reach.
                if (key == "slow") return pending = std::make_shared<AssetOperation>();
                if (key != "templates/chest") return AssetOperation::Failed("no template " + key);
                auto& chest = World::Get().CreateObject("Chest");
                // A position away from zero tells an instance moved to its parent's origin from
                // one left where the template put it.
                chest.SetPosition({3, 4, 0});
                return AssetOperation::Succeeded(chest);
            },
            .load = [this](const std::string& key, std::type_index type) -> std::shared_ptr<AssetOperation> {
                if (key == "slow") return pending = std::make_shared<AssetOperation>();
                // The type has to match as well as the key, so asking for data/sword as an int
                // ends in the throw below.
                if (key == "data/sword" && type == typeid(Sword))
                    return AssetOperation::Succeeded(std::make_shared<Sword>());
                throw std::runtime_error("unknown key " + key);
            },
            .release = [this](Object&) { ++released; },
        });
    }
    // The world goes first, so anything logged or released while it shuts down still finds the
    // listener and the backend. UseContent then replaces the lambdas that hold this fixture.
    void TearDown() override {
        World::Shutdown();
        Log::RemoveListener(logListener);
        AssetLoading::UseContent();
    }

    // Takes the task over, runs up to ten frames until it is done and moves its result out. A task
    // that is already done costs no frame. EXPECT is used because a failing ASSERT can't leave a
    // function that returns a value.
    template <class T>
    static T Finish(Task<T> task) {
        for (int i = 0; i < 10 && !task.IsDone(); ++i) World::Get().Frame();
        EXPECT_TRUE(task.IsDone());
        return std::move(task).await_resume();
    }
};

TEST_F(AddressableLoaderTest, InstancesGoUnderTheParentAtZero) {
    auto& parent = World::Get().CreateObject("Shelf");
    parent.SetPosition({10, 0, 0});
    std::vector<float> progress;
    auto task = AddressableLoader::LoadSceneObject(AssetReference("templates/chest"), parent, true,
                                                   [&](float p) { progress.push_back(p); });
    // Checked before Finish, which would run frames and hide a delay.
    ASSERT_TRUE(task.IsDone()) << "an instantiation that completes at once costs no frame";
    Ref<Object> chest = Finish(std::move(task));
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->Parent(), &parent);
    EXPECT_EQ(chest->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(progress, std::vector<float>{1});
    EXPECT_EQ(lines, (std::vector<std::string>{"Loading asset: templates/chest valid: True", "Loading 3",
                                               "Loading 4"}));
    ASSERT_TRUE(chest->GetComponent<SelfCleanup>());
    Destroy(*chest);
    // Destruction takes effect during the frame, so the release is counted after it.
    World::Get().Frame();
    EXPECT_EQ(released, 1) << "a self-cleaning instance lets go of its content when destroyed";

    Ref<Object> loose = Finish(
        AddressableLoader::LoadSceneObject(AssetReference("templates/chest"), nullptr, false, nullptr));
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(loose->Position(), glm::vec3(3, 4, 0)) << "without a parent it stays where the template put it";
    EXPECT_FALSE(loose->GetComponent<SelfCleanup>());
    Destroy(*loose);
    World::Get().Frame();
    // Still the 1 from the first instance: without SelfCleanup, destroying the object releases
    // nothing.
    EXPECT_EQ(released, 1);
}

TEST_F(AddressableLoaderTest, FailuresAreLogLinesAndNull) {
    struct Case {
        std::string key;
        bool backend;
        std::vector<std::string> lines;
    } cases[] = {
        {"", true, {"AssetReference is null!"}},
        {"templates/none",
         true,
         {"Loading asset: templates/none valid: True", "Loading 3",
          "Failed to load the asset!!no template templates/none", "Loading 4"}},
        {"templates/chest",
         false,
         {"Failed to find asset!\nno asset loading is set up to instantiate templates/chest"}},
    };
    for (auto& c : cases) {
        // The empty backend stays in place for the cases after it, so the case that needs it has
        // to come last.
        if (!c.backend) AssetLoading::SetBackend({});
        lines.clear();
        int calls = 0;
        Ref<Object> result = Finish(AddressableLoader::LoadSceneObject(AssetReference(c.key), nullptr, true,
                                                                       [&](float) { ++calls; }));
        EXPECT_FALSE(result) << c.key;
        EXPECT_EQ(lines, c.lines) << c.key;
        // Progress is told once an operation exists: templates/none logs four lines and expects 1
        // call, the other two cases log one line and expect 0.
        EXPECT_EQ(calls, c.lines.size() > 1 ? 1 : 0) << c.key;
    }
}

TEST_F(AddressableLoaderTest, ALaterCompletionResumesTheTask) {
    int calls = 0;
    float heard = -1;
    auto task = AddressableLoader::LoadSceneObject(AssetReference("slow"), nullptr, false, [&](float p) {
        ++calls;
        heard = p;
    });
    World::Get().Frame();
    World::Get().Frame();
    EXPECT_FALSE(task.IsDone());
    pending->percentComplete = 1;
    pending->instance = World::Get().CreateObject("Late");
    pending->status = OperationStatus::Succeeded;
    Ref<Object> late = Finish(std::move(task));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->Name(), "Late");
    EXPECT_EQ(calls, 1) << "progress is told once, at the start";
    // 0 is what the operation held when the load began; the later change to 1 is not reported.
    EXPECT_EQ(heard, 0);
}

TEST_F(AddressableLoaderTest, AssetsLoadByTypeAndFailToNull) {
    int calls = 0;
    auto sword = AddressableLoader::LoadAsset<Sword>(AssetReference("data/sword"), [&](float) { ++calls; });
    ASSERT_TRUE(sword.IsDone()) << "a load that completes at once costs no frame";
    auto loaded = Finish(std::move(sword));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->damage, 7);
    EXPECT_EQ(calls, 1);
    // The backend throws for both of these, for an unknown key and then for a type other than
    // Sword; the loader turns the exception into a null result.
    EXPECT_FALSE(Finish(AddressableLoader::LoadAsset<Sword>(AssetReference("data/shield"), nullptr)));
    EXPECT_FALSE(Finish(AddressableLoader::LoadAsset<int>(AssetReference("data/sword"), nullptr)))
        << "wrong type";

    auto slow = AddressableLoader::LoadAsset<Sword>(AssetReference("slow"), nullptr);
    World::Get().Frame();
    EXPECT_FALSE(slow.IsDone());
    pending->status = OperationStatus::Failed;
    EXPECT_FALSE(Finish(std::move(slow))) << "a failed load ends the wait with nothing";
}

TEST_F(AddressableLoaderTest, SetIconShowsTheSpriteOnceItIsIn) {
    auto& icon = World::Get().CreateObject("Spinner");
    icon.SetActive(false);
    auto& image = World::Get().CreateObject("Face").AddComponent<Image>();
    AddressableLoader::SetIcon(icon, image, AssetReference("slow"));
    EXPECT_TRUE(icon.ActiveSelf());
    EXPECT_EQ(image.GetColor(), (Color{0, 0, 0, 0}));
    World::Get().Frame();
    EXPECT_TRUE(icon.ActiveSelf()) << "still loading";
    auto sprite = std::make_shared<Sprite>();
    pending->asset = sprite;
    pending->status = OperationStatus::Succeeded;
    // One frame is enough for the waiting load to notice the status and show the sprite.
    World::Get().Frame();
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(image.GetSprite(), sprite);
    EXPECT_EQ(image.GetColor(), (Color{1, 1, 1, 1}));
}

TEST_F(AddressableLoaderTest, TheContentFolderServesByDefault) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    auto root = std::filesystem::temp_directory_path() / ("loader-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "templates/props");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. The key props/crate leads to templates/props/crate.yaml, and a position of two
    // numbers leaves z at 0.
    std::ofstream(root / "templates/props/crate.yaml") << "name: Crate\nposition: [5, 6]\n";
    Content::SetRoot(root);
    AssetLoading::UseContent();
    Ref<Object> crate =
        Finish(AddressableLoader::LoadSceneObject(AssetReference("props/crate"), nullptr, true, nullptr));
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->Name(), "Crate");
    EXPECT_EQ(crate->Position(), glm::vec3(5, 6, 0));
    lines.clear();
    EXPECT_FALSE(
        Finish(AddressableLoader::LoadSceneObject(AssetReference("props/barrel"), nullptr, true, nullptr)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].rfind("Failed to load the asset!!", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("props/barrel"), std::string::npos) << "the content error names the key";
    Content::SetRoot(MORVANTHEL_SOURCE_DIR "/content");
    std::filesystem::remove_all(root);
}

}  // namespace
