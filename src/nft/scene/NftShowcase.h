#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "nft/data/NftEnums.h"
#include "nft/data/NftTemplateObject.h"

namespace Engine {
class Label;
class Object;
class Template;
}  // namespace Engine

namespace NFT {

class NFTObject;

/// A place in the showcase for one kind of media: the NFT object template built there and what
/// it is set up with.
struct ShowcaseStand {
    static void Describe(Engine::Schema<ShowcaseStand>& type);
    NFTType _mediaType = NFTType::Image;
    Engine::Ref<Engine::Object> _place;
    std::shared_ptr<Engine::Template> _nftObject;
    float _size = 1;
    std::vector<std::string> _actions;
};

/// A gallery of a wallet's NFTs: lists the wallet's WAX assets and shows the first of each media
/// kind on the stand for that kind.
class NftShowcase : public Engine::Component {
public:
    static void Describe(Engine::Schema<NftShowcase>& type);

    /// The media kind that a template's attributes name ("video", "model", "audio"); a picture
    /// otherwise.
    static NFTType MediaTypeOf(const NftTemplateObject& nftTemplate);
    /// One line of the listing.
    static std::string ListingLine(const NftTemplateObject& nftTemplate);

    /// The objects built so far, one per filled stand.
    const std::vector<Engine::Ref<NFTObject>>& Shown() const { return _shown; }

private:
    void Start() override;
    void Show(const std::vector<NftTemplateObject>& templates);
    void SetStatus(const std::string& text);

    std::string _wallet;
    Engine::Ref<Engine::Label> _listing;
    Engine::Ref<Engine::Object> _viewer;
    std::vector<ShowcaseStand> _stands;
    std::vector<Engine::Ref<NFTObject>> _shown;
};

}  // namespace NFT
