/*
 * Plain records that become JSON request bodies or are filled from replies. Each one lists its
 * fields in a static Describe, whose quoted names are the JSON keys, so a C++ member can be
 * renamed freely while its key must stay as the server expects it. Records built in one step also
 * have a constructor that takes its strings by value and moves them in. LoginToken is what a
 * sign-in reply is read into, and ErrorResponse carries a failure back to the caller.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"
#include "foundation/saving/AccountData.h"

/// Records exchanged with the account server, keyed as the server names them.
namespace Kestrane {

// Body of the "auth/login" request.
struct LoginData {
    static void Describe(Engine::Schema<LoginData>& type) {
        type.Field("userName", &LoginData::userName).Field("password", &LoginData::password);
    }
    // Declaring the constructor below suppresses the implicit default one; without this line an
    // empty record could not be created and then filled from JSON.
    LoginData() = default;
    LoginData(std::string user, std::string pass) : userName(std::move(user)), password(std::move(pass)) {}
    std::string userName;
    std::string password;
};

// Body of the "auth/register" request, whose reply is read as a LoginToken just like that of a
// login.
struct SignupData {
    static void Describe(Engine::Schema<SignupData>& type) {
        type.Field("userName", &SignupData::userName)
            .Field("email", &SignupData::email)
            .Field("password", &SignupData::password);
    }
    SignupData() = default;
    // All three parameters are strings, so swapped arguments still compile; the order is user,
    // mail, password.
    SignupData(std::string user, std::string mail, std::string pass)
        : userName(std::move(user)), email(std::move(mail)), password(std::move(pass)) {}
    std::string userName;
    std::string email;
    std::string password;
};

struct VerifyData {
    static void Describe(Engine::Schema<VerifyData>& type) {
        type.Field("userName", &VerifyData::userName)
            .Field("verificationCode", &VerifyData::verificationCode);
    }
    VerifyData() = default;
    VerifyData(std::string user, int32_t code) : userName(std::move(user)), verificationCode(code) {}
    std::string userName;
    // The code is a number, not text: 0042 is held and sent as 42.
    int32_t verificationCode = 0;
};

// The first recovery step, which names the account by its mail address alone.
struct RecoveryData {
    static void Describe(Engine::Schema<RecoveryData>& type) { type.Field("email", &RecoveryData::email); }
    RecoveryData() = default;
    // Explicit, so that a bare string does not turn into a request record unnoticed.
    explicit RecoveryData(std::string mail) : email(std::move(mail)) {}
    std::string email;
};

/// The second recovery step: the code the user was sent, and the new password.
struct RecoverySubmitData {
    static void Describe(Engine::Schema<RecoverySubmitData>& type) {
        type.Field("email", &RecoverySubmitData::email)
            .Field("hash", &RecoverySubmitData::hash)
            .Field("newPass", &RecoverySubmitData::newPass);
    }
    RecoverySubmitData() = default;
    // The parameter `code` fills `hash`, the key under which the server takes it. Both "hash" and
    // "newPass" are among the keys whose values Transport hides in log text.
    RecoverySubmitData(std::string mail, std::string code, std::string pass)
        : email(std::move(mail)), hash(std::move(code)), newPass(std::move(pass)) {}
    std::string email;
    std::string hash;
    std::string newPass;
};

/// An open session: the signed-in user's record and the bearer token.
struct LoginToken {
    static void Describe(Engine::Schema<LoginToken>& type) {
        type.Field("user", &LoginToken::user).Field("token", &LoginToken::token);
    }
    // Its `_id` decides whether a user record fetched later may replace this one in the session.
    Saving::AccountData user;
    std::string token;
};

/// What a failure callback receives: the transport's error text and the reply's body.
struct ErrorResponse {
    static void Describe(Engine::Schema<ErrorResponse>& type) {
        type.Field("_code", &ErrorResponse::_code).Field("_msg", &ErrorResponse::_msg);
    }
    ErrorResponse() = default;
    ErrorResponse(std::string code, std::string msg) : _code(std::move(code)), _msg(std::move(msg)) {}
    // Text rather than a number: the transport's error, or VelkariApi's own message when a reply
    // arrived but held no session.
    std::string _code;
    std::string _msg;
};

/// One cloud save slot as the server keeps it; `savejson` holds the game's record as JSON text.
struct Savedata {
    static void Describe(Engine::Schema<Savedata>& type) {
        type.Field("_id", &Savedata::_id)
            .Field("gameId", &Savedata::gameId)
            .Field("userId", &Savedata::userId)
            .Field("slot", &Savedata::slot)
            .Field("savejson", &Savedata::savejson);
    }
    std::string _id;
    std::string gameId;
    std::string userId;
    int32_t slot = 0;
    // JSON carried inside a JSON string, so its quotes are escaped on the way: {"a":1} travels as
    // "{\"a\":1}".
    std::string savejson;
};

// The save text alone, without the ids and the slot that Savedata carries.
struct Savejson {
    static void Describe(Engine::Schema<Savejson>& type) { type.Field("savejson", &Savejson::savejson); }
    Savejson() = default;
    explicit Savejson(std::string s) : savejson(std::move(s)) {}
    std::string savejson;
};

struct PfpData {
    static void Describe(Engine::Schema<PfpData>& type) {
        type.Field("chain", &PfpData::chain).Field("hash", &PfpData::hash);
    }
    PfpData() = default;
    PfpData(std::string chainName, std::string id) : chain(std::move(chainName)), hash(std::move(id)) {}
    std::string chain;
    // Shares its key with the recovery code, so Transport hides this value in log text as well.
    std::string hash;
};

struct ProfileData {
    static void Describe(Engine::Schema<ProfileData>& type) {
        type.Field("bio", &ProfileData::bio)
            .Field("displayName", &ProfileData::displayName)
            .Field("links", &ProfileData::links);
    }
    ProfileData() = default;
    // The order is bio, display name, links, the same as in VelkariApi::SetProfile; the first two
    // are both strings and can be swapped unnoticed.
    ProfileData(std::string text, std::string name, std::vector<std::string> linkList)
        : bio(std::move(text)), displayName(std::move(name)), links(std::move(linkList)) {}
    std::string bio;
    std::string displayName;
    std::vector<std::string> links;
};

/// One client feedback record.
struct Feedback {
    static void Describe(Engine::Schema<Feedback>& type) {
        type.Field("gameId", &Feedback::gameId)
            .Field("title", &Feedback::title)
            .Field("feedbackType", &Feedback::feedbackType)
            .Field("description", &Feedback::description)
            .Field("rating", &Feedback::rating)
            .Field("coordinateX", &Feedback::coordinateX)
            .Field("coordinateY", &Feedback::coordinateY)
            .Field("coordinateZ", &Feedback::coordinateZ)
            .Field("area", &Feedback::area);
    }
    std::string gameId;
    std::string title;
    std::string feedbackType;
    std::string description;
    // The numbers start at 0 because a plain int or float member would otherwise hold an
    // indeterminate value in a record filled field by field.
    int32_t rating = 0;
    float coordinateX = 0;
    float coordinateY = 0;
    float coordinateZ = 0;
    std::string area;
};

}  // namespace Kestrane
