/*
 * Translates SDL events into EventSystem calls. HandleUiEvent picks a helper by event type: keys
 * become edits, moves or submissions, the controller becomes held directions and buttons, and
 * mouse and fingers become pointers with ids. Positions are turned into screen pixels with y
 * pointing up. Only the left stick's axes and the last mouse position are remembered between
 * events.
 */
#include "engine/ui/UiInput.h"

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

namespace {

constexpr float StickThreshold = 0.5f;  ///< Fraction of the stick's travel that counts as a push.
// Separate source numbers let HoldDirection tell the d-pad from the stick.
constexpr int DpadSource = 0;
constexpr int StickSource = 1;
// Negative, so it cannot equal a finger's id, which FingerId keeps at 0 or above.
constexpr int MouseId = -1;

struct Stick {
    float x = 0, y = 0;
};

// SDL reports one axis per event, so the other axis has to be remembered to find the direction.
Stick& LeftStick() {
    static Stick stick;
    return stick;
}

// SDL counts mouse y from the top: on a screen 1080 high, y = 100 becomes 980.
glm::vec2 MousePixel(int x, int y) { return {float(x), float(Renderer::Get().ScreenSize().y - y)}; }

// Stores a position when given one and returns the latest either way. It reads (0, 0) until the
// first mouse event handled here.
glm::vec2 LastMouse(std::optional<glm::vec2> set = std::nullopt) {
    static glm::vec2 last{0};
    if (set) last = *set;
    return last;
}

void Key(const SDL_KeyboardEvent& key) {
    SDL_Keycode sym = key.keysym.sym;
    // KMOD_GUI is the Command key on a Mac, so both paste shortcuts work.
    bool ctrl = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (EventSystem::Editing()) {
        switch (sym) {
            case SDLK_BACKSPACE:
                return EventSystem::Edit(EditKey::Backspace);
            case SDLK_DELETE:
                return EventSystem::Edit(EditKey::Delete);
            case SDLK_LEFT:
                return EventSystem::Edit(EditKey::Left);
            case SDLK_RIGHT:
                return EventSystem::Edit(EditKey::Right);
            case SDLK_HOME:
                return EventSystem::Edit(EditKey::Home);
            case SDLK_END:
                return EventSystem::Edit(EditKey::End);
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return EventSystem::Edit(EditKey::Submit);
            case SDLK_ESCAPE:
                return EventSystem::Edit(EditKey::Cancel);
            case SDLK_v:
                if (ctrl) EventSystem::Edit(EditKey::Paste);
                // A plain v does nothing here; the letter itself arrives as SDL_TEXTINPUT.
                return;
            case SDLK_UP:
            case SDLK_DOWN:
            case SDLK_TAB:
                break;  // Leave the field and move on, below.
            default:
                // Stops other keys from reaching the menu switch below, so a space typed into a
                // field does not also submit it.
                return;
        }
    }
    switch (sym) {
        case SDLK_UP:
            return EventSystem::Move(MoveDirection::Up);
        case SDLK_DOWN:
            return EventSystem::Move(MoveDirection::Down);
        case SDLK_LEFT:
            return EventSystem::Move(MoveDirection::Left);
        case SDLK_RIGHT:
            return EventSystem::Move(MoveDirection::Right);
        case SDLK_TAB:
            return EventSystem::Move(key.keysym.mod & KMOD_SHIFT ? MoveDirection::Up : MoveDirection::Down);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            // Key repeats are ignored for submit and cancel, so holding Enter acts once, while
            // held arrows and Tab go on moving with each repeat.
            if (!key.repeat) EventSystem::Submit();
            return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!key.repeat) EventSystem::Cancel();
            return;
        default:
            return;
    }
}

void ControllerButton(const SDL_ControllerButtonEvent& button, bool down) {
    switch (button.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            // Both press and release are passed on, since the direction is held; the A and B
            // buttons act on the press alone.
            return EventSystem::HoldDirection(DpadSource, down, MoveDirection::Up);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return EventSystem::HoldDirection(DpadSource, down, MoveDirection::Down);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return EventSystem::HoldDirection(DpadSource, down, MoveDirection::Left);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return EventSystem::HoldDirection(DpadSource, down, MoveDirection::Right);
        case SDL_CONTROLLER_BUTTON_A:
            if (down) EventSystem::Submit();
            return;
        case SDL_CONTROLLER_BUTTON_B:
            if (down) EventSystem::Cancel();
            return;
        default:
            return;
    }
}

void ControllerAxis(const SDL_ControllerAxisEvent& axis) {
    Stick& stick = LeftStick();
    // SDL's axis runs from -32768 to 32767, so the lowest value divides to just under -1 and is
    // clamped.
    float value = std::clamp(float(axis.value) / 32767.0f, -1.0f, 1.0f);
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick.x = value;
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick.y = value;
    else
        return;
    // The stronger axis decides, and a tie goes to horizontal. With x = 0.4 and y = -0.7 the
    // direction is up at strength 0.7, past the threshold.
    bool horizontal = std::abs(stick.x) >= std::abs(stick.y);
    float strength = horizontal ? std::abs(stick.x) : std::abs(stick.y);
    // The stick's y axis points down.
    MoveDirection direction = horizontal ? (stick.x < 0 ? MoveDirection::Left : MoveDirection::Right)
                                         : (stick.y < 0 ? MoveDirection::Up : MoveDirection::Down);
    // Sent for weak pushes as well, because that is how a return to the centre releases the
    // direction.
    EventSystem::HoldDirection(StickSource, strength >= StickThreshold, direction);
}

// SDL's finger id has 64 bits; the low 30 fit an int and never make it negative.
int FingerId(SDL_FingerID id) { return int(uint64_t(id) & 0x3fffffff); }

glm::vec2 FingerPixel(const SDL_TouchFingerEvent& finger) {
    glm::vec2 screen = glm::vec2(Renderer::Get().ScreenSize());
    // Finger positions are fractions of the window with y down: y = 0.25 on a screen 1080 high
    // gives 810.
    return {finger.x * screen.x, (1 - finger.y) * screen.y};
}

}  // namespace

void HandleUiEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            return Key(event.key);
        case SDL_TEXTINPUT:
            return EventSystem::TextInput(event.text.text);
        case SDL_MOUSEMOTION:
            // SDL can also report touches as mouse events. They are skipped here because the
            // finger events below already carry them, and a tap would otherwise count twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            EventSystem::PointerMove(MouseId, LastMouse(MousePixel(event.motion.x, event.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            // Stored for presses and releases too, so a later wheel event scrolls at the newest
            // known place.
            glm::vec2 at = LastMouse(MousePixel(event.button.x, event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                EventSystem::PointerDown(MouseId, at);
            else
                EventSystem::PointerUp(MouseId, at);
            return;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // The wheel scrolls whatever lies at the last mouse position, as no position is read
            // from the wheel event; preciseY keeps the fractions of smooth scrolling.
            EventSystem::Scroll(LastMouse(), event.wheel.preciseY);
            return;
        case SDL_FINGERDOWN:
            return EventSystem::PointerDown(FingerId(event.tfinger.fingerId), FingerPixel(event.tfinger));
        case SDL_FINGERMOTION:
            return EventSystem::PointerMove(FingerId(event.tfinger.fingerId), FingerPixel(event.tfinger));
        case SDL_FINGERUP:
            return EventSystem::PointerUp(FingerId(event.tfinger.fingerId), FingerPixel(event.tfinger));
        case SDL_CONTROLLERBUTTONDOWN:
            return ControllerButton(event.cbutton, true);
        case SDL_CONTROLLERBUTTONUP:
            return ControllerButton(event.cbutton, false);
        case SDL_CONTROLLERAXISMOTION:
            return ControllerAxis(event.caxis);
        default:
            return;
    }
}

}  // namespace Engine
