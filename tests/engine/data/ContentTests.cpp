/*
 * Exercises templates, scenes and data assets from the fixture's content folder, from loading by
 * key to live objects. Components of the fixture write a line to the shared journal when they
 * wake, and the tests read it to check both the order of waking and whether references were filled
 * by then. Other tests cover cloning, failed instantiation and the asset cache, where an asset
 * lives on while someone holds it. The fixture resets the world, the content root and the journal
 * before each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContentTypes.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"

using namespace Engine;
using namespace ContentFixture;

namespace {

// The journal outlives a test, so it is cleared last, once the world and its scene are in place.
struct ContentTest : ::testing::Test {
    void SetUp() override {
        World::Shutdown();
        Register();
        Content::SetRoot(ContentFixture::Root());
        World::Get().LoadSceneNow("Test");
        journal.clear();
    }
    void TearDown() override { World::Shutdown(); }
};

// Names in child order, so that a comparison checks the order as well as the set.
std::vector<std::string> ChildNames(const Object& object) {
    std::vector<std::string> names;
    for (size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.Child(i).Name());
    return names;
}

}  // namespace

// The soldier builds on a base template and nests the gun's template as a child. The checks tell
// apart what is overridden at each level and what is kept: _max is replaced while _regen in the
// same component stays.
TEST_F(ContentTest, TemplatesNestAndTakeOverrides) {
    Object& soldier = Content::Instantiate("units/soldier", nullptr, glm::vec3(1, 2, 0));
    EXPECT_EQ(soldier.Name(), "Soldier");
    EXPECT_EQ(soldier.Tag(), "unit") << "kept from the base";
    EXPECT_EQ(soldier.Position(), glm::vec3(1, 2, 0));
    auto* health = soldier.GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->_max, 30) << "overridden";
    EXPECT_EQ(health->_regen, 0.5f) << "the base's other field stays";
    EXPECT_EQ(ChildNames(soldier), (std::vector<std::string>{"Body", "Gun"})) << "children matched by name";
    EXPECT_EQ(soldier.Find("Body")->Layer(), 3);
    Object& gun = *soldier.Find("Gun");
    EXPECT_EQ(gun.LocalPosition(), glm::vec3(0.25f, 0, 0)) << "the child's own template overridden";
    EXPECT_EQ(soldier.Find("Gun/Muzzle")->LocalPosition(), glm::vec3(0.5f, 0, 0));
    ASSERT_TRUE(gun.GetComponent<Gun>()->_stats);
    EXPECT_EQ(gun.GetComponent<Gun>()->_stats->_speed, 2.5f);
}

// The journal proves both halves. Soldier comes before its children, and its line already names
// Body, which has not woken yet, so the references were filled before the first awake.
TEST_F(ContentTest, ObjectsWakeParentsFirstAfterEveryReferenceIsFilled) {
    Content::Instantiate("units/soldier");
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Soldier->Body", "awake Body->Soldier",
                                                 "awake Gun muzzle=Muzzle owner=Soldier"}));
    // Under a parent, a path that leaves the template continues from that parent.
    journal.clear();
    // The gun's owner path goes up one level. Inside the soldier it finds the soldier's Health,
    // here that of Holder.
    Object& holder = World::Get().CreateObject("Holder");
    holder.AddComponent<Health>();
    Content::Instantiate("parts/gun", &holder);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Gun muzzle=Muzzle owner=Holder"}));
}

TEST_F(ContentTest, AReferencePicksTheComponentOfItsOwnType) {
    // The reference leads to the turret object itself; the type of the field then decides which of
    // its components is meant.
    Object& turret = Content::Instantiate("parts/turret");
    EXPECT_EQ(turret.GetComponent<Turret>()->_aim.Get(), turret.GetComponent<Shield>())
        << "a base that is not described still tells its components apart";
}

TEST_F(ContentTest, AFailedInstantiateWakesNothingAndLeavesNothing) {
    // Alone at the scene's root, the gun's "..:Health" names nothing.
    try {
        // Caught by hand, because the start of the message, with file and line, is checked too.
        // FAIL returns from the test if nothing is thrown.
        Content::Instantiate("parts/gun");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("templates/parts/gun.yaml:3: ", 0), 0u) << e.what();
    }
    // A frame is run before looking, so that a late awake would show in the journal and removals
    // put off to the frame are done.
    World::Get().Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(World::Get().ActiveScene()->RootCount(), 0u);
}

// The original is changed after it is built, so that a copy of the live object can be told from a
// new instance of the template. References inside the original must point to their counterparts in
// the copy, while the camera and the stats asset stay shared.
TEST_F(ContentTest, CloneCopiesFieldsAndRemapsReferencesInsideTheCopy) {
    Object& camera = World::Get().CreateObject("Camera");
    Object& original = Content::Instantiate("units/soldier", nullptr, glm::vec3(4, 0, 0));
    original.GetComponent<Health>()->_max = 99;
    original.GetComponent<Probe>()->_peer = &camera;
    original.Find("Body")->SetActive(false);
    // Drops the three lines that building the original wrote; what follows comes from the copy.
    journal.clear();

    Object& copy = Content::Clone(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.Position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(copy.GetComponent<Health>()->_max, 99) << "live values, not the template's";
    EXPECT_EQ(copy.GetComponent<Probe>()->_peer.Get(), &camera) << "a reference outside stays";
    Object& body = *copy.Find("Body");
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_EQ(body.GetComponent<Probe>()->_peer.Get(), &copy);
    auto* gun = copy.Find("Gun")->GetComponent<Gun>();
    EXPECT_EQ(gun->_muzzle.Get(), copy.Find("Gun/Muzzle"));
    EXPECT_EQ(gun->_owner.Get(), copy.GetComponent<Health>());
    EXPECT_EQ(gun->_stats, original.Find("Gun")->GetComponent<Gun>()->_stats) << "assets are shared";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake Soldier->Camera", "awake Gun muzzle=Muzzle owner=Soldier"}))
        << "the copy wakes once its fields are copied; the inactive child waits";
}

TEST_F(ContentTest, ScenesLoadFromContentWithWiredActions) {
    // Starts again without the fixture's scene, this time with scenes coming from content.
    // LoadScene is followed by a frame before the scene is looked up.
    World::Shutdown();
    Register();
    Content::InstallSceneLoader();
    World::Get().LoadScene("Scenes/Hall");
    World::Get().Frame();
    Scene* hall = World::Get().FindScene("Scenes/Hall");
    ASSERT_NE(hall, nullptr);
    Object& guard = *hall->Find("Guard");
    EXPECT_EQ(guard.Position(), glm::vec3(2, 3, 0));
    EXPECT_EQ(guard.Find("Gun")->GetComponent<Gun>()->_damage, 9) << "a scene overrides a nested template";
    // Door wakes first, yet its line already names the gun's Muzzle, which belongs to the Guard
    // instance further down. All objects of the scene must therefore exist before the first one
    // wakes.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake Door->Muzzle", "awake Guard->Door",
                                                 "awake Body->Guard", "awake Gun muzzle=Muzzle owner=Guard"}))
        << "a scene path reaches into a later instance; an override written in the scene starts from the "
           "scene";

    auto& door = *hall->Find("Door")->GetComponent<Door>();
    auto& button = *hall->Find("Panel")->GetComponent<Button>();
    button._onPress.Raise();
    EXPECT_TRUE(door.opened);
    // Two actions are wired to this event. One passes on the raised 5, the other its fixed 7, and
    // they run in the order in which they are wired.
    button._onValue.Raise(5);
    EXPECT_EQ(door.codes, (std::vector<int>{5, 7})) << "the event's own argument, then the constant";

    // A scene that is not there is logged, and the frame loop goes on.
    std::vector<std::string> lines;
    // The listener writes to a local vector, so it has to be removed before the test ends.
    int listener = Log::AddListener([&](const LogEntry& entry) { lines.push_back(entry.message); });
    World::Get().LoadScene("Nowhere");
    World::Get().Frame();
    Log::RemoveListener(listener);
    // The missing scene still counts as loaded, under its name and without content.
    EXPECT_TRUE(World::Get().IsSceneLoaded("Nowhere"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "no scene 'Nowhere'");
}

// The knight is a BossStats. Asked for first as its base and then as itself, it must be one and
// the same object from the cache. The squire loads as Stats but is refused as BossStats, with the
// same exception as an unknown key.
TEST_F(ContentTest, DataAssetsLoadOnceByKeyAndAsTheirBase) {
    auto knight = Assets::Load<Stats>("data/stats/knight");
    ASSERT_TRUE(knight);
    auto boss = Assets::Load<BossStats>("data/stats/knight");
    EXPECT_EQ(static_cast<Stats*>(boss.get()), knight.get());
    EXPECT_EQ(boss->_title, "Sir");
    EXPECT_EQ(boss->_speed, 1.5f);
    EXPECT_EQ(boss->_squire, Assets::Load<Stats>("data/stats/squire"));
    EXPECT_EQ(Assets::KeyOf(knight.get()), "data/stats/knight");
    ASSERT_TRUE(boss->_guard);
    EXPECT_EQ(boss->_guard, Content::LoadTemplate("units/soldier")) << "templates are assets too";
    EXPECT_THROW(Assets::Load<BossStats>("data/stats/squire"), MissingAsset);
    EXPECT_THROW(Assets::Load<Stats>("data/stats/nobody"), MissingAsset);

    auto squire = Assets::Load<Stats>("data/stats/squire");
    // Knight and squire. The template loaded above is not part of this count, and the two failed
    // loads left nothing behind.
    EXPECT_EQ(Assets::CachedCount(), 2u);
    EXPECT_EQ(Assets::ReleaseUnused(), 0u) << "both are held";
    // Both handles share the knight, so it is unused only when both are gone. The squire survives
    // the release because the local handle still holds it.
    boss.reset();
    knight.reset();
    EXPECT_EQ(Assets::ReleaseUnused(), 1u);
    EXPECT_EQ(Assets::CachedCount(), 1u);
    EXPECT_EQ(Assets::Load<Stats>("data/stats/squire"), squire) << "a held asset stays cached";
    squire.reset();
    EXPECT_EQ(Assets::ReleaseUnused(), 1u);
}

TEST_F(ContentTest, PluggedLoadersAreAskedOncePerKey) {
    struct Texture {
        std::string key;
    };
    // Calls add up to three: the logo, the missing key, and the logo again after its release. The
    // second request for the logo is served from the cache.
    int calls = 0;
    Assets::RegisterLoader(typeid(Texture), [&](const std::string& key) -> std::shared_ptr<void> {
        ++calls;
        // A loader reports a missing asset by returning null, which Load turns into MissingAsset.
        return key == "art/missing" ? nullptr : std::make_shared<Texture>(Texture{key});
    });
    auto first = Assets::Load<Texture>("art/ui/logo");
    EXPECT_EQ(first->key, "art/ui/logo");
    EXPECT_EQ(Assets::Load<Texture>("art/ui/logo"), first);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(Assets::Load<Texture>("art/missing"), MissingAsset);
    first.reset();
    EXPECT_EQ(Assets::ReleaseUnused(), 1u);
    Assets::Load<Texture>("art/ui/logo");
    EXPECT_EQ(calls, 3) << "released, so loaded again";
}

// The first instance must leave no trace in later ones: peers, muzzle and owner are compared with
// the objects of the same soldier, so a pointer kept from an earlier one fails.
TEST_F(ContentTest, LaterInstancesAreBuiltAsTheFirstWithReferencesIntoThemselves) {
    std::vector<Object*> soldiers;
    for (int i = 0; i < 3; ++i)
        soldiers.push_back(&Content::Instantiate("units/soldier", nullptr, glm::vec3(i, 0, 0)));
    std::vector<std::string> once = {"awake Soldier->Body", "awake Body->Soldier",
                                     "awake Gun muzzle=Muzzle owner=Soldier"};
    EXPECT_EQ(journal.size(), 3 * once.size());
    for (size_t i = 0; i < journal.size(); ++i) EXPECT_EQ(journal[i], once[i % once.size()]);
    for (Object* soldier : soldiers) {
        EXPECT_EQ(soldier->Tag(), "unit");
        EXPECT_EQ(soldier->GetComponent<Health>()->_max, 30);
        EXPECT_EQ(ChildNames(*soldier), (std::vector<std::string>{"Body", "Gun"}));
        Object& body = *soldier->Find("Body");
        EXPECT_EQ(body.Layer(), 3);
        EXPECT_EQ(soldier->GetComponent<Probe>()->_peer.Get(), &body);
        EXPECT_EQ(body.GetComponent<Probe>()->_peer.Get(), soldier);
        Object& gun = *soldier->Find("Gun");
        EXPECT_EQ(gun.LocalPosition(), glm::vec3(0.25f, 0, 0));
        EXPECT_EQ(gun.GetComponent<Gun>()->_muzzle.Get(), soldier->Find("Gun/Muzzle"));
        EXPECT_EQ(gun.GetComponent<Gun>()->_owner.Get(), soldier->GetComponent<Health>());
        EXPECT_EQ(gun.GetComponent<Gun>()->_stats, Assets::Load<Stats>("data/stats/squire"));
    }

    // An asset that the cache forgot is asked for again, not kept from the first instance.
    auto before = soldiers[0]->Find("Gun")->GetComponent<Gun>()->_stats;
    Assets::Clear();
    Object& later = Content::Instantiate("units/soldier");
    auto after = later.Find("Gun")->GetComponent<Gun>()->_stats;
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Assets::Load<Stats>("data/stats/squire"));
}

// The first gun finds its owner outside itself, in Holder. The second has no parent, so it must
// fail and not take over the Health found for the first.
TEST_F(ContentTest, APathThatLeftTheFirstInstanceIsLookedUpAgain) {
    Object& holder = World::Get().CreateObject("Holder");
    auto& health = holder.AddComponent<Health>();
    Object& held = Content::Instantiate("parts/gun", &holder);
    EXPECT_EQ(held.GetComponent<Gun>()->_owner.Get(), &health);
    World::Get().Frame();
    journal.clear();
    // Holder is already a root here, so the count is compared with itself before and after, not
    // with zero.
    size_t roots = World::Get().ActiveScene()->RootCount();
    EXPECT_THROW(Content::Instantiate("parts/gun"), ContentError) << "alone, \"..:Health\" names nothing";
    World::Get().Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(World::Get().ActiveScene()->RootCount(), roots);
}
