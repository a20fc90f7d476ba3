/*
 * Holds one user's account record as plain values and binds each member to a schema field of the
 * same name. It has no logic of its own: SaveManager keeps a copy inside the settings record and
 * blanks three of its values in the text it stores.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/data/Schema.h"

namespace Saving {

/// The account server's record of one user, as its replies carry it. The client only reads and
/// copies it; the local settings record keeps a copy of the signed-in user's.
struct AccountData {
    // A member added to the record also needs a line here, or the schema does not know of it. Each
    // name repeats the member's spelling exactly, including the underscore in `_id`.
    static void Describe(Engine::Schema<AccountData>& type) {
        using A = AccountData;
        type.Field("_id", &A::_id)
            .Field("userName", &A::userName)
            .Field("email", &A::email)
            .Field("displayName", &A::displayName)
            .Field("picturePath", &A::picturePath)
            .Field("pfpChain", &A::pfpChain)
            .Field("usePfp", &A::usePfp)
            .Field("bio", &A::bio)
            .Field("following", &A::following)
            .Field("followers", &A::followers)
            .Field("waxCollections", &A::waxCollections)
            .Field("waxWallet", &A::waxWallet)
            .Field("ethWallet", &A::ethWallet)
            .Field("tezWallet", &A::tezWallet)
            .Field("matWallet", &A::matWallet)
            .Field("imxWallet", &A::imxWallet)
            .Field("artist", &A::artist)
            .Field("transactions", &A::transactions)
            .Field("role", &A::role)
            .Field("viewedProfile", &A::viewedProfile)
            .Field("impressions", &A::impressions)
            .Field("isVerified", &A::isVerified)
            .Field("verificationCode", &A::verificationCode)
            .Field("passwordRecoveryTime", &A::passwordRecoveryTime)
            .Field("passwordRecoveryHash", &A::passwordRecoveryHash);
    }

    std::string _id;
    std::string userName;
    std::string email;
    std::string displayName;
    std::string picturePath;
    std::string pfpChain;
    bool usePfp = false;
    std::string bio;
    // The lists are held by value, so copying the record copies all their entries, and changing
    // the copy leaves the source as it was.
    std::vector<std::string> following;
    std::vector<std::string> followers;
    std::vector<std::string> waxCollections;
    std::string waxWallet;
    std::string ethWallet;
    std::string tezWallet;
    std::string matWallet;
    std::string imxWallet;
    bool artist = false;
    std::vector<std::string> transactions;
    std::string role;
    // Numbers start at 0 and flags at false, so a value that was never filled in looks the same as
    // one that is really zero or false.
    int32_t viewedProfile = 0;
    int32_t impressions = 0;
    bool isVerified = false;
    // SaveManager::StoredText sets this to 0 and empties the two recovery texts below, but only in
    // the copy it writes; the record in memory keeps them.
    int32_t verificationCode = 0;
    std::string passwordRecoveryTime;
    std::string passwordRecoveryHash;
};

}  // namespace Saving
