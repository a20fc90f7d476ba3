#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "halvo/faceplates/FaceplateData.h"

namespace Halvo {

class FaceplateSetter;

/// The console itself: its screen (showing the game camera's picture, with the home menu
/// drawn over it), its canvases, and its faceplate, whose list it fetches once from the file
/// host and whose choice is kept under the preference "Faceplate".
class ConsoleController : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConsoleController>& type);
    static constexpr const char* FaceplateKey = "Faceplate";

    Engine::Object* ScreenCanvas() const { return _screenCanvas.Get(); }
    Engine::Object* GameUi() const { return _gameUi.Get(); }
    FaceplateSetter* Setter() const;
    /// The downloaded list; none until it has loaded.
    const std::optional<std::vector<FaceplateData>>& Faceplates() const { return _faceplates; }
    bool FaceplateListLoaded() const { return _faceplateListLoaded; }

    void SetCanvas();
    /// Applies the stored faceplate, fetching the list first when it has not loaded; returns at once.
    void UpdateFaceplate();
    Engine::Task<void> ApplyStoredFaceplate();
    Engine::Task<void> LoadFaceplateList();
    /// The stored plate of the loaded list. A stored index outside a loaded list becomes 0; before
    /// the list has loaded, and for an empty list, there is none and the stored index stays.
    std::optional<FaceplateData> CurrentlyLoadedFaceplate() const;
    void HideConsole(bool hide);
    void Initialize() {
        SetCanvas();
        UpdateFaceplate();
    }

private:
    void Awake() override;

    Engine::Ref<FaceplateSetter> _faceplateSetter;
    Engine::Ref<Engine::Canvas> _mainCanvas;
    Engine::Ref<Engine::Object> _screenCanvas;
    Engine::Ref<Engine::Object> _gameUi;
    Engine::Ref<Engine::Object> _onScreenControls;
    Engine::Ref<Engine::MeshRenderer> _screen;  ///< Shows the game camera's picture.
    std::string _faceplateListURL;
    bool _faceplateListLoaded = false;
    std::optional<std::vector<FaceplateData>> _faceplates;
};

}  // namespace Halvo
