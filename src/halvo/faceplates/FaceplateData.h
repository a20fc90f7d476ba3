#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Types.h"
#include "nft/data/Rarity.h"

namespace Halvo {

/// The fourteen fields that describe a faceplate, shared by the designer's asset and the
/// downloaded record (the record's JSON keys are these field names).
struct FaceplateFields {
    std::string _title;  ///< Also tells apart the plate being applied.
    std::string _collabPartner;
    std::string _collabWallet;
    int32_t _maxSupply = 0;
    int32_t _price = 0;
    bool _getImagesFromURL = false;  ///< The face texture comes from the file host.
    std::string _collabIconURL;
    Core::Rarity _rarity = Core::Rarity::Infinite;
    Engine::Color _color;        ///< Body.
    Engine::Color _detailColor;  ///< Shoulder buttons.
    Engine::Color _buttonColor;  ///< Face buttons.
    std::string _textureURL;     ///< File name on the host, without folder and ".jpg".
    bool _useFaceplateColor = false;
    Engine::Color _faceplate;  ///< Face tint.

    static void Describe(Engine::Schema<FaceplateFields>& type) {
        using T = FaceplateFields;
        type.Field("_title", &T::_title)
            .Field("_collabPartner", &T::_collabPartner)
            .Field("_collabWallet", &T::_collabWallet)
            .Field("_maxSupply", &T::_maxSupply)
            .Field("_price", &T::_price)
            .Field("_getImagesFromURL", &T::_getImagesFromURL)
            .Field("_collabIconURL", &T::_collabIconURL)
            .Field("_rarity", &T::_rarity)
            .Field("_color", &T::_color)
            .Field("_detailColor", &T::_detailColor)
            .Field("_buttonColor", &T::_buttonColor)
            .Field("_textureURL", &T::_textureURL)
            .Field("_useFaceplateColor", &T::_useFaceplateColor)
            .Field("_faceplate", &T::_faceplate);
    }
};

/// A faceplate as the designer authors it; the list file is made from these.
struct Faceplate : FaceplateFields {
    static void Describe(Engine::Schema<Faceplate>& type) { type.Base<FaceplateFields>(); }
};

/// One entry of the downloaded faceplate list.
struct FaceplateData : FaceplateFields {
    static void Describe(Engine::Schema<FaceplateData>& type) { type.Base<FaceplateFields>(); }

    FaceplateData() = default;
    explicit FaceplateData(const Faceplate& f) : FaceplateFields(f) {}

    /// The list file's text for these assets, in their order. An absent entry is logged as
    /// "f is null??" and ends the conversion with an error.
    static std::string ConvertToJson(const std::vector<std::shared_ptr<Faceplate>>& faceplates);
    /// The texture's address below a folder URL: the name percent-encoded, so that it stays a
    /// single file name in that folder.
    static std::string TextureAddress(const std::string& folderUrl, const std::string& textureName);
};

/// The list file: {"_data": [...]}.
struct FaceplateDataList {
    static void Describe(Engine::Schema<FaceplateDataList>& type) {
        type.Field("_data", &FaceplateDataList::_data);
    }
    std::vector<FaceplateData> _data;
};

/// The designer's list of faceplate assets, converted into the list file.
struct FaceplateList {
    static void Describe(Engine::Schema<FaceplateList>& type) {
        type.Field("_faceplates", &FaceplateList::_faceplates);
    }
    std::vector<std::shared_ptr<Faceplate>> _faceplates;
};

}  // namespace Halvo
