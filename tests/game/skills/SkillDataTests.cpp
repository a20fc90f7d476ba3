/*
 * Fixes the exact text of skill descriptions and the names and order of the registered fields of
 * the run data types. Both are compared in full, so a changed sign, line break, field name or
 * position fails.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "engine/data/Schema.h"
#include "game/skills/RunDataTypes.h"

using namespace Morvanthel;

TEST(SkillDataTest, DescriptionListsMultipliersThenAdditionsWithDrawbacksInRed) {
    auto skill = SkillFixture::Make(1, 1);
    skill->SetDescription("Sharper shots.");
    // Multipliers are fractions shown as percentages with two decimals, so 0.1 becomes +10.00 %,
    // while additions are shown as they are. A plus appears only above zero, and the entries
    // marked true are the red ones. The last stat has no name, so its number stands in for it.
    skill->Set("Edge", SpecialSkills::None,
               {{StatNames::ProjectileDamage, 0.1f, false},
                {StatNames::Speed, -0.25f, true},
                {StatNames::XpGain, 0, false}},
               {{StatNames::Hp, 2, false},
                {StatNames::ProjectilePiercing, -1, true},
                {StatNames::Zoom, 0, false},
                {StatNames(57), 1, false}});
    // The line break of a red entry lies inside the colour tag, so the closing tag stands directly
    // before the next entry.
    EXPECT_EQ(skill->Description(),
              "Sharper shots.\n"
              "ProjectileDamage: +10.00 %\n"
              "<color=red>Speed: -25.00 %\n</color>"
              "XpGain: 0.00 %\n"
              "Hp: +2\n"
              "<color=red>ProjectilePiercing: -1\n</color>"
              "Zoom: 0\n"
              "57: +1\n");
    // Hiding the rank drops both lists and leaves the text with its line break.
    skill->SetHideSkillRank(true);
    EXPECT_EQ(skill->Description(), "Sharper shots.\n");

    auto bare = SkillFixture::Make(1, 2);  // no lists at all
    // The special skill adds no line of its own to the description.
    bare->Set("Bare", SpecialSkills::Shield, {}, {});
    bare->SetDescription("A shield.");
    EXPECT_EQ(bare->Description(), "A shield.\n");
}

TEST(SkillDataTest, FieldsAreDescribedInOrderAfterTheIdentity) {
    RegisterRunDataTypes();
    struct Case {
        const char* name;
        std::vector<std::string> fields;
    } cases[] = {
        {"SkillData",
         {"_description", "Title", "_specialSkill", "_multipliers", "_additions", "_icon", "_requiredSkills",
          "_rank", "_hideSkillRank", "_inRideda"}},
        {"StatMultiplier", {"stat", "multiplier", "negative"}},
        {"StatAddition", {"stat", "addition", "negative"}},
        {"SkillManager", {"_skills", "_emptySkill", "_availableSkills", "_levelUpSkillCategories"}},
        {"InventoryItem", {"Title", "Icon", "Price", "Description", "HasEffect", "Effect"}},
        {"InventorySlot", {"_item", "_quantity"}},
        {"Inventory", {"_startInventory", "MaxSize"}},
        {"CharacterData",
         {"_name", "_baseHp", "_baseSpeed", "_baseDamage", "_baseMagic", "_baseMagnetPower", "_baseXpGain",
          "_baseShieldRespawn", "_baseKnockbackActivationRate", "_baseBurnFieldActivationRate"}},
    };
    for (auto& c : cases) {
        auto* type = Engine::TypeRegistry::Find(c.name);
        ASSERT_NE(type, nullptr) << c.name;
        std::vector<std::string> fields;
        // OwnFields leaves out what a type inherits, which is why the SkillData list begins with
        // _description and the base type is checked separately below.
        for (auto& field : type->OwnFields()) fields.push_back(field.name);
        EXPECT_EQ(fields, c.fields) << c.name;
    }
    EXPECT_EQ(Engine::TypeRegistry::Find("SkillData")->Base(), &Engine::TypeRegistry::Of<ID::IdObject>());
    auto* stats = Engine::TypeRegistry::Find("Stats");
    ASSERT_NE(stats, nullptr);
    // For Stats only the first and the last field are fixed, so fields between them can change
    // without failing here.
    EXPECT_EQ(stats->OwnFields().front().name, "StatList");
    EXPECT_EQ(stats->OwnFields().back().name, "StoneWall");
}
