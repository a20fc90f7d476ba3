/*
 * Compares the type registry with a table of expected names, kinds and fields after
 * RegisterFoundationTypes has run. The loop looks up each row by name and compares the type's kind
 * and its list of own field names. Two lookups after it check one base type and one named
 * operation. Adding, renaming, removing or reordering a field of a listed type fails here until
 * its row is changed to match.
 */
#include <gtest/gtest.h>

#include "engine/data/Schema.h"
#include "foundation/FoundationTypes.h"

using Engine::TypeKind;
using Engine::TypeRegistry;

TEST(FoundationTypesTest, EveryTypeIsRegisteredWithItsFieldsInOrder) {
    // Must run before the lookups, which search the registry by name.
    RegisterFoundationTypes();
    struct Case {
        const char* name;
        TypeKind kind;
        std::vector<std::string> fields;  ///< Own fields, in declaration order.
    } cases[] = {
        {"IdObject", TypeKind::Asset, {"_categoryId", "_id", "_idType"}},
        {"IdCategoryList", TypeKind::Record, {"_groupName", "_groupId", "_list"}},
        {"IdGroup", TypeKind::Asset, {"_categories"}},
        {"IdTag", TypeKind::Record, {"_categoryId", "_id", "_idType"}},
        {"IDSystem", TypeKind::Component, {}},
        {"DebugProfile", TypeKind::Asset, {"_showLogs", "_prefix", "_prefixColor", "_hexColor"}},
        {"DebugProfiles",
         TypeKind::Asset,
         {"_addressable", "_tablet", "_application", "_actor", "_avatar", "_nft", "_property", "_camera",
          "_velkariApi", "_velkariHalvo", "_effects"}},
        {"PauseToggler", TypeKind::Component, {"_pauseEvent", "_unpauseEvent"}},
        {"TimedToggler", TypeKind::Component, {"_timerStart", "_timerSet", "_hideEvent", "_respawnEvent"}},
        {"EffectData",
         TypeKind::Asset,
         {"_title", "_effectType", "_effectTemplate", "_maxCapacity", "_startCapacity"}},
        {"EffectsManager", TypeKind::Component, {"_effectGroup", "_scoreEffect"}},
        {"ButtonEffect",
         TypeKind::Component,
         {"_text", "_icon", "_animType", "_useHoverAction", "_sizeChange"}},
        {"ControlsHint",
         TypeKind::Component,
         {"_label", "_worldText", "_mouseKeyboard", "_gamepad", "_touch", "_showSeconds", "_fadeSeconds",
          "_hiddenBehind"}},
        {"PagedContentDataObject", TypeKind::Asset, {"Title", "Description"}},
        {"PagedContentObject", TypeKind::Component, {"_loadObject", "_number"}},
        {"PagedContentManager",
         TypeKind::Component,
         {"_pagedContentTemplate", "_contentParent", "_cellSize", "_spacing", "_itemsPerPage", "_prevButton",
          "_nextButton", "_pageNumber"}},
        {"TooltipSystem", TypeKind::Component, {"tooltip", "isTablet", "multiplier"}},
        {"Tooltip",
         TypeKind::Component,
         {"_headerField", "_subheaderField", "_contentField", "_layoutElement", "_characterWrapLimit",
          "_tabletContainer", "_offset", "_avoid"}},
        {"TooltipTrigger", TypeKind::Component, {"header", "subheader", "content"}},
    };
    for (auto& c : cases) {
        const auto* type = TypeRegistry::Find(c.name);
        // Ends the whole test at the first missing type, because the lines below use the pointer.
        // Later rows then go unchecked.
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->Kind(), c.kind) << c.name;
        std::vector<std::string> fields;
        // Only names are collected; the types of the fields are not compared. Inherited fields are
        // not part of this list: EffectData builds on IdObject, yet its row has no _id.
        for (auto& field : type->OwnFields()) fields.push_back(field.name);
        // Compares number and order as well as names, so an empty row such as IDSystem's demands
        // that the type has no fields of its own.
        EXPECT_EQ(fields, c.fields) << c.name;
    }
    // Compares addresses: the base must be the very entry registered as IdObject. The loop has
    // already shown that both names are found.
    EXPECT_EQ(TypeRegistry::Find("EffectData")->Base(), TypeRegistry::Find("IdObject"));
    // Only checks that the operation can be found by name; it is not run.
    EXPECT_NE(TypeRegistry::Find("TimedToggler")->FindOperation("Hide"), nullptr);
}
