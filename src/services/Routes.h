#pragma once

namespace Services {

class Router;
struct Context;

/// Sign-up, sign-in, verification, recovery, deletion, user reads and wallet links.
void AddAccountRoutes(Router& router, Context& context);
/// Follows, searches, loved collections, profile, and the client feedback records.
void AddSocialRoutes(Router& router, Context& context);
/// Cloud save slots.
void AddSaveRoutes(Router& router, Context& context);
/// The leaderboard.
void AddScoreRoutes(Router& router, Context& context);
/// The players' journal.
void AddJournalRoutes(Router& router, Context& context);
/// The feedback service's post.
void AddFeedbackRoutes(Router& router, Context& context);
/// The platform server's wallet token and mint order.
void AddPlatformRoutes(Router& router, Context& context);
/// The mint token service's password grant and the mint service's order.
void AddMintRoutes(Router& router, Context& context);

}  // namespace Services
