/*
 * Turns the designer's faceplates into the JSON text of the list file, and builds the address of a
 * face texture from a folder and a file name. The two functions share no state.
 */
#include "halvo/faceplates/FaceplateData.h"

#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/host/Log.h"

namespace Halvo {

std::string FaceplateData::ConvertToJson(const std::vector<std::shared_ptr<Faceplate>>& faceplates) {
    FaceplateDataList list;
    for (const auto& f : faceplates) {
        if (!f) {
            Engine::Log::Info("f is null??");
            throw std::invalid_argument("a faceplate of the list is missing");
        }
        list._data.emplace_back(*f);
    }
    return Engine::ToJson(list);
}

std::string FaceplateData::TextureAddress(const std::string& folderUrl, const std::string& textureName) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are read unsigned so that c >> 4 stays an index into the 16 digits. "../x" gives
    // "%2E.%2Fx.jpg": the first dot is escaped, the second already follows encoded text.
    for (unsigned char c : textureName) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '~';
        // A dot is kept only inside a name, so that "." and ".." cannot name a folder.
        if (c == '.' && !encoded.empty()) plain = true;
        if (plain) {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += Hex[c >> 4];
            encoded += Hex[c & 15];
        }
    }
    return folderUrl + encoded + ".jpg";
}

}  // namespace Halvo
