// Minting by both routes against the local services program, checked in its own database.
#include <sqlite3.h>

#include "NftFixture.h"
#include "account/core/VelkariAPI.h"
#include "nft/minting/NFTMinting.h"
#include "support/ServicesProgram.h"

using namespace NFT;

namespace {

/// The rows of the services' mint table as "route minter owner collection schema template".
std::vector<std::string> Mints(const std::filesystem::path& dataDir) {
    // Stays empty when the database cannot be opened or the query cannot be prepared, so a caller
    // comparing rows then sees a mismatch.
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir / "services.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The columns are joined by single spaces, so an empty one shows up as two spaces in a
        // row.
        sqlite3_prepare_v2(db,
                           "SELECT route || ' ' || minter || ' ' || owner || ' ' || collection || ' ' || "
                           "schema_name || ' ' || template_id FROM mints ORDER BY id",
                           -1, &statement, nullptr);
        // The statement stays null if preparing failed, which skips the loop, and finalizing null
        // does nothing.
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return rows;
}

}  // namespace

// Starts the services program on a fresh folder for each test, so the mint table begins empty and
// its whole content can be compared.
struct MintServicesTest : NftTest {
    ServicesTest::TempDir dir;
    std::unique_ptr<ServicesTest::ServicesProcess> services;
    std::string base;

    void SetUp() override {
        NftTest::SetUp();
        // The services read the keyword from the variable that sets the game's own.
        setenv("MORVANTHEL_PLATFORM_HASH_SECRET", "k3y!", 1);
        // Started after the variable is set, because a process gets its environment when it is
        // launched.
        services = std::make_unique<ServicesTest::ServicesProcess>(dir.path());
        // The port is known only once the program is running, so the address is put together here.
        base = "http://127.0.0.1:" + std::to_string(services->port()) + "/";
        Engine::Settings::Set(Core::VelkariAPI::KeywordSetting, {"k3y!"});
    }
    void TearDown() override {
        // Stops the program before its variable is removed and before the temporary folder goes
        // with the fixture.
        services.reset();
        unsetenv("MORVANTHEL_PLATFORM_HASH_SECRET");
        NftTest::TearDown();
    }
};

TEST_F(MintServicesTest, MainRouteMintsToTheStoredWaxWallet) {
    Engine::Settings::Set(Core::VelkariAPI::BaseEndpointSetting, {base + "platform/"});
    Engine::Preferences::SetString("WaxWallet", "mira.wam");
    int succeeded = 0;
    NFTMinting::MintTemplate(NFTTemplateInfo(321, "lights", "lanterns", Chain::Wax), [&] { ++succeeded; });
    // MintTemplate gives nothing to await, so its callback is the sign that the mint is done.
    ASSERT_TRUE(RunUntil([&] { return succeeded == 1; }));
    // The two spaces after the route are an empty minter: this route records only the owner, taken
    // from WaxWallet.
    EXPECT_EQ(Mints(dir.path()), std::vector<std::string>{"platform  mira.wam lanterns lights 321"});

    // A keyword that the services do not share makes a hash they refuse.
    Engine::Settings::Set(Core::VelkariAPI::KeywordSetting, {"nope"});
    // Awaited directly, so the refusal has arrived before the checks. The callback is not called
    // and template 322 adds no row.
    Await(Core::VelkariAPI::Mint("lanterns", "lights", 322, [&] { ++succeeded; }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(Logged("ERROR! HTTP error 403"));
    EXPECT_EQ(Mints(dir.path()).size(), 1u);
}

TEST_F(MintServicesTest, DirectRouteMintsAsTheMinterForTheStoredWallet) {
    // The direct route signs in as a service user, so that account has to be registered first.
    // Status 201 means it was created.
    auto signUp = Engine::WebRequest::Post(
        base + "account/auth/register",
        R"({"userName":"minter","email":"minter@example.org","password":"pa55-phrase-14"})");
    ASSERT_EQ(Await(signUp.Send()).status, 201);
    Engine::Settings::Set(NFTMinting::TokenEndpointSetting, {base + "mint/token"});
    Engine::Settings::Set(NFTMinting::MintEndpointSetting, {base + "mint/assets"});
    Engine::Settings::Set(NFTMinting::ServiceUserSetting, {"minter"});
    Engine::Settings::Set(NFTMinting::ServicePasswordSetting, {"pa55-phrase-14"});
    Engine::Settings::Set(NFTMinting::MinterAccountSetting, {"minter.wam"});
    // This route takes the owner from Wallet, whereas the main route above used WaxWallet.
    Engine::Preferences::SetString("Wallet", "mira.wam");
    int succeeded = 0;
    Await(NFTMinting::AuthTask("lanterns", "lights", 7, [&] { ++succeeded; }));
    EXPECT_EQ(succeeded, 1);
    // Minter and owner differ here: the configured account mints, and the asset goes to the stored
    // wallet.
    EXPECT_EQ(Mints(dir.path()), std::vector<std::string>{"service minter.wam mira.wam lanterns lights 7"});

    // Without a wallet the service refuses in its reply, which reaches the log and the analytics.
    Engine::Preferences::SetString("Wallet", "");
    Await(NFTMinting::AuthTask("lanterns", "lights", 8, [&] { ++succeeded; }));
    // Still 1 from the first mint, so the refused one did not call back, and the table keeps its
    // single row.
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(Logged("Error! new_asset_owner is not an account"));
    EXPECT_EQ(Mints(dir.path()).size(), 1u);
}
