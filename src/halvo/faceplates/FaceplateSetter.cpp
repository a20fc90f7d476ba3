/*
 * Dresses the console model's renderers in copies of the template materials, so one plate's
 * colours do not leak into the templates. ApplyFaceplate blacks the model out, notes the title in
 * currentPlate and waits for SetTexture to deliver the face. The title is compared again after the
 * waits, and a call overtaken by another plate ends without painting. Awake has to set the folder
 * address before a texture is fetched.
 */
#include "halvo/faceplates/FaceplateSetter.h"

#include "engine/host/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"

namespace Halvo {
namespace {

// Without a template a new material is made, so callers can set colours without a null check.
std::shared_ptr<Engine::Material> CopyOf(const std::shared_ptr<Engine::Material>& material) {
    return material ? material->Copy() : std::make_shared<Engine::Material>();
}

}  // namespace

void FaceplateSetter::Describe(Engine::Schema<FaceplateSetter>& type) {
    type.Field("_faceMat", &FaceplateSetter::_faceMat)
        .Field("_bodyMat", &FaceplateSetter::_bodyMat)
        .Field("_detailsMat", &FaceplateSetter::_detailsMat)
        .Field("_buttonsMat", &FaceplateSetter::_buttonsMat)
        .Field("_buttons", &FaceplateSetter::_buttons)
        .Field("_shoulders", &FaceplateSetter::_shoulders)
        .Field("_body", &FaceplateSetter::_body);
}

void FaceplateSetter::Awake() { url = Engine::Settings::Get("file_host_url") + "Faceplates/"; }

void FaceplateSetter::SetFaceplate(FaceplateData faceplate) { Run(ApplyFaceplate(std::move(faceplate))); }

Engine::Task<void> FaceplateSetter::ApplyFaceplate(FaceplateData f) {
    SetTempMaterials();
    currentPlate = f._title;
    auto body = CopyOf(_bodyMat), details = CopyOf(_detailsMat), buttons = CopyOf(_buttonsMat);
    auto face = co_await SetTexture(f);
    // If plate B is applied while A's texture loads, currentPlate holds B's title, and A stops
    // here.
    if (currentPlate != f._title) co_return;
    body->SetColor(f._color);
    details->SetColor(f._detailColor);
    buttons->SetColor(f._buttonColor);
    // A failed download or decoding costs only the face, which turns black; the other parts still
    // get the plate's colours.
    if (!face) {
        face = CopyOf(_faceMat);
        face->SetColor(Engine::Color::Black());
    }
    SetMaterials(buttons, details, body, face);
}

void FaceplateSetter::SetTempMaterials() {
    std::shared_ptr<Engine::Material> copies[4] = {CopyOf(_buttonsMat), CopyOf(_detailsMat), CopyOf(_bodyMat),
                                                   CopyOf(_faceMat)};
    for (auto& copy : copies) copy->SetColor(Engine::Color::Black());
    SetMaterials(copies[0], copies[1], copies[2], copies[3]);
}

void FaceplateSetter::SetMaterials(const std::shared_ptr<Engine::Material>& buttons,
                                   const std::shared_ptr<Engine::Material>& details,
                                   const std::shared_ptr<Engine::Material>& body,
                                   std::shared_ptr<Engine::Material> face) {
    for (auto& renderer : _buttons)
        if (auto* r = renderer.Get()) r->SetMaterial(buttons);
    for (auto& renderer : _shoulders)
        if (auto* r = renderer.Get()) r->SetMaterial(details);
    if (auto* r = _body.Get()) {
        auto& current = r->SharedMaterials();
        // Slot 0 takes the body and slot 1 the face, while slot 2 keeps what the renderer had.
        // With fewer than three slots, or an empty third, the body material fills it.
        std::shared_ptr<Engine::Material> kept = current.size() > 2 ? current[2] : nullptr;
        r->SetMaterials({body, std::move(face), kept ? kept : body});
    }
}

Engine::Task<std::shared_ptr<Engine::Material>> FaceplateSetter::SetTexture(FaceplateData f) {
    auto face = CopyOf(_faceMat);
    face->EnableKeyword(TextureKeyword);
    if (f._getImagesFromURL) {
        auto reply =
            co_await Engine::WebRequest::GetTexture(FaceplateData::TextureAddress(url, f._textureURL)).Send();
        if (!reply.Success() || currentPlate != f._title) co_return nullptr;
        auto texture = Engine::Texture::Decode(reply.Bytes(), f._textureURL);
        if (!texture) co_return nullptr;
        texture.value->SetSmooth(true);
        face->SetTexture(std::string("_") + TextureKeyword, texture.value);
    }
    // The tint goes on a downloaded texture too, not only on a plain face.
    face->SetColor(f._useFaceplateColor ? f._faceplate : Engine::Color::White());
    co_return face;
}

}  // namespace Halvo
