#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Types.h"

namespace Engine {

class Entity;

/// An immediate-mode overlay for tools drawn over everything: passes run once every logic
/// frame, after the frame's destruction and scene change, and call the drawing operations
/// below; what the latest run drew is shown by every drawn frame. Rectangles are screen pixels
/// from the top-left corner (x, y, width, height). A text field takes the keyboard's typing
/// while it is the latest one drawn.
class Overlay {
public:
    /// Adds a pass; it is skipped once its owner is gone. Returns an id for RemovePass.
    static int AddPass(const Entity* owner, std::function<void()> pass);
    static void RemovePass(int id);

    // Inside a pass.
    static void Box(Rect rect);
    static void Label(Rect rect, std::string_view text);
    /// A one-line field showing and editing `text`.
    static void TextField(Rect rect, std::string& text);
    /// Begins a clipped view over a content area; returns the scroll position (from the top).
    static glm::vec2 BeginScrollView(Rect rect, glm::vec2 scroll, Rect content);
    static void EndScrollView();
    /// The background colour of the boxes and fields drawn after this call in the same pass.
    static void SetBackgroundColor(Color color);
    static Color BackgroundColor();

    /// The label and field texts of the latest run, in drawing order.
    static std::vector<std::string> ShownTexts();
    /// Runs every pass now (the frame does this; tests call it).
    static void RunPasses();
};

}  // namespace Engine
