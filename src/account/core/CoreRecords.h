/*
 * Plain records that travel to and from the platform server, each with a Describe that pairs a key
 * with a member. VelkariAPI reads the token and stats replies into UserData and accountData, and
 * writes mintdata as the mint order. Numbers start at zero and flags at false, so a fresh record
 * is well defined before anything is read into it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"

/// Records of the platform server: the wallet token, the mint order and the stats reply.
namespace Core {

/// The token reply; only `token` is used.
struct UserData {
    static void Describe(Engine::Schema<UserData>& type) {
        type.Field("id", &UserData::id)
            .Field("username", &UserData::username)
            .Field("wallet", &UserData::wallet)
            .Field("token", &UserData::token);
    }
    int32_t id = 0;
    std::string username;
    std::string wallet;
    std::string token;
};

/// The mint order; `date` and `hour` go out empty.
struct mintdata {
    static void Describe(Engine::Schema<mintdata>& type) {
        type.Field("collection", &mintdata::collection)
            .Field("schema", &mintdata::schema)
            .Field("template", &mintdata::template_)
            .Field("date", &mintdata::date)
            .Field("hour", &mintdata::hour)
            .Field("hash", &mintdata::hash);
    }
    std::string collection;
    std::string schema;
    // The word template is reserved in C++, hence the trailing underscore; Describe gives the
    // member the key "template", without it.
    int32_t template_ = 0;
    std::string date;
    std::string hour;
    // VelkariAPI::Mint fills this with the SHA-256 of the keyword followed by the wallet address;
    // the other fields of the order do not enter it.
    std::string hash;
};

struct Experience {
    static void Describe(Engine::Schema<Experience>& type) {
        // Keys keep their own letter case: the limit is maxXP here but maxSp in Skills.
        type.Field("name", &Experience::name)
            .Field("level", &Experience::level)
            .Field("xp", &Experience::xp)
            .Field("maxXP", &Experience::maxXP);
    }
    std::string name;
    int32_t level = 0;
    int32_t xp = 0;
    int32_t maxXP = 0;
};

struct Skills {
    static void Describe(Engine::Schema<Skills>& type) {
        type.Field("name", &Skills::name)
            .Field("level", &Skills::level)
            .Field("sp", &Skills::sp)
            .Field("maxSp", &Skills::maxSp)
            .Field("icon", &Skills::icon);
    }
    std::string name;
    int32_t level = 0;
    int32_t sp = 0;
    int32_t maxSp = 0;
    std::shared_ptr<Engine::Sprite> icon;  ///< Not carried by the reply.
};

/// The stats reply; a new record holds two empty arrays.
struct accountData {
    // The elements of both lists have a Describe of their own, so a new key for a skill belongs in
    // Skills, not here.
    static void Describe(Engine::Schema<accountData>& type) {
        type.Field("experiences", &accountData::experiences).Field("skills", &accountData::skills);
    }
    std::vector<Experience> experiences;
    std::vector<Core::Skills> skills;
};

/// Declared reply of the experience and skill writes.
struct levelResponse {
    static void Describe(Engine::Schema<levelResponse>& type) {
        type.Field("message", &levelResponse::message).Field("levelUp", &levelResponse::levelUp);
    }
    std::string message;
    bool levelUp = false;
};

/// Declared request of the experience write.
struct xpdata {
    static void Describe(Engine::Schema<xpdata>& type) {
        type.Field("name", &xpdata::name)
            .Field("experience", &xpdata::experience)
            .Field("date", &xpdata::date)
            .Field("hour", &xpdata::hour)
            .Field("hash", &xpdata::hash);
    }
    // Text throughout, the amount included, so a number has to be turned into a string before it
    // is stored here.
    std::string name, experience, date, hour, hash;
};

/// Declared request of the skill write.
struct spdata {
    static void Describe(Engine::Schema<spdata>& type) {
        type.Field("name", &spdata::name)
            .Field("sp", &spdata::sp)
            .Field("date", &spdata::date)
            .Field("hour", &spdata::hour)
            .Field("hash", &spdata::hash);
    }
    std::string name, sp, date, hour, hash;
};

enum class StatType { Red = 0, Orange = 1, Yellow = 2, Green = 3, Blue = 4, Purple = 5, White = 6 };

// Each value is written out, so a name inserted in the middle leaves the other numbers unchanged;
// they run without a gap from 0 to 16.
enum class SkillType {
    Woodcutting = 0,
    Geology = 1,
    Herbalism = 2,
    Archeology = 3,
    Fishing = 4,
    Entomology = 5,
    Shortsword = 6,
    Axe = 7,
    Spear = 8,
    Bow = 9,
    Fists = 10,
    Katana = 11,
    Greatsword = 12,
    Dagger = 13,
    Hammer = 14,
    Wand = 15,
    EleBlob = 16,
};

}  // namespace Core
