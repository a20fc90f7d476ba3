/*
 * Holds an item, a number and an action for one grid entry and passes the first two to the action
 * on selection. Initialize has to come first, as Select does nothing while no action is stored.
 */
#include "foundation/widgets/PagedContentObject.h"

#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/TooltipTrigger.h"

namespace PagedContent {

void PagedContentObject::Describe(Engine::Schema<PagedContentObject>& type) {
    type.Base<ButtonEffects::ButtonEffect>()
        .Field("_loadObject", &PagedContentObject::_loadObject)
        .Field("_number", &PagedContentObject::_number)
        .Operation("Select", &PagedContentObject::Select);
}

void PagedContentObject::Initialize(std::shared_ptr<ID::IdObject> item, int number, ItemAction action) {
    // Returning here leaves the earlier item, number and action as they were, so an entry that
    // never had an item stays inert.
    if (!item) {
        Engine::Log::Info("Something went wrong while spawning this!!", this);
        return;
    }
    _number = number;
    _action = std::move(action);
    _data = std::move(item);
    // Without an icon or its rect, `_startSize` simply keeps its present value.
    if (Engine::Image* icon = _icon.Get())
        if (Engine::RectTransform* rect = icon->Rect()) _startSize = rect->SizeDelta();
}

void PagedContentObject::Select() {
    if (_action) _action(_data, _number);
}

void PagedContentObject::SetTooltip(const std::string& header, const std::string& subheader,
                                    const std::string& content) {
    GetObject().AddComponent<Tooltip::TooltipTrigger>().SetTooltip(header, subheader, content);
}

}  // namespace PagedContent
