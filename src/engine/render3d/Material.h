#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"

namespace Engine {

class Texture;

/// How a mesh surface is shaded: a base colour, optional textures by property name, shader
/// keywords, and the lighting terms. Renderers share a material until one asks for a copy of
/// its own; copies never change the original.
///
/// The base texture is "_BaseColorMap" while the keyword "BaseColorMap" is on, else "_MainTex",
/// else "_Albedo"; it is multiplied by the colour. `_emission` blends the lit result towards
/// the unlit base (1: a screen that shows its picture as it is).
class Material {
public:
    static void Describe(Schema<Material>& type);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A named colour property; "_Color" is the base colour.
    void SetColor(const std::string& name, Color color);
    Color GetColor(const std::string& name) const;

    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    /// The texture that the shader samples as the base, or null.
    std::shared_ptr<Texture> BaseTexture() const;

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

    float Shininess() const { return _shininess; }
    float Specular() const { return _specular; }
    float Emission() const { return _emission; }
    float Rim() const { return _rim; }
    void SetEmission(float emission) { _emission = emission; }

private:
    Color _color;
    std::shared_ptr<Texture> _mainTexture;  ///< "_MainTex".
    float _shininess = 32;
    float _specular = 0.35f;
    float _emission = 0;
    float _rim = 0.15f;  ///< Light along the silhouette, as a share of the key light.
    std::vector<std::string> _keywords;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
    std::map<std::string, Color> _colors;
};

}  // namespace Engine
