#pragma once
#include <string_view>

#include "engine/ui/UiEvents.h"

namespace Engine {

class Canvas;
class Selectable;
class TextField;

/// Keys a text field understands while it is being edited.
enum class EditKey : uint8_t { Backspace, Delete, Left, Right, Home, End, Paste, Submit, Cancel };

/// Routes input to the interface: one focused canvas receives navigation, pointer events go to
/// the frontmost canvas under the pointer, typing goes to the text field being edited. Window
/// events arrive through the platform hook; the same commands can be given directly.
class EventSystem {
public:
    /// The selected widget of the focused canvas.
    static Selectable* Selected();
    /// Selects a widget and focuses its canvas; null clears the focused canvas's selection.
    static void SetSelected(Selectable* selectable);
    /// The canvas that navigation goes to: the latest one selected into, else the frontmost.
    static Canvas* FocusedCanvas();
    /// Sends navigation to a canvas (selecting into one does this).
    static void SetFocusedCanvas(Canvas* canvas);

    static void Move(MoveDirection direction);
    static void Submit();
    static void Cancel();

    /// Pointer input in screen pixels (origin bottom-left); pointer -1 is the mouse, others are
    /// fingers.
    static void PointerDown(int pointer, glm::vec2 pixel);
    static void PointerMove(int pointer, glm::vec2 pixel);
    static void PointerUp(int pointer, glm::vec2 pixel);
    /// Where the mouse or the latest finger was last seen (screen pixels, origin bottom-left).
    static glm::vec2 PointerPosition();
    /// Scroll wheel: positive scrolls the list under the pointer up.
    static void Scroll(glm::vec2 pixel, float amount);

    static TextField* Editing();
    static void SetEditing(TextField* field);
    static void TextInput(std::string_view utf8);
    static void Edit(EditKey key);

    /// Held directions (stick, d-pad) repeat; called once a frame by the canvases.
    static void Tick();
    static void HoldDirection(int source, bool held, MoveDirection direction);
    /// Forgets focus, pointers and held directions (scene changes keep nothing stale).
    static void Reset();

    /// Joins the window's event stream; the first canvas does this, later calls change nothing.
    static void ConnectPlatformEvents();
};

}  // namespace Engine
