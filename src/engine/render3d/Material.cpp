/*
 * Keeps a surface's colours, textures and keywords, and decides which texture is the base. The
 * names "_Color" and "_MainTex" lead to members of their own, and other names go to the maps, so
 * both ways of reaching the base colour see the same value.
 */
#include "engine/render3d/Material.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

void Material::Describe(Schema<Material>& type) {
    type.Field("_color", &Material::_color)
        .Field("_mainTexture", &Material::_mainTexture)
        .Field("_shininess", &Material::_shininess)
        .Field("_specular", &Material::_specular)
        .Field("_emission", &Material::_emission)
        .Field("_rim", &Material::_rim)
        .Field("_keywords", &Material::_keywords);
}

void Material::SetColor(const std::string& name, Color color) {
    if (name == "_Color")
        _color = color;
    else
        _colors[name] = color;
}

Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return _color;
    auto it = _colors.find(name);
    // A name that was never set reads as white, which changes nothing when multiplied; the lookup
    // adds no entry.
    return it == _colors.end() ? Color::White() : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (name == "_MainTex")
        _mainTexture = std::move(texture);
    else
        _textures[name] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    if (name == "_MainTex") return _mainTexture;
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> Material::BaseTexture() const {
    // A keyword that is on without a texture in "_BaseColorMap" falls through to the next choice,
    // so a half-configured material still gets its main texture.
    if (IsKeywordEnabled("BaseColorMap"))
        if (auto map = GetTexture("_BaseColorMap")) return map;
    if (_mainTexture) return _mainTexture;
    return GetTexture("_Albedo");
}

void Material::EnableKeyword(const std::string& keyword) {
    // The check keeps a keyword from being listed twice, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) _keywords.push_back(keyword);
}

// Removes every equal entry, and does nothing if there is none.
void Material::DisableKeyword(const std::string& keyword) { std::erase(_keywords, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

}  // namespace Engine
