/*
 * Gives effect tests a fresh world and an in-memory table of templates in place of real content.
 * SetUp installs Load and Copy as the manager's template loader and cloner, so a reference's key
 * leads to a FakeTemplate, then to a prototype object, and from there to the copies that tests
 * look at. A test fills templates, describes effects with Data and Registry, creates a Manager and
 * steps frames until its set-up is done. The table, the load delay and the copy counter are static
 * because the loader and cloner run without a fixture instance, so SetUp has to reset them for
 * each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/data/Schema.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/LogCapture.h"
#include "foundation/core/PauseManager.h"
#include "foundation/effects/EffectData.h"
#include "foundation/effects/EffectObject.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/effects/ScoreEffectObject.h"

namespace EffectsTesting {

/// Reads fields from a YAML-like map built in code; these tests use no references or assets.
class PlainRead : public Engine::ReadContext {
public:
    Engine::Handle ResolveReference(const Engine::Node&, const std::type_info&) override { return {}; }
    std::shared_ptr<void> LoadAsset(const Engine::Node&, const std::type_info&) override { return nullptr; }
};

// Every value is given as text; the type's field description turns it into the field's own type
// when read, so "0.5" for _killTime ends up as a timer of 0.5.
inline Engine::Node Fields(std::initializer_list<std::pair<const char*, const char*>> fields) {
    Engine::Node node = Engine::Node::Map();
    for (auto& [key, value] : fields) node.Set(key, Engine::Node::Scalar(value));
    return node;
}

/// Templates known by key: which component they carry and its fields.
struct FakeTemplate {
    // Chooses what Load builds: true gives a ScoreEffectObject with a Label child, false a plain
    // EffectObject.
    bool score = false;
    Engine::Node fields = Engine::Node::Map();
    bool broken = false;  ///< Fails to load.
};

/// Loads prototypes a given number of frames after being asked, and copies them through the
/// types' field descriptions, as content does.
struct EffectsTest : ::testing::Test {
    static inline std::map<std::string, FakeTemplate> templates;
    static inline int loadFrames = 1;
    static inline int copies = 0;

    // The key is taken by value because the coroutine outlives the call that started it; a
    // reference to the caller's string could be dangling after the first wait.
    static Engine::Task<Engine::Ref<Engine::Object>> Load(std::string key, Engine::Object* parent) {
        // Each pass gives up one frame, and a count of 0 loads without waiting. The table is
        // looked up after the waits, so it is the entry present at that moment that counts.
        for (int i = 0; i < loadFrames; ++i) co_await Engine::NextFrame();
        auto found = templates.find(key);
        // An unknown key ends like a broken template: an empty Ref, with no object created.
        if (found == templates.end() || found->second.broken) co_return Engine::Ref<Engine::Object>();
        auto& object = Engine::World::Get().CreateObject(key, parent);
        PlainRead read;
        if (found->second.score) {
            auto& c = object.AddComponent<Effects::ScoreEffectObject>();
            Engine::TypeRegistry::Of<Effects::ScoreEffectObject>().Read(&c, found->second.fields, read);
            // LabelOf finds this child by its name, and Copy looks for the same name to decide
            // whether a copy needs one.
            Engine::World::Get().CreateObject("Label", &object).AddComponent<Engine::WorldText>();
        } else {
            auto& c = object.AddComponent<Effects::EffectObject>();
            Engine::TypeRegistry::Of<Effects::EffectObject>().Read(&c, found->second.fields, read);
        }
        co_return Engine::Ref<Engine::Object>(object);
    }

    // Does nothing when the source lacks the component, so Copy can call it for both effect types
    // without asking which one the prototype carries. Only the component is handled here; child
    // objects are not.
    template <class T>
    static void CopyComponent(const Engine::Object& from, Engine::Object& to) {
        if (auto* source = from.GetComponent<T>()) {
            auto& copy = to.AddComponent<T>();
            Engine::CopyContext context;
            Engine::TypeRegistry::Of<T>().Copy(&copy, source, context);
        }
    }

    static Engine::Object* Copy(const Engine::Object& prototype, Engine::Object* parent) {
        ++copies;
        auto& world = Engine::World::Get();
        world.BeginBatch();
        // The name prefix is what All goes by to tell copies from prototypes, so the two must
        // change together.
        auto& object = world.CreateObject("copy of " + prototype.Name(), parent);
        // The prototype's own active flag is applied before the components are added, so they join
        // an object that is already in that state.
        object.SetActive(prototype.ActiveSelf());
        CopyComponent<Effects::EffectObject>(prototype, object);
        CopyComponent<Effects::ScoreEffectObject>(prototype, object);
        if (prototype.Find("Label")) world.CreateObject("Label", &object).AddComponent<Engine::WorldText>();
        world.EndBatch();
        return &object;
    }

    void SetUp() override {
        // Shutting down first drops whatever an earlier world held. A test may also call SetUp
        // itself to start over, as the popup fading test does for each kill time.
        Engine::World::Shutdown();
        Engine::Time::Reset();
        templates.clear();
        loadFrames = 1;
        copies = 0;
        Engine::World::Get().LoadSceneNow("Test");
        Effects::EffectsManager::SetTemplateLoader(
            [](const Addressable::AssetReference& reference, Engine::Object& parent) {
                return Load(reference.Key(), &parent);
            });
        // Setting the cloner every time also undoes a test that put in its own, such as one that
        // throws.
        Effects::EffectsManager::SetCloner(&Copy);
    }
    void TearDown() override { Engine::World::Shutdown(); }

    /// A registry with one category of effect data.
    static std::shared_ptr<ID::IdGroup> Registry(
        int category, const std::vector<std::shared_ptr<Effects::EffectData>>& list) {
        // An empty list is allowed and gives a category without effects, which suits tests that
        // need only the score popup.
        auto group = std::make_shared<ID::IdGroup>();
        ID::IdCategoryList effects{"Effects", category, {}};
        for (auto& data : list) effects._list.push_back(data);
        group->_categories.push_back(std::move(effects));
        return group;
    }
    // The full id used for spawning is the category followed by the id padded to four digits:
    // category 4 with id 1 is spawned as 40001, category 2 with id 5 as 20005.
    static std::shared_ptr<Effects::EffectData> Data(int category, int id, std::string key, int start,
                                                     int max) {
        auto data = std::make_shared<Effects::EffectData>();
        data->SetIDObject(category, id);
        data->_effectTemplate = Addressable::AssetReference(std::move(key));
        data->_startCapacity = start;
        data->_maxCapacity = max;
        return data;
    }

    Effects::EffectsManager& Manager(std::shared_ptr<ID::IdGroup> group, std::string scoreKey = "",
                                     Engine::Object* parent = nullptr) {
        // The group and score reference are set before any frame runs, so they are in place when
        // the manager starts. The returned reference is good only while the manager's object
        // exists.
        auto& object = Engine::World::Get().CreateObject("Effects", parent);
        auto& manager = object.AddComponent<Effects::EffectsManager>();
        manager.SetEffectGroup(std::move(group));
        manager.SetScoreEffect(Addressable::AssetReference(std::move(scoreKey)));
        return manager;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    static void FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // The condition is checked before each frame, so nothing runs if it already holds.
        // Reaching the limit ends the loop without an error, so a condition that never comes true
        // shows up in the caller's own checks and not as a hang.
        for (int i = 0; i < limit && !done(); ++i) Engine::World::Get().Frame();
    }

    /// Every effect object of a kind anywhere in the scene, active or idle.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> out;
        Engine::World::Get().ForEachObject([&](Engine::Object& object) {
            // Prototypes carry the same component as their copies, so the name decides. Searching
            // backwards from position 0 can match only at the start of the name.
            if (auto* c = object.GetComponent<T>(); c && object.Name().rfind("copy of ", 0) == 0)
                out.push_back(c);
        });
        return out;
    }
    template <class T>
    static int ActiveCount() {
        int n = 0;
        for (auto* c : All<T>()) n += c->GetObject().ActiveSelf() ? 1 : 0;
        return n;
    }

    // Expects a popup with a Label child, which Load and Copy both provide; the lookups are not
    // checked for null.
    static Engine::WorldText& LabelOf(Effects::ScoreEffectObject& popup) {
        return *popup.GetObject().Find("Label")->GetComponent<Engine::WorldText>();
    }

    static bool EndsWith(const std::string& text, const std::string& end) {
        // The length check comes first because the sizes are unsigned: subtracting a longer end
        // from a shorter text would wrap round to a huge offset.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    /// The grouped-log lines of the effects group that end with a text.
    int CountLines(const std::string& end) const {
        int n = 0;
        // Matching from the closing tags onwards leaves the opening colour markup free to vary.
        // The text must be the whole rest of the line, so "Missing effect: 4000" does not count a
        // line about 40001.
        for (auto& entry : log.entries)
            n += EndsWith(entry.message, "<b>Effects</b></color>: " + end) ? 1 : 0;
        return n;
    }

    LogCapture log;
};

}  // namespace EffectsTesting
