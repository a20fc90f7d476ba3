#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "halvo/faceplates/FaceplateData.h"

namespace Halvo {

/// Paints one console model with a faceplate: fresh copies of the template materials, coloured
/// by the plate, and a face that is a tint or a texture from the file host. Only the plate
/// applied last paints: a slower earlier download is dropped.
class FaceplateSetter : public Engine::Component {
public:
    static void Describe(Engine::Schema<FaceplateSetter>& type);
    static constexpr const char* TextureKeyword = "BaseColorMap";

    /// Starts painting and returns at once.
    void SetFaceplate(FaceplateData faceplate);
    Engine::Task<void> ApplyFaceplate(FaceplateData faceplate);
    void SetTempMaterials();
    void SetMaterials(const std::shared_ptr<Engine::Material>& buttons,
                      const std::shared_ptr<Engine::Material>& details,
                      const std::shared_ptr<Engine::Material>& body, std::shared_ptr<Engine::Material> face);
    /// The face material for a plate, or null when its texture could not be had.
    Engine::Task<std::shared_ptr<Engine::Material>> SetTexture(FaceplateData faceplate);

    const std::string& CurrentPlate() const { return currentPlate; }
    /// The folder of the face textures on the file host.
    const std::string& Url() const { return url; }

private:
    void Awake() override;

    std::shared_ptr<Engine::Material> _faceMat, _bodyMat, _detailsMat, _buttonsMat;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _buttons;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _shoulders;
    Engine::Ref<Engine::MeshRenderer> _body;
    std::string url;
    std::string currentPlate;
};

}  // namespace Halvo
