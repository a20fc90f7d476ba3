/*
 * Shows a list of items one page at a time, building the entries of a page from a template, one
 * per frame. PopulateCollections stores the items and settings, and every page change goes through
 * SetPage into the FillPage coroutine. Since a new page can be asked for while the last is still
 * being built, _fillGeneration tells a running fill that it is out of date. Page turns come from
 * the two operations or from input actions, which are held back by a timer and by the state of the
 * buttons.
 */
#include "foundation/widgets/PagedContentManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/InputAction.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"

namespace PagedContent {

void PagedContentManager::Describe(Engine::Schema<PagedContentManager>& type) {
    type.Field("_pagedContentTemplate", &PagedContentManager::_pagedContentTemplate)
        .Field("_contentParent", &PagedContentManager::_contentParent)
        .Field("_cellSize", &PagedContentManager::_cellSize)
        .Field("_spacing", &PagedContentManager::_spacing)
        .Field("_itemsPerPage", &PagedContentManager::_itemsPerPage)
        .Field("_prevButton", &PagedContentManager::_prevButton)
        .Field("_nextButton", &PagedContentManager::_nextButton)
        .Field("_pageNumber", &PagedContentManager::_pageNumber)
        .Operation("NextPage", &PagedContentManager::NextPage)
        .Operation("PreviousPage", &PagedContentManager::PreviousPage);
}

void PagedContentManager::PopulateCollections(std::vector<std::shared_ptr<ID::IdObject>> items, int number,
                                              ItemAction action, int startPage, bool nIsItemCount,
                                              bool rotatingPages) {
    ClearPage();
    _action = std::move(action);
    _itemDatas = std::move(items);
    _number = number;
    _nIsItemCount = nIsItemCount;
    _rotatingPages = rotatingPages;
    if (_itemDatas.empty()) return;
    SetPage(startPage);
    SetLayout();
}

// Destroys the entries built so far, skipping any already gone, and hides both page buttons. They
// stay hidden until a fill has run to its end.
void PagedContentManager::ClearPage() {
    for (auto& entry : _pageContent)
        if (PagedContentObject* object = entry.Get()) Engine::World::Get().Destroy(object->GetObject());
    if (Engine::Label* label = _pageNumber.Get()) label->SetText("");
    _pageContent.clear();
    if (Engine::Object* button = _prevButton.Get()) button->SetActive(false);
    if (Engine::Object* button = _nextButton.Get()) button->SetActive(false);
}

// Cell size and spacing come from this component and overwrite those of the parent's layout group;
// without a parent or a group nothing happens.
void PagedContentManager::SetLayout() {
    Engine::Object* parent = _contentParent.Get();
    if (!parent) return;
    if (auto* grid = parent->GetComponent<Engine::LayoutGroup>()) {
        grid->SetCellSize(_cellSize);
        grid->SetSpacing(_spacing);
    }
}

void PagedContentManager::SetPage(int page) { Run(FillPage(page)); }

Engine::Task<void> PagedContentManager::FillPage(int page) {
    // Each fill keeps its own number. If fill 4 is waiting for a frame when fill 5 starts, fill 4
    // wakes up, sees 5 and stops before adding more entries to the new page.
    int generation = ++_fillGeneration;
    ClearPage();
    int count = static_cast<int>(_itemDatas.size());
    // At least 1, so that a page size of zero or less cannot cause a division by zero below.
    int perPage = std::max(_itemsPerPage, 1);
    // The index of the last page that holds an item: a count that fills its pages exactly
    // offers no empty page after them.
    _totalPages = count > 0 ? (count - 1) / perPage : 0;
    // A page outside the range lands on the nearest end. With 13 items and 6 per page the last
    // index is 12 / 6 = 2, so asking for page 9 gives page 2.
    page = std::clamp(page, 0, _totalPages);
    _currentPage = page;
    if (Engine::Label* label = _pageNumber.Get())
        label->SetText(_totalPages > 1 ? fmt::format("{0}/{1}", page + 1, _totalPages + 1) : "");

    // Cut off at the item count: page 2 of those 13 items runs from index 12 to end 13 and so
    // holds a single entry.
    int end = std::min((page + 1) * perPage, count);
    for (int index = std::max(page * perPage, 0); index < end; ++index) {
        if (!_pagedContentTemplate) break;
        Engine::Object& entry = Engine::Content::Instantiate(*_pagedContentTemplate, _contentParent.Get());
        // The entry's number is then its index in the whole list, not on the page; otherwise every
        // entry gets the number the caller passed.
        if (_nIsItemCount) _number = index;
        if (auto* content = entry.GetComponent<PagedContentObject>()) {
            content->Initialize(_itemDatas[index], _number, _action);
            _pageContent.emplace_back(*content);
        } else {
            // An instance without a PagedContentObject cannot show an item, so it is removed and
            // not left as a blank cell.
            Engine::World::Get().Destroy(entry);
        }
        // Spreads the building over frames. Another fill may have started during the wait, so the
        // generation is compared right after it, before anything shared is touched again.
        co_await Engine::NextFrame();
        if (generation != _fillGeneration) co_return;
    }

    // Only a fill that was not overtaken gets here, so the selection moves once, to the first
    // entry of the finished page.
    if (!_pageContent.empty())
        if (PagedContentObject* first = _pageContent.front().Get())
            if (auto* selectable = first->GetComponent<Engine::Selectable>())
                Engine::EventSystem::SetSelected(selectable);

    // Leaves both buttons hidden, as ClearPage set them.
    if (_rotatingPages) co_return;
    // No previous button on the first page and no next button on the last; a single page shows
    // neither.
    if (Engine::Object* button = _prevButton.Get()) button->SetActive(_currentPage != 0);
    if (Engine::Object* button = _nextButton.Get()) button->SetActive(_currentPage != _totalPages);
}

void PagedContentManager::NextPage() {
    if (_currentPage < _totalPages) SetPage(_currentPage + 1);
}
void PagedContentManager::PreviousPage() {
    if (_currentPage > 0) SetPage(_currentPage - 1);
}

void PagedContentManager::SetPageActions(std::shared_ptr<Engine::InputAction> previous,
                                         std::shared_ptr<Engine::InputAction> next) {
    // The handlers must come off the old actions before these are replaced, or they would stay
    // attached there. While the component is disabled the actions are just stored, and OnEnable
    // subscribes to them.
    if (IsActiveAndEnabled()) Subscribe(false);
    _prevPageAction = std::move(previous);
    _nextPageAction = std::move(next);
    if (IsActiveAndEnabled()) Subscribe(true);
}

// Treats both actions alike and skips one that is not set. Besides adding or removing the handler
// it enables or disables the action itself, which anyone else using the same action will notice.
void PagedContentManager::Subscribe(bool on) {
    auto apply = [&](const std::shared_ptr<Engine::InputAction>& action,
                     void (PagedContentManager::*handler)(const Engine::InputActionContext&)) {
        if (!action) return;
        if (on) {
            action->Enable();
            action->Performed().Add(this, handler);
        } else {
            action->Disable();
            action->Performed().Remove(this, handler);
        }
    };
    apply(_prevPageAction, &PagedContentManager::OnPreviousPage);
    apply(_nextPageAction, &PagedContentManager::OnNextPage);
}

void PagedContentManager::OnEnable() { Subscribe(true); }
void PagedContentManager::OnDisable() { Subscribe(false); }

void PagedContentManager::Update() {
    // Stops counting once below zero, which is the state in which the handlers accept input.
    if (_buttonTimer >= 0) _buttonTimer -= Engine::Time::DeltaTime();
}

void PagedContentManager::OnPreviousPage(const Engine::InputActionContext&) {
    Engine::Object* button = _prevButton.Get();
    // A hidden button blocks its action too, so input cannot turn the page while it is still being
    // filled. Where no button is set, only the timer holds the action back.
    if ((button && !button->ActiveSelf()) || _buttonTimer >= 0) return;
    PreviousPage();
    _buttonTimer = PageTurnDelay;
}

void PagedContentManager::OnNextPage(const Engine::InputActionContext&) {
    Engine::Object* button = _nextButton.Get();
    if ((button && !button->ActiveSelf()) || _buttonTimer >= 0) return;
    NextPage();
    // Started after each accepted press, so that quick repeats do not race through the pages.
    _buttonTimer = PageTurnDelay;
}

}  // namespace PagedContent
