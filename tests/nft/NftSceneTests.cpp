// The NFT scene object and its behaviours in a small 3D scene built from the game's own templates.
#include <gtest/gtest.h>

#include "NftFixture.h"

#include <glm/gtc/quaternion.hpp>

#include "account/AccountTypes.h"
#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/data/Yaml.h"
#include "engine/host/Log.h"
#include "engine/host/Settings.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "foundation/FoundationTypes.h"
#include "nft/NftTypes.h"
#include "nft/scene/NFTObject.h"
#include "nft/scene/NftActionAsset.h"

using namespace NFT;

namespace {

/// Reads fields from YAML where no scene object or asset may be named.
struct PlainContext : Engine::ReadContext {
    Engine::Handle ResolveReference(const Engine::Node& node, const std::type_info&) override {
        // Throwing makes a stray reference in a test's YAML fail at its node instead of leaving an
        // empty field.
        throw Engine::ContentError(node, "no reference here");
    }
    std::shared_ptr<void> LoadAsset(const Engine::Node& node, const std::type_info&) override {
        throw Engine::ContentError(node, "no asset here");
    }
};

/// Reads an action asset of its own class from YAML, as loading does.
template <class T>
std::shared_ptr<NftActionAsset> Read(const std::string& yaml) {
    auto asset = std::make_shared<T>();
    PlainContext context;
    // The registry entry is that of T, so fields that T adds are read too, although the result is
    // handed back as the base class.
    Engine::TypeRegistry::Of<T>().Read(asset.get(), Engine::Yaml::Parse(yaml, "test.yaml"), context);
    return asset;
}

/// Sets a described field that content would set (references, templates) on a live component.
template <class C, class V>
void SetField(C& component, const std::string& name, V value) {
    // Looks the field up by its described name, so private fields can be set without a setter.
    const Engine::FieldInfo* field = Engine::TypeRegistry::Of<C>().FindField(name);
    // A failed ASSERT leaves only this helper; the calling test runs on with the field unset.
    ASSERT_NE(field, nullptr) << name;
    // The cast below works on a raw address, so V must be exactly the field's type. A caller
    // therefore wraps its value in the declared Ref type, even where a more derived one would seem
    // to fit.
    ASSERT_EQ(*field->type->id, typeid(V)) << name;
    *static_cast<V*>(field->Address(&component)) = std::move(value);
}

// Makes one asset record per mint number, in the given order. The order matters because the mint
// effect looks at the first record; an empty list gives a template without records.
NftTemplateObject Template(NFTType type, const std::vector<int>& mints = {1}) {
    NftTemplateObject t;
    t.Title = "Relic";
    t.MediaType = type;
    t.IpfsHashes = std::vector<std::string>{"QmRelic"};
    for (int mint : mints) t.assets.emplace_back("1", "owner.wam", mint, 10, 10);
    return t;
}

}  // namespace

// Runs the scene object without a server, so no picture arrives here; NftSceneDownloadTest covers
// downloads. Each test starts in a new world, which owns the objects that Make returns.
struct NftSceneTest : ::testing::Test {
    Engine::Object* camera = nullptr;
    std::vector<std::string> lines;
    int listener = 0;

    void SetUp() override {
        // Types are registered before content is loaded, since templates are built from described
        // types. This runs before each test in the same process, so registering must bear
        // repetition.
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterAccountTypes();
        RegisterNftTypes();
        Engine::World::Shutdown();
        Engine::World::Get().LoadSceneNow("Test");
        Engine::Settings::Set("ipfs_gateway_url", {""});
        camera = &Engine::World::Get().CreateObject("camera");
        camera->AddComponent<Engine::PerspectiveCamera>();
        listener =
            Engine::Log::AddListener([this](const Engine::LogEntry& e) { lines.push_back(e.message); });
    }
    void TearDown() override {
        // The listener's lambda holds this, and it goes first so that messages from the shutdown
        // are not recorded.
        Engine::Log::RemoveListener(listener);
        Engine::World::Shutdown();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::World::Get().Frame();
    }
    // The template's top object must carry an NFTObject, because the result is dereferenced
    // without a check. The reference is valid while the world keeps the object.
    static NFTObject& Make(const std::string& templateKey, glm::vec3 at = glm::vec3(0)) {
        Engine::Object& object = Engine::Content::Instantiate(templateKey, nullptr, at);
        return *object.GetComponent<NFTObject>();
    }
    static std::shared_ptr<NftActionsList> Catalogue(std::vector<std::shared_ptr<NftActionAsset>> entries) {
        auto list = std::make_shared<NftActionsList>();
        list->Actions() = std::move(entries);
        return list;
    }
};

TEST_F(NftSceneTest, EachClassFixesItsTypeOnLoadAndClone) {
    struct Case {
        const char* what;
        std::shared_ptr<NftActionAsset> asset;
        NftActionType expected;
    };
    // The same text says Move for each class, so a different type afterwards can only come from
    // the class itself.
    const std::string yaml = "_actionName: X\n_type: Move\n";
    Case cases[] = {
        {"base keeps the designer's type", Read<NftActionAsset>(yaml), NftActionType::Move},
        {"plain tween keeps it too", Read<NftActionTween>(yaml), NftActionType::Move},
        {"look-at", Read<NftActionLookAtTarget>(yaml), NftActionType::Rotation},
        {"position", Read<NftActionPosition>(yaml), NftActionType::LocalPosition},
        {"rotation", Read<NftActionRotation>(yaml), NftActionType::Rotation},
        {"scale", Read<NftActionScale>(yaml), NftActionType::Scale},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.asset->Type(), c.expected) << c.what;
        // Puts a wrong type on the original, so the clone has to fix its type again and cannot
        // just copy it. For the first two classes Move is the expected type anyway.
        c.asset->SetType(NftActionType::Move);
        auto clone = c.asset->Clone();
        EXPECT_EQ(clone->Type(), c.expected) << c.what << ", cloned";
        const NftActionAsset& original = *c.asset;
        const NftActionAsset& copy = *clone;
        // Through a reference to a polymorphic class typeid gives the dynamic type, so a clone cut
        // down to its base class would fail here.
        EXPECT_EQ(typeid(copy), typeid(original)) << c.what;
        EXPECT_EQ(clone->ActionName(), "X");
    }
}

TEST_F(NftSceneTest, CatalogueFindsByNameAndType) {
    auto list = Engine::Assets::Load<NftActionsList>("data/nft/actions");
    ASSERT_NE(list->GetAction("LookAt"), nullptr);
    EXPECT_EQ(list->GetAction("LookAt")->Type(), NftActionType::Rotation);
    EXPECT_EQ(list->GetAction("lookat"), nullptr) << "names match exactly";
    EXPECT_EQ(list->GetAction("Nowhere"), nullptr);
    std::vector<std::string> rotations;
    for (auto& action : list->GetActionsOfType(NftActionType::Rotation))
        rotations.push_back(action->ActionName());
    EXPECT_EQ(rotations, (std::vector<std::string>{"LookAt", "Sway"}));

    auto mover = Read<NftActionTween>("_actionName: Glide\n_type: Move\n");
    // Look is written as Move, but its class turns it into Rotation, so a search for Move finds
    // Glide alone.
    auto catalogue = Catalogue({Read<NftActionLookAtTarget>("_actionName: Look\n_type: Move\n"), mover});
    auto moves = catalogue->GetActionsOfType(NftActionType::Move);
    ASSERT_EQ(moves.size(), 1u);
    // Compares pointers: the catalogue hands out its own assets, and cloning is left to the scene
    // object.
    EXPECT_EQ(moves[0], mover);
}

TEST_F(NftSceneTest, TweenRefusesAnUnknownAnimationTypeAfterStoringTheObject) {
    NFTObject& nft = Make("nft/model_nft");
    auto tween = std::make_shared<NftActionScale>();
    // The value 3 names no animation type that the tween knows, and the cast lets it through to
    // Init.
    tween->Params()._animationType = static_cast<AnimationType>(3);
    EXPECT_THROW(tween->Init(nft), std::out_of_range);
    // Init stores the object before it looks at the animation type, so the pointer is set even
    // though the call threw.
    EXPECT_EQ(tween->Nft(), &nft);
}

TEST_F(NftSceneTest, LookAtTurnsAboutTheVerticalFromTheSecondFrameAndResetsWhenRemoved) {
    // The object stands at the origin, so the expected heading is atan2(3, -4), about 2.50 radians
    // or 143 degrees. The camera's height of 2.5 must have no influence.
    camera->SetPosition({3, 2.5f, -4});
    NFTObject& nft = Make("nft/model_nft");
    nft.AddAction("LookAt");
    Engine::Object& root = *nft.Root();
    // A tilt about x is pure pitch with no yaw, so flattening it must leave no rotation at all.
    root.SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(1, 0, 0)));
    Frames(1);
    EXPECT_NEAR(glm::angle(root.LocalRotation()), 0, 1e-4f) << "the first frame only flattens to yaw";
    Frames(1);
    glm::vec3 forward = root.Forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f) << "no pitch";
    EXPECT_NEAR(std::atan2(forward.x, forward.z), std::atan2(3.0f, -4.0f), 1e-3f) << "faces the camera";
    nft.RemoveAction("LookAt");
    EXPECT_TRUE(nft.actions.empty());
    // Removal puts the root back to no rotation, not to the tilt it had before.
    EXPECT_NEAR(glm::angle(root.LocalRotation()), 0, 1e-5f);
}

TEST_F(NftSceneTest, RemovingATweenResetsTheRoot) {
    NFTObject& nft = Make("nft/model_nft");
    nft.AddAction("Bob");
    Engine::Object& root = *nft.Root();
    // Position, scale and rotation all get values away from their defaults, so the reset of each
    // one can be seen.
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalScale(glm::vec3(2));
    root.SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    Frames(2);
    EXPECT_EQ(root.LocalPosition(), glm::vec3(1, 2, 3)) << "a tween does nothing per frame yet";
    // The reset goes to zero position, unit scale and no rotation; the pose from before the
    // removal is not kept.
    nft.RemoveAction("Bob");
    EXPECT_EQ(root.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(root.LocalScale(), glm::vec3(1));
    EXPECT_NEAR(glm::angle(root.LocalRotation()), 0, 1e-5f);
}

TEST_F(NftSceneTest, BehavioursRunAsFreshClonesAndADuplicateEndsABatch) {
    NFTObject& nft = Make("nft/model_nft");
    auto catalogue = Engine::Assets::Load<NftActionsList>("data/nft/actions");
    nft.AddAction("Pulse");
    nft.AddAction("Pulse");
    nft.AddAction("Nowhere");
    ASSERT_EQ(nft.actions.size(), 1u) << "a running name and a missing one add nothing";
    // Holding this pointer keeps the old clone alive, so the new one cannot get the same address
    // and the comparison after the restart means something.
    auto first = nft.actions[0];
    EXPECT_NE(first, catalogue->GetAction("Pulse")) << "a clone, never the catalogue's asset";
    EXPECT_EQ(first->Nft(), &nft);
    nft.RemoveAction("Pulse");
    nft.AddAction("Pulse");
    ASSERT_EQ(nft.actions.size(), 1u);
    EXPECT_NE(nft.actions[0], first) << "restarted as a fresh clone";

    // The catalogue lists LookAt before Pulse: with LookAt running the batch ends at once.
    nft.RemoveAction("Pulse");
    nft.AddAction("LookAt");
    lines.clear();
    // The batch follows the catalogue's order, not the argument's: it reaches the running LookAt
    // first, logs its name and stops before Pulse is added.
    nft.AddActions({"Pulse", "LookAt"});
    EXPECT_EQ(nft.actions.size(), 1u);
    EXPECT_EQ(lines, std::vector<std::string>{"LookAt"});
    nft.AddActions({"Sway", "Bob"});
    std::vector<std::string> names;
    names.reserve(nft.actions.size());
    for (auto& action : nft.actions) names.push_back(action->ActionName());
    EXPECT_EQ(names, (std::vector<std::string>{"LookAt", "Bob", "Sway"})) << "in catalogue order";
    EXPECT_TRUE(nft.HasActionsOfType(NftActionType::Rotation));
    // Takes away both LookAt and Sway, which leaves Bob for the removal by name.
    nft.RemoveActionsOfType(NftActionType::Rotation);
    EXPECT_FALSE(nft.HasActionsOfType(NftActionType::Rotation));
    nft.RemoveActions({"Bob"});
    EXPECT_TRUE(nft.actions.empty());
}

TEST_F(NftSceneTest, MintEffectOnlyForAFirstMintedNonFurnitureObject) {
    // The effect needs a first record with mint number 1 and an object that is no furniture. {2,
    // 1} shows that a 1 further back does not count.
    struct Case {
        const char* what;
        std::vector<int> mints;
        bool furniture;
        bool plays;
    };
    const Case cases[] = {
        {"first minted", {1, 4}, false, true},
        {"second minted", {2, 1}, false, false},
        {"furniture", {1}, true, false},
        {"no asset records", {}, false, false},
    };
    for (const auto& c : cases) {
        NFTObject& nft = Make("nft/model_nft");
        // The spawn effect depends on the furniture flag alone, so it is also active for the
        // second-minted object and the one without records.
        auto& fx = Engine::World::Get().CreateObject("spawn fx");
        SetField(nft, "_spawnFX", Engine::Ref<Engine::Object>(fx));
        nft.Initialize(Template(NFTType::Model, c.mints), camera, 1, c.furniture, {});
        auto* burst = nft.GetObject().Find("Root/Front/Mint Burst")->GetComponent<Engine::ParticleSystem>();
        EXPECT_FALSE(burst->IsPlaying()) << c.what << ": not before the component starts";
        // The burst is started when the component starts, which happens in the first frame and not
        // in Initialize.
        Frames(1);
        EXPECT_EQ(burst->IsPlaying(), c.plays) << c.what;
        EXPECT_EQ(fx.ActiveSelf(), !c.furniture) << c.what;
        EXPECT_TRUE(nft.Initialized());
    }
}

TEST_F(NftSceneTest, AnimationRequestsReachTheMediasAnimatorButFurnitureDoesNotInteract) {
    PlainContext context;
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::TypeRegistry::Of<Engine::AnimatorController>().Read(
        controller.get(),
        Engine::Yaml::Parse("_parameters: [{name: Walk, type: Bool}, {name: Interact, type: Trigger}]",
                            "anim"),
        context);
    // The model template already has its media object before Initialize, so the animator can be in
    // place by the time the scene object looks for one.
    auto dress = [&](NFTObject& nft) -> Engine::Animator& {
        // Deeper than the media object itself: found among its descendants.
        return nft.Media()->Find("Lid")->AddComponent<Engine::Animator>(controller);
    };
    NFTObject& nft = Make("nft/model_nft");
    Engine::Animator& anim = dress(nft);
    nft.Initialize(Template(NFTType::Model), camera, 1, false, {});
    nft.Walk(true);
    // No frame runs between this call and the checks, so the trigger is read while it is still
    // set.
    nft.Interact();
    EXPECT_TRUE(nft.IsWalking());
    EXPECT_TRUE(anim.GetBool("Walk"));
    EXPECT_TRUE(anim.GetBool("Interact"));

    NFTObject& furniture = Make("nft/model_nft");
    Engine::Animator& still = dress(furniture);
    furniture.Initialize(Template(NFTType::Model), camera, 1, true, {});
    // The furniture flag blocks this one request; AnimTrigger below goes to the same animator and
    // the same parameter without that check.
    furniture.Interact();
    EXPECT_FALSE(still.GetBool("Interact"));
    furniture.AnimTrigger("Interact");
    EXPECT_TRUE(still.GetBool("Interact")) << "a named trigger still passes";

    NFTObject& bare = Make("nft/image_nft");
    bare.Walk(true);  // no media object, no animator: nothing happens
    EXPECT_TRUE(bare.IsWalking());
}

TEST_F(NftSceneTest, ModelGetsMeshCollidersAndAFittedTriggerWhileABookKeepsItsBoxOff) {
    NFTObject& model = Make("nft/model_nft", {5, 1, 2});
    // With a scale of 2, a box measured in world units would come out twice as wide as the 1.12
    // expected below.
    model.GetObject().SetLocalScale(glm::vec3(2));
    model.Initialize(Template(NFTType::Model), camera, 1, false, {});
    auto* box = model.GetComponent<Engine::BoxCollider>();
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_NEAR(box->Size().x, 1.12f, 1e-3f) << "the lid is the widest part, before the object's scale";
    // The parts add up to 0.35 + 0.35 + 0.37 + 0.3 = 1.37, and the tolerance accepts 1.22 to 1.52.
    EXPECT_NEAR(box->Size().y, 0.7f / 2 + 0.35f + 0.37f + 0.3f, 0.15f);
    EXPECT_NEAR(box->Center().x, 0, 1e-4f);
    EXPECT_EQ(model.GetObject().LocalPosition(), glm::vec3(5, 1, 2)) << "the placement comes back";
    EXPECT_EQ(model.GetObject().LocalScale(), glm::vec3(2));
    std::vector<Engine::MeshCollider*> colliders;
    model.Media()->GetComponentsInChildren(colliders, true);
    EXPECT_EQ(colliders.size(), 4u) << "one per renderer of the model";

    NFTObject& book = Make("nft/model_nft");
    // The template is the same as for the model above, so the media type alone decides that the
    // box stays off and unfitted.
    book.Initialize(Template(NFTType::Book), camera, 1, false, {});
    auto* bookBox = book.GetComponent<Engine::BoxCollider>();
    EXPECT_FALSE(bookBox->Enabled());
    EXPECT_EQ(bookBox->Size(), glm::vec3(1)) << "not fitted";
    EXPECT_EQ(bookBox->Center(), glm::vec3(0));
}

TEST_F(NftSceneTest, VideoScreenTakesTheClipsProportions) {
    NFTObject& nft = Make("nft/video_nft");
    nft.Initialize(Template(NFTType::Video), camera, 1.7f, false, {});
    ASSERT_NE(nft.Media(), nullptr);
    auto* screen = nft.Media()->Find("Screen");
    ASSERT_NE(screen, nullptr);
    // The clip is 16:9 like 1920 x 1080: each side over the diagonal.
    EXPECT_NEAR(screen->LocalScale().x, 0.872f, 1e-3f);
    EXPECT_NEAR(screen->LocalScale().y, 0.490f, 1e-3f);
    EXPECT_EQ(screen->LocalScale().z, 0);
    // The size is stored on the object and does not enter the screen's scale checked above.
    EXPECT_EQ(nft.Size, 1.7f);
    auto* box = nft.GetComponent<Engine::BoxCollider>();
    EXPECT_NEAR(box->Size().x, 1.82f, 1e-3f) << "fitted around the frame";
}

TEST_F(NftSceneTest, ImageWithoutAPictureStillFitsItsPanelAndAPreviewIsTinted) {
    NFTObject& nft = Make("nft/image_nft");
    nft.Initialize(Template(NFTType::Image), camera, 1.6f, false, {});
    Frames(2);
    ASSERT_NE(nft.Media(), nullptr);
    auto* image = nft.Media()->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr) << "a failed download leaves no sprite";
    EXPECT_EQ(nft.Media()->Parent(), nft.GetObject().Find("Root/Front/Panel"));
    auto* box = nft.GetComponent<Engine::BoxCollider>();
    // The box is fitted although there is no sprite, so it depends on the panel and not on a
    // picture's arrival.
    EXPECT_NEAR(box->Size().x, 1.84f, 1e-3f);
    EXPECT_NEAR(box->Size().y, 1.84f, 1e-3f);

    NFTObject& preview = Make("nft/image_nft");
    // A preview counts as initialized, but its box is off and its image carries the tint.
    preview.InitializePreview(Template(NFTType::Image), camera, 0.5f);
    Frames(2);
    EXPECT_TRUE(preview.IsPreview());
    EXPECT_TRUE(preview.Initialized());
    EXPECT_FALSE(preview.GetComponent<Engine::BoxCollider>()->Enabled());
    EXPECT_EQ(preview.Media()->GetComponent<Engine::Image>()->GetColor(), NFTObject::PreviewTint);
    EXPECT_TRUE(preview.actions.empty());
}

TEST_F(NftSceneTest, PreviewModelWearsThePreviewMaterialInEverySlot) {
    NFTObject& nft = Make("nft/model_nft");
    auto material = std::make_shared<Engine::Material>();
    SetField(nft, "_previewMaterial", material);
    nft.InitializePreview(Template(NFTType::Model), camera, 1);
    std::vector<Engine::MeshRenderer*> renderers;
    nft.Media()->GetComponentsInChildren(renderers, true);
    // Without this check the loop below would pass for a model that has no renderers.
    ASSERT_FALSE(renderers.empty());
    for (auto* renderer : renderers)
        for (auto& slot : renderer->SharedMaterials()) EXPECT_EQ(slot, material);
}

TEST_F(NftSceneTest, MoveHereSendsTheAgentToWalkableGroundWithinReach) {
    auto& ground = Engine::World::Get().CreateObject("ground");
    auto& floor = Engine::World::Get().CreateObject("floor", &ground);
    // The floor box is 1 high and centred at -0.5, so its top lies at y = 0. It covers -10 to 10
    // in x and z, which holds the target at (3, 3).
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
    ground.AddComponent<Engine::NavMeshSurface>();
    NFTObject& nft = Make("nft/model_nft");
    auto& agent = nft.GetObject().AddComponent<Engine::NavMeshAgent>();
    // The mesh is there after one frame; without it the refusals below would prove nothing about
    // reach.
    Frames(1);
    ASSERT_TRUE(Engine::NavMesh::HasMesh());

    // The timer starts even without an agent, so it says that a move was asked for, not that one
    // is under way.
    nft.MoveHere({3, 9, 3});
    EXPECT_EQ(nft.MoveTimer(), NFTObject::MoveTimerStart);
    EXPECT_FALSE(agent.HasPath()) << "without an agent set, nothing moves";
    SetField(nft, "_agent", Engine::Ref<Engine::NavMeshAgent>(agent));
    // The target is 9 above the floor and is refused, while 2.5 below is accepted, so the reach
    // lies between the two.
    nft.MoveHere({3, 9, 3});
    EXPECT_FALSE(agent.HasPath()) << "the ground is too far below";
    nft.MoveHere({3, 2.5f, 3});
    EXPECT_TRUE(agent.HasPath());
    EXPECT_NEAR(agent.Destination().x, 3, 0.3f);
    // The agent heads for the ground at y = 0 and not for the requested height of 2.5.
    EXPECT_NEAR(agent.Destination().y, 0, 0.3f);
}

TEST_F(NftSceneTest, AudioGetsALoopingSpatialSourceAndANonInteractableObjectDropsItsInteraction) {
    NFTObject& nft = Make("nft/model_nft");
    auto mixer = std::make_shared<Engine::AudioMixerGroup>("NFT", nullptr);
    SetField(nft, "_audioMixer", mixer);
    auto& interact = Engine::World::Get().CreateObject("interact").AddComponent<Engine::BoxCollider>();
    // The Ref can still be asked after the collider is destroyed, when the plain reference above
    // would dangle.
    Engine::Ref<Engine::BoxCollider> interaction(interact);
    // The field is declared as a Ref to Component, and SetField accepts that exact type and not a
    // Ref to BoxCollider.
    SetField(nft, "_interactObject", Engine::Ref<Engine::Component>(interact));
    // Set before Initialize, so the flag is known when the object is set up.
    nft.SetNotInteractable(true);
    nft.Initialize(Template(NFTType::Audio), camera, 1, false, {});

    auto* source = nft.GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr) << "on the object itself";
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->SpatialBlend(), 1);
    EXPECT_EQ(source->MinDistance(), 3);
    EXPECT_EQ(source->MaxDistance(), 8);
    EXPECT_EQ(source->Rolloff(), Engine::AudioRolloff::Linear);
    EXPECT_EQ(source->OutputAudioMixerGroup(), mixer);
    EXPECT_TRUE(nft.GetComponent<Engine::BoxCollider>()->IsTrigger()) << "the box is fitted for sound too";

    // Counts whole messages, so the logged text must match letter for letter, and it must be there
    // before the next frame.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Destroy da componant"), 1);
    // Gives the destruction a frame to take effect before the Ref is asked.
    Frames(1);
    EXPECT_EQ(interaction.Get(), nullptr);
}

/// The scene object against a gateway on loopback.
struct NftSceneDownloadTest : NftTest {
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterAccountTypes();
        RegisterNftTypes();
        NftTest::SetUp();
        // The trailing slash must not be doubled: the expected paths hold a single one before
        // ipfs.
        Engine::Settings::Set("ipfs_gateway_url", {At("gateway/")});
        Script([](const ReceivedRequest& request) {
            if (request.path == "/gateway/ipfs/QmRelic" || request.path == "/gateway/ipfs/QmOther")
                return Reply{200, Picture};
            return Reply{404, "not pinned"};
        });
    }
};

TEST_F(NftSceneDownloadTest, PictureArrivesOnTheImageObjectAndALaterHashReplacesIt) {
    Engine::Object& object = Engine::Content::Instantiate("nft/image_nft", nullptr, glm::vec3(0));
    NFTObject& nft = *object.GetComponent<NFTObject>();
    nft.Initialize(Template(NFTType::Image), nullptr, 1.6f, false, {});
    ASSERT_NE(nft.Media(), nullptr);
    auto* image = nft.Media()->GetComponent<Engine::Image>();
    // Initialize does not wait for the picture, so frames run until the sprite appears on the
    // image.
    ASSERT_TRUE(RunUntil([&] { return image->GetSprite() != nullptr; }));
    auto first = image->GetSprite();
    EXPECT_EQ(first->pivot, glm::vec2(0.5f));
    EXPECT_FALSE(Logged("Got texture")) << "only the hash operation says so";

    // A 404 must leave the old sprite in place and log no success.
    Await(nft.GetImageFromIPFS("QmMissing"));
    EXPECT_EQ(image->GetSprite(), first) << "a failed download changes nothing";
    EXPECT_FALSE(Logged("Got texture"));
    Await(nft.GetImageFromIPFS("QmOther"));
    EXPECT_NE(image->GetSprite(), first);
    // One message after three downloads: the picture fetched by Initialize is not announced, the
    // missing one failed, and only this last call reports a texture.
    EXPECT_EQ(CountLogged("Got texture"), 1);
    std::vector<std::string> paths;
    for (const auto& request : Seen()) paths.push_back(request.path);
    // The exact list also shows one request per hash, with no retry after the 404.
    EXPECT_EQ(paths, (std::vector<std::string>{"/gateway/ipfs/QmRelic", "/gateway/ipfs/QmMissing",
                                               "/gateway/ipfs/QmOther"}));
}
