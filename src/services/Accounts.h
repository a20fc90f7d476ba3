#pragma once

#include "services/Context.h"
#include "services/Http.h"

#include <optional>
#include <string>

namespace Services::Accounts {

/// The user record in the client's field order. Only its owner sees the e-mail address; codes,
/// hashes and passwords are never part of it.
std::optional<Json> Record(Database& db, const std::string& id, bool forOwner);
/// The record as its owner sees it; refuses an id that names nobody (the user may be gone).
Json OwnRecord(Database& db, const std::string& id);
/// Public records of the given users, in the given order, skipping ids that name nobody.
Json Records(Database& db, const std::vector<std::string>& ids);
bool Exists(Database& db, const std::string& id);

/// A new bearer token for the user; only its digest is kept.
std::string IssueToken(Context& context, const std::string& userId);
/// The user the request's bearer belongs to; refuses a missing, unknown or expired token.
std::string SignedInUser(Context& context, const Call& call);
/// The signed-in user, who must be the one the request names.
void RequireOwner(Context& context, const Call& call, const std::string& userId);
/// The bearer's user when the request carries a valid one, else empty; never refuses.
std::string OptionalUser(Context& context, const Call& call);

}  // namespace Services::Accounts
