/*
 * Finds identified assets by linear search, first over the categories and then over the chosen
 * category's list. Lookups by number and by full-id text end in the same method, which logs what
 * is missing, while the lookup by category name stays silent. Category pointers handed out point
 * into `_categories`, so they hold only as long as that vector is not changed.
 */
#include "foundation/idsystem/IdGroup.h"

#include "engine/host/Log.h"
#include "foundation/idsystem/IdText.h"

namespace ID {
namespace {

/// Characters of the full-id text that hold the category and the id.
constexpr size_t CategoryDigits = 2;
constexpr size_t IdDigits = 4;

void LogMissingCategory(std::string_view what) {
    Engine::Log::Info(fmt::format("Category {} is null!", what));
}
void LogMissingObject(int id) { Engine::Log::Info(fmt::format("IdObject {} is null!", id)); }

std::shared_ptr<IdObject> FindById(const IdCategoryList& category, int id) {
    // Empty entries in the list are skipped, and of two assets with the same id the earlier one is
    // returned.
    for (auto& object : category._list)
        if (object && object->Id() == id) return object;
    return nullptr;
}

}  // namespace

void IdCategoryList::Describe(Engine::Schema<IdCategoryList>& type) {
    type.Field("_groupName", &IdCategoryList::_groupName)
        .Field("_groupId", &IdCategoryList::_groupId)
        .Field("_list", &IdCategoryList::_list);
}

std::shared_ptr<IdObject> IdCategoryList::GetObject(int id) const {
    // Id 0 means no asset, so it is answered before the search and leaves no log line.
    if (id == 0) return nullptr;
    if (auto found = FindById(*this, id)) return found;
    LogMissingObject(id);
    return nullptr;
}

void IdGroup::Describe(Engine::Schema<IdGroup>& type) { type.Field("_categories", &IdGroup::_categories); }

const IdCategoryList* IdGroup::GetCategory(int number) const {
    for (auto& category : _categories)
        if (category._groupId == number) return &category;
    LogMissingCategory(std::to_string(number));
    return nullptr;
}

const IdCategoryList* IdGroup::GetCategory(std::string_view name) const {
    for (auto& category : _categories)
        if (category._groupName == name) return &category;
    LogMissingCategory(name);
    return nullptr;
}

std::shared_ptr<IdObject> IdGroup::GetObject(int categoryNumber, int id) const {
    const IdCategoryList* category = GetCategory(categoryNumber);
    if (!category) return nullptr;
    // Goes to FindById and not to the category's own GetObject, so id 0 is searched for like any
    // other number and logged when absent.
    if (auto found = FindById(*category, id)) return found;
    LogMissingObject(id);
    return nullptr;
}

std::shared_ptr<IdObject> IdGroup::GetObject(std::string_view categoryName, int id) const {
    // The first category with this name decides: if it lacks the id, a later one of the same name
    // is not tried.
    for (auto& category : _categories)
        if (category._groupName == categoryName) return FindById(category, id);
    return nullptr;
}

std::shared_ptr<IdObject> IdGroup::GetObject(std::string_view fullIdText) const {
    // Refusing texts under six characters keeps both substr calls below within range.
    if (fullIdText.size() < CategoryDigits + IdDigits) {
        Engine::Log::Info(fmt::format("IdObject {} is null!", fullIdText));
        return nullptr;
    }
    // "020015" gives category 2 and id 15. A part that is not a number becomes 0, and the lookup
    // goes on with that 0.
    int category = Detail::ParseInt(fullIdText.substr(0, CategoryDigits)).value_or(0);
    int id = Detail::ParseInt(fullIdText.substr(CategoryDigits, IdDigits)).value_or(0);
    return GetObject(category, id);
}

}  // namespace ID
