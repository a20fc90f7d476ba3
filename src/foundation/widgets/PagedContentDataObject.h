#pragma once
#include <string>

#include "foundation/idsystem/IdObject.h"

namespace PagedContent {

/// An identified item that a paged grid lists: a title and a description.
class PagedContentDataObject : public ID::IdObject {
public:
    static void Describe(Engine::Schema<PagedContentDataObject>& type) {
        type.Base<ID::IdObject>()
            .Field("Title", &PagedContentDataObject::Title)
            .Field("Description", &PagedContentDataObject::Description);
    }

    std::string Title;
    std::string Description;
};

}  // namespace PagedContent
