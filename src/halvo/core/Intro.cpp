/*
 * Fades and moves two sprites in a coroutine that steps once per frame. StartIntro hands the
 * callback to Play, which runs three phases on one timer, reset between them: a wait with both
 * sprites transparent, the animation, and a hold before the callback. Either sprite may be missing
 * without changing the timing or the callback.
 */
#include "halvo/core/Intro.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace Halvo {
namespace {

constexpr glm::vec3 LogoFrom{5, 5, 5}, LogoTo{0.5f, 0.5f, 0};
constexpr glm::vec3 TitleFrom{0, -7, 0}, TitleTo{0, -3.5f, 0};

Engine::Color White(float alpha) { return {1, 1, 1, alpha}; }

}  // namespace

void Intro::Describe(Engine::Schema<Intro>& type) {
    type.Field("_logo", &Intro::_logo).Field("_title", &Intro::_title).Field("_curve", &Intro::_curve);
}

void Intro::StartIntro(std::function<void()> onEnd) { Run(Play(std::move(onEnd))); }

Engine::Task<void> Intro::Play(std::function<void()> onEnd) {
    auto* logo = _logo.Get();
    auto* title = _title.Get();
    if (logo) logo->SetColor(White(0));
    if (title) title->SetColor(White(0));
    float timer = 0;
    auto wait = [&timer] {
        timer += Engine::Time::DeltaTime();
        return Engine::NextFrame();
    };
    while (timer < LeadIn) co_await wait();
    timer = 0;
    while (timer < Animation) {
        // Half the timer maps the two seconds of Animation onto 0 to 1 of the curve: at 1 second
        // it is read at 0.5.
        float c = _curve.Evaluate(timer * 0.5f);
        float t = std::clamp(c, 0.0f, 1.0f);
        // Looked up again each frame, because the sprite can be destroyed while the coroutine
        // waits.
        if (auto* l = _logo.Get()) {
            l->SetColor(White(c));
            l->GetObject().SetLocalScale(glm::mix(LogoFrom, LogoTo, t));
        }
        if (auto* n = _title.Get()) {
            n->SetColor(White(c));
            n->GetObject().SetPosition(glm::mix(TitleFrom, TitleTo, t));
        }
        co_await wait();
    }
    timer = 0;
    while (timer < Hold) co_await wait();
    if (onEnd) onEnd();
}

}  // namespace Halvo
