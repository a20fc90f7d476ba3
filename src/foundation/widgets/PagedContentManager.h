#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Content.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/widgets/PagedContentObject.h"

namespace Engine {
class InputAction;
struct InputActionContext;
class Label;
}  // namespace Engine

namespace PagedContent {

/// Lays a list of items out as pages of entries in a grid, one entry per item, made one per
/// frame, with page buttons, a page label and input actions to turn pages.
class PagedContentManager : public Engine::Component {
public:
    static void Describe(Engine::Schema<PagedContentManager>& type);

    /// Clears the page, keeps what it is given and, with items, shows the start page.
    /// With `nIsItemCount` each entry's number is its item's index instead of `number`;
    /// `rotatingPages` keeps both page buttons hidden.
    void PopulateCollections(std::vector<std::shared_ptr<ID::IdObject>> items, int number, ItemAction action,
                             int startPage, bool nIsItemCount, bool rotatingPages);
    /// Shows a page (0 to the last), making its entries one per frame.
    void SetPage(int page);
    void NextPage();
    void PreviousPage();
    void ClearPage();
    void SetLayout();

    /// Input actions that turn pages while the manager is enabled.
    void SetPageActions(std::shared_ptr<Engine::InputAction> previous,
                        std::shared_ptr<Engine::InputAction> next);

    int CurrentPage() const { return _currentPage; }
    const std::vector<Engine::Ref<PagedContentObject>>& PageContent() const { return _pageContent; }

    /// Seconds of scaled time a held page input waits before it turns another page.
    static constexpr float PageTurnDelay = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Task<void> FillPage(int page);
    void OnPreviousPage(const Engine::InputActionContext& context);
    void OnNextPage(const Engine::InputActionContext& context);
    void Subscribe(bool on);

    std::shared_ptr<Engine::Template> _pagedContentTemplate;  ///< One entry, carrying a `PagedContentObject`.
    Engine::Ref<Engine::Object> _contentParent;               ///< Holds a grid layout.
    glm::vec2 _cellSize{100};
    glm::vec2 _spacing{0};
    int _itemsPerPage = 30;
    Engine::Ref<Engine::Object> _prevButton;
    Engine::Ref<Engine::Object> _nextButton;
    Engine::Ref<Engine::Label> _pageNumber;
    std::shared_ptr<Engine::InputAction> _prevPageAction;
    std::shared_ptr<Engine::InputAction> _nextPageAction;

    int _currentPage = 0;
    int _totalPages = 0;
    int _number = 0;
    std::vector<Engine::Ref<PagedContentObject>> _pageContent;
    std::vector<std::shared_ptr<ID::IdObject>> _itemDatas;
    ItemAction _action;
    bool _nIsItemCount = false;
    float _buttonTimer = 0;
    bool _rotatingPages = false;
    int _fillGeneration = 0;  ///< A newer page stops the filling of an older one.
};

}  // namespace PagedContent
