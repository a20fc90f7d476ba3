/*
 * Collects quads from registered passes and draws them over the screen. The first AddPass installs
 * three hooks: one runs the passes at the end of the frame, one submits the finished quads when
 * drawing, and one gathers typing. They all share the single State. Drawing calls take top-left
 * rectangles, Flip turns these into bottom-left pixels, and AddQuad clips and queues them.
 * RunPasses publishes the result only once all passes have run.
 */
#include "engine/ui/Overlay.h"

#include "engine/host/PlatformEvents.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float TextSize = 16;
constexpr float TextInset = 4;
/// Drawn after every interface quad of the screen.
constexpr int OverlayOrder = 32000;
const Color DefaultBackground{0, 0, 0, 0.72f};
const Color TextColor{0.95f, 0.95f, 0.95f, 1};
const Color FieldColor{0.1f, 0.1f, 0.12f, 0.9f};

struct Pass {
    int id;
    Handle owner;
    // Tells a pass added without an owner, which keeps running, from one whose owner is gone,
    // which is skipped.
    bool hasOwner;
    std::function<void()> run;
};

struct State {
    std::vector<Pass> passes;
    int nextId = 0;
    bool joined = false;
    bool running = false;
    Color background = DefaultBackground;
    // The run in progress fills the first list; the draw hook reads only the second, so it can
    // repeat a finished run.
    std::vector<DrawQuad> quads, shown;
    std::vector<std::string> texts, shownTexts;
    std::vector<Rect> clips;  ///< Screen pixels, origin bottom-left.
    // One entry per open scroll view, each already including the views around it.
    std::vector<glm::vec2> offsets;
    std::string typed;  ///< Typing since the last run, in order; a backspace is '\b'.
};

State& S() {
    static State state;
    return state;
}

float ScreenHeight() { return float(Renderer::Get().ScreenSize().y); }

/// A top-left rectangle as a bottom-left one, moved by the open scroll views.
Rect Flip(Rect r) {
    // The offset is in top-left pixels, so it must be added before the flip. On a screen 600 high,
    // y 10 with height 20 becomes 570.
    glm::vec2 offset = S().offsets.empty() ? glm::vec2(0) : S().offsets.back();
    r.min += offset;
    return {{r.min.x, ScreenHeight() - r.min.y - r.size.y}, r.size};
}

void AddQuad(Rect r, Color color, const Texture* texture, Rect uv) {
    auto& s = S();
    // Without an open view the clip is too large to cut anything on a screen.
    Rect clip = s.clips.empty() ? Rect{{-1e9f, -1e9f}, {2e9f, 2e9f}} : s.clips.back();
    glm::vec2 lo = glm::max(r.min, clip.min), hi = glm::min(r.Max(), clip.Max());
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    // Cut the texture coordinates with the rectangle.
    glm::vec2 a = (lo - r.min) / glm::max(r.size, glm::vec2(1e-6f)),
              b = (hi - r.min) / glm::max(r.size, glm::vec2(1e-6f));
    // Texture v runs against screen y. If the bottom quarter of a quad with v from 0 to 1 is cut,
    // v from 0 to 0.75 remains.
    glm::vec2 uvLo{uv.min.x + uv.size.x * a.x, uv.min.y + uv.size.y * (1 - b.y)};
    glm::vec2 uvHi{uv.min.x + uv.size.x * b.x, uv.min.y + uv.size.y * (1 - a.y)};
    DrawQuad q;
    q.texture = texture;
    q.corners[0] = lo, q.corners[1] = {hi.x, lo.y}, q.corners[2] = hi, q.corners[3] = {lo.x, hi.y};
    // The order follows the corners: bottom-left, bottom-right, top-right, top-left. The bottom
    // ones take the larger v.
    q.uv[0] = {uvLo.x, uvHi.y}, q.uv[1] = uvHi, q.uv[2] = {uvHi.x, uvLo.y}, q.uv[3] = uvLo;
    q.color = color;
    q.order = OverlayOrder;
    s.quads.push_back(q);
}

void Text(Rect area, std::string_view text, bool caret) {
    TextSettings settings;
    settings.size = TextSize;
    settings.color = TextColor;
    settings.literal = true;
    settings.wrap = false;
    settings.alignment = TextAlign::Left;
    settings.box = {area.size.x - 2 * TextInset, area.size.y};
    std::string shown(text);
    if (caret) shown += "_";
    TextLayout layout = TextLayout::Build(shown, settings);
    Rect box = Flip(area);
    glm::vec2 origin = box.min + glm::vec2(TextInset, 0);
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.uv.size.x <= 0) continue;
        // Clipping each glyph by itself lets a view's edge cut through a letter.
        AddQuad({origin + g.rect.min, g.rect.size}, g.color, &Font::AtlasTexture(), g.uv);
    }
    // Records the text without the caret, even if clipping left nothing of it visible.
    S().texts.emplace_back(text);
}

void Join() {
    auto& s = S();
    if (s.joined) return;
    // The hooks stay for good and reach the state through S(), so they must be added only once.
    s.joined = true;
    World::Get().Phases().endOfFrame.push_back([] { Overlay::RunPasses(); });
    Renderer::Get().AddDrawHook([](Renderer& renderer) {
        if (S().shown.empty()) return;
        // Passes may have laid out new glyphs, so the atlas is uploaded before the quads that
        // sample it.
        Font::UploadAtlas();
        for (auto& q : S().shown) renderer.Submit(q, Space::Screen);
    });
    Platform::AddEventHook([](const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) S().typed += event.text.text;
        // Repeated key-down events count too, so holding the key keeps deleting.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) S().typed += '\b';
    });
}

}  // namespace

int Overlay::AddPass(const Entity* owner, std::function<void()> pass) {
    Join();
    auto& s = S();
    Pass p{++s.nextId, owner ? owner->GetHandle() : Handle{}, owner != nullptr, std::move(pass)};
    s.passes.push_back(std::move(p));
    return s.nextId;
}

void Overlay::RemovePass(int id) {
    std::erase_if(S().passes, [id](const Pass& p) { return p.id == id; });
}

void Overlay::RunPasses() {
    auto& s = S();
    s.quads.clear();
    s.texts.clear();
    s.clips.clear();
    s.offsets.clear();
    s.running = true;
    // A pass may add or remove passes while it runs, which would upset a loop over the live list.
    // Such changes count from the next run.
    auto passes = s.passes;
    for (auto& pass : passes) {
        Entity* owner = pass.hasOwner ? Entity::Resolve(pass.owner) : nullptr;
        if (pass.hasOwner && !owner) continue;
        s.background = DefaultBackground;
        World::Guarded(owner, [&] { pass.run(); });
    }
    s.running = false;
    // Typing that no field took is dropped, not kept for a field that appears later.
    s.typed.clear();
    s.shown = s.quads;
    s.shownTexts = s.texts;
}

void Overlay::Box(Rect rect) { AddQuad(Flip(rect), S().background, nullptr, {{0, 0}, {1, 1}}); }

void Overlay::Label(Rect rect, std::string_view text) { Text(rect, text, false); }

void Overlay::TextField(Rect rect, std::string& text) {
    auto& s = S();
    // The first field drawn in a run takes all the typing; the clearing below leaves none for
    // later ones.
    for (char c : s.typed) {
        if (c != '\b') {
            text += c;
        } else if (!text.empty()) {
            // Drop the last whole UTF-8 character.
            size_t end = text.size() - 1;
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
            // For "é", bytes C3 A9, the loop steps back over A9 and both bytes go.
            text.erase(end);
        }
    }
    s.typed.clear();
    // A field over a see-through background keeps a faint ground of its own, to stay readable.
    AddQuad(Flip(rect), s.background.a > 0 ? s.background : FieldColor, nullptr, {{0, 0}, {1, 1}});
    Text(rect, text, true);
}

glm::vec2 Overlay::BeginScrollView(Rect rect, glm::vec2 scroll, Rect content) {
    auto& s = S();
    float maxScroll = std::max(0.0f, content.size.y - rect.size.y);
    // Content 500 high in a view of 200 scrolls from 0 to 300. The caller must keep the returned
    // value, since no position is stored here.
    scroll.y = std::clamp(scroll.y, 0.0f, maxScroll);
    scroll.x = std::max(0.0f, scroll.x);
    // Flipped before the new offset is pushed, because the view's rectangle belongs to the
    // surrounding view.
    s.clips.push_back(Flip(rect));
    glm::vec2 base = s.offsets.empty() ? glm::vec2(0) : s.offsets.back();
    // Content coordinates start at the view's corner: with the view at y 50 and scroll 30, content
    // y 40 shows at 60.
    s.offsets.push_back(base + rect.min - scroll);
    return scroll;
}

void Overlay::EndScrollView() {
    auto& s = S();
    // Popping an empty vector is undefined, so a call without an open view does nothing.
    if (!s.clips.empty()) s.clips.pop_back();
    if (!s.offsets.empty()) s.offsets.pop_back();
}

void Overlay::SetBackgroundColor(Color color) { S().background = color; }
Color Overlay::BackgroundColor() { return S().background; }
std::vector<std::string> Overlay::ShownTexts() { return S().shownTexts; }

}  // namespace Engine
