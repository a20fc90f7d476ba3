/*
 * Enters the account client's components and records in the engine's TypeRegistry, each under a
 * text name. There is no logic here: each line ties one C++ type to one string, through Component
 * for types that live in a scene and through Record for plain data. The string is independent of
 * the C++ identifier, so renaming a class leaves its registered name as it was until the string is
 * changed too.
 */
#include "account/AccountTypes.h"

#include "account/core/CoreRecords.h"
#include "account/core/HashGenerator.h"
#include "account/core/VelkariAPI.h"
#include "account/highscores/DateSelecter.h"
#include "account/highscores/HighScore.h"
#include "account/highscores/HighscoreTable.h"
#include "account/highscores/ScoreObject.h"
#include "account/kestrane/AccountRecords.h"
#include "account/kestrane/VelkariApi.h"
#include "account/kestrane/WalletFetcher.h"

void RegisterAccountTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Kestrane::VelkariApi>("VelkariApi");
    TypeRegistry::Component<Halvo::WalletFetcher>("WalletFetcher");
    TypeRegistry::Component<Highscores::HighscoreTable>("HighscoreTable");
    TypeRegistry::Component<Highscores::ScoreObject>("ScoreObject");
    TypeRegistry::Component<Highscores::DateSelecter>("DateSelecter");
    TypeRegistry::Record<Kestrane::LoginData>("LoginData");
    TypeRegistry::Record<Kestrane::SignupData>("SignupData");
    TypeRegistry::Record<Kestrane::VerifyData>("VerifyData");
    TypeRegistry::Record<Kestrane::RecoveryData>("RecoveryData");
    TypeRegistry::Record<Kestrane::RecoverySubmitData>("RecoverySubmitData");
    TypeRegistry::Record<Kestrane::LoginToken>("LoginToken");
    // Here the name carries its namespace, unlike the records around it, so the string has to be
    // used in full.
    TypeRegistry::Record<Kestrane::ErrorResponse>("Kestrane::ErrorResponse");
    TypeRegistry::Record<Kestrane::Savedata>("Savedata");
    TypeRegistry::Record<Kestrane::Savejson>("Savejson");
    TypeRegistry::Record<Kestrane::PfpData>("PfpData");
    TypeRegistry::Record<Kestrane::ProfileData>("ProfileData");
    TypeRegistry::Record<Kestrane::Feedback>("Feedback");
    TypeRegistry::Record<Highscores::HighScore>("HighScore");
    TypeRegistry::Record<Highscores::Highscores>("Highscores");
    // In C++ this class and the first one registered differ only in the case of their last
    // letters, VelkariAPI and VelkariApi; the prefix in the string keeps the two names clearly
    // apart.
    TypeRegistry::Component<Core::VelkariAPI>("Core::VelkariAPI");
    TypeRegistry::Component<Core::HashGenerator>("HashGenerator");
    TypeRegistry::Record<Core::UserData>("Core::UserData");
    TypeRegistry::Record<Core::mintdata>("mintdata");
    TypeRegistry::Record<Core::accountData>("accountData");
    TypeRegistry::Record<Core::Experience>("Experience");
    TypeRegistry::Record<Core::Skills>("Skills");
    TypeRegistry::Record<Core::levelResponse>("levelResponse");
    TypeRegistry::Record<Core::xpdata>("xpdata");
    TypeRegistry::Record<Core::spdata>("spdata");
}
