#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Schema.h"
#include "foundation/idsystem/IdObject.h"

namespace ID {

/// One numbered and named category of a registry, with its identified assets in order.
struct IdCategoryList {
    static void Describe(Engine::Schema<IdCategoryList>& type);

    /// The first asset with this id; null for id 0 (silently) or when none has it (logged).
    std::shared_ptr<IdObject> GetObject(int id) const;
    /// A copy of the list, in list order.
    std::vector<std::shared_ptr<IdObject>> GetArray() const { return _list; }

    std::string _groupName;
    int32_t _groupId = 0;
    std::vector<std::shared_ptr<IdObject>> _list;
};

/// A registry of identified assets in categories, searched in category order, first match
/// winning. Categories are matched by their own number or name, never by the assets' category.
class IdGroup {
public:
    static void Describe(Engine::Schema<IdGroup>& type);

    virtual ~IdGroup() = default;

    const IdCategoryList* GetCategory(int number) const;
    const IdCategoryList* GetCategory(std::string_view name) const;
    std::shared_ptr<IdObject> GetObject(int categoryNumber, int id) const;
    /// Null without a log line when the category or the asset is missing.
    std::shared_ptr<IdObject> GetObject(std::string_view categoryName, int id) const;
    /// By full-id text: two digits of category and four of id; later characters are ignored.
    std::shared_ptr<IdObject> GetObject(std::string_view fullIdText) const;

    /// The same lookups, as a derived asset type (null when the asset is another type).
    template <class T>
    std::shared_ptr<T> GetObjectAs(int categoryNumber, int id) const {
        return std::dynamic_pointer_cast<T>(GetObject(categoryNumber, id));
    }
    template <class T>
    std::shared_ptr<T> GetObjectAs(std::string_view fullIdText) const {
        return std::dynamic_pointer_cast<T>(GetObject(fullIdText));
    }

    std::vector<IdCategoryList> _categories;
};

}  // namespace ID
