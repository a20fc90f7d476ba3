#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace PhysicsTest {

using namespace Engine;

inline std::vector<std::string> journal;

/// Writes every physics callback it gets as "<self> <kind> <other>".
class Recorder : public Component {
public:
    std::function<void(Recorder&)> onEnter;  ///< Runs after an enter is written.
    std::vector<Collision2D> hits;           ///< Every collision enter.

    void OnTriggerEnter2D(Collider2D& other) override { Write("enters", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exits", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        EXPECT_EQ(&collision.otherCollider->GetObject(), &GetObject());
        hits.push_back(collision);
        Write("hits", collision.Collider());
    }
    void OnCollisionExit2D(const Collision2D& collision) override { Write("leaves", collision.Collider()); }

private:
    void Write(const char* kind, Collider2D& other) {
        journal.push_back(GetObject().Name() + " " + kind + " " + other.GetObject().Name());
        if (onEnter && (kind[0] == 'e' && kind[1] == 'n')) onEnter(*this);
    }
};

enum class Body { None, Dynamic, Kinematic, Static };

struct PhysicsTest : ::testing::Test {
    void SetUp() override {
        journal.clear();
        Layers::LoadFromContent();  // undo what an earlier test changed
        World::Shutdown();
        World::Get().LoadSceneNow("Test");
        Physics2D::SetGravity({0, 0});
    }
    void TearDown() override { World::Shutdown(); }

    /// An object with a recorder, an optional body and a box or circle collider.
    static Object& Make(const std::string& name, glm::vec2 at, Body body, bool trigger, bool circle = false,
                        Object* parent = nullptr) {
        Object& object = World::Get().CreateObject(name, parent);
        object.SetPosition({at, 0});
        object.AddComponent<Recorder>();
        if (body != Body::None) {
            auto& rb = object.AddComponent<Rigidbody2D>();
            rb.SetBodyType(body == Body::Dynamic     ? BodyType2D::Dynamic
                           : body == Body::Kinematic ? BodyType2D::Kinematic
                                                     : BodyType2D::Static);
        }
        Collider2D& collider = circle ? static_cast<Collider2D&>(object.AddComponent<CircleCollider2D>())
                                      : object.AddComponent<BoxCollider2D>();
        collider.SetIsTrigger(trigger);
        return object;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) World::Get().Frame();
    }

    /// The journal in sorted order: which side of a pair is called first is not promised.
    static std::vector<std::string> Lines() {
        auto lines = journal;
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static size_t Count(const std::string& line) { return std::count(journal.begin(), journal.end(), line); }
};

}  // namespace PhysicsTest
