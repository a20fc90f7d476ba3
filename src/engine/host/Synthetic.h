#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace Engine::Synthetic {

/// Input made up by scripted play; it enters the same event queue as a player's input, so the
/// game cannot tell it apart. Key names are the window system's ("Return", "Escape", "W", "Up").
/// Returns false for a key name that is not known.
bool Key(std::string_view name, bool down);
/// Mouse position and buttons in window pixels (origin top-left); button 1 is the left one.
void MouseMove(glm::vec2 pixels);
void MouseButton(glm::vec2 pixels, int button, bool down);
/// A finger of the scripted touch screen, in window pixels.
void Finger(int finger, glm::vec2 pixels, bool down);
void FingerMove(int finger, glm::vec2 pixels);
/// Text typed into the focused field.
void Text(std::string_view utf8);
/// Asks the program to quit, as closing the window does.
void Quit();

}  // namespace Engine::Synthetic
