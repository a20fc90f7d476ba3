#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Schema.h"

/// Kind tag of an identified asset; stored as its number, read by nothing.
enum class IdType : int {
    Actor = 0,
    Quest = 1,
    Item = 2,
    Avatar = 3,
    Effect = 4,
    Profession = 5,
    Conversation = 6,
    Application = 7,
};

template <>
struct Engine::EnumNames<IdType> {
    static const std::vector<std::pair<std::string_view, int>>& Names() {
        static const std::vector<std::pair<std::string_view, int>> names = {
            {"Actor", 0},  {"Quest", 1},      {"Item", 2},         {"Avatar", 3},
            {"Effect", 4}, {"Profession", 5}, {"Conversation", 6}, {"Application", 7},
        };
        return names;
    }
};

/// A category number, id and kind kept together in a record, without the asset around them.
struct IdTag {
    static void Describe(Engine::Schema<IdTag>& type) {
        type.Field("_categoryId", &IdTag::_categoryId)
            .Field("_id", &IdTag::_id)
            .Field("_idType", &IdTag::_idType);
    }

    int _categoryId = 0;
    int _id = 0;
    IdType _idType = IdType::Actor;
};
