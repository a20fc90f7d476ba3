/*
 * Checks the sign-up form's rules as plain data, then drives the real account dialog against a
 * scripted server. A dialog test installs its replies with Script, builds the client, manager and
 * dialog with Open, fills boxes by path, calls the handler a button would call, and pumps frames
 * with RunUntil until the expected panel shows. Scripts and preferences go in before Open, because
 * the dialog may start a sign-in as soon as it exists. Outcomes are read from the visible panel,
 * the dialog's state, the login count and the requests the server received.
 */
#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "engine/data/Content.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/GameTypes.h"
#include "game/saving/SaveSystem.h"
#include "game/session/GameManager.h"
#include "game/ui/account/AccountErrors.h"
#include "game/ui/account/AccountUI.h"
#include "game/ui/account/SignupCheck.h"

using namespace Morvanthel;

namespace {

// A form is verified when the name, e-mail, password and match marks are all earned. The rows also
// fix the order of the checks: "abcdefgh" with the confirmation "other" reports the missing number
// and raises no match error, because the comparison is never reached. Two empty passwords are
// equal and still earn no match mark.
TEST(SignupCheckTest, FieldsEarnTheirMarksAndOnlyACompleteFormMayBeSent) {
    // The inputs come first, then the expected flags in the order the checks below read them.
    struct Case {
        const char *name, *user, *email, *password, *confirmation;
        // A missing mark is not the same as an error. "abcdef1" has seven characters and earns no
        // password mark, yet raises no password error and just gets the too-short text, while
        // eight characters without a number do raise one.
        bool verified, userMark, emailMark, passwordMark, matchMark, passwordError, matchError;
        const char* text;
    } cases[] = {
        {"complete", "mira", "a@b.c", "abcdefg1", "abcdefg1", true, true, true, true, true, false, false,
         SignupCheck::RuleText},
        {"seven characters", "mira", "a@b.c", "abcdef1", "abcdef1", false, true, true, false, true, false,
         false, SignupCheck::TooShortText},
        {"no number, stops before the confirmation", "mira", "a@b.c", "abcdefgh", "other", false, true, true,
         false, false, true, false, SignupCheck::NoNumberText},
        {"empty password", "mira", "a@b.c", "", "", false, true, true, false, false, false, false,
         SignupCheck::RuleText},
        {"four-character e-mail", "mira", "a@bc", "abcdefg1", "abcdefg1", false, true, false, true, true,
         false, false, SignupCheck::RuleText},
        {"no name", "", "a@b.c", "abcdefg1", "abcdefg1", false, false, true, true, true, false, false,
         SignupCheck::RuleText},
        {"a digit of another script", "mira", "a@b.c", "abcdefg\u0663", "abcdefg\u0663", true, true, true,
         true, true, false, false, SignupCheck::RuleText},
        {"letter case counts", "mira", "a@b.c", "Abcdefg1", "abcdefg1", false, true, true, true, false, false,
         true, SignupCheck::RuleText},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The check takes four strings and needs no dialog, so these rules can be tested without a
        // world or a server.
        SignupCheck check = SignupCheck::Of(c.user, c.email, c.password, c.confirmation);
        EXPECT_EQ(check.verified, c.verified);
        EXPECT_EQ(check.usernameVerified, c.userMark);
        EXPECT_EQ(check.emailVerified, c.emailMark);
        EXPECT_EQ(check.passwordVerified, c.passwordMark);
        EXPECT_EQ(check.passwordMatchVerified, c.matchMark);
        EXPECT_EQ(check.passwordError, c.passwordError);
        EXPECT_EQ(check.passwordMatchError, c.matchError);
        EXPECT_EQ(check.passwordText, c.text);
    }
}

/// The title's account dialog as the scene builds it, over the game manager's account client.
struct AccountDialogTest : AccountTest {
    // These three pointers stay null until Open has run, and they point at components that belong
    // to the world's objects.
    GameManager* manager = nullptr;
    Kestrane::VelkariApi* api = nullptr;
    AccountUI* dialog = nullptr;
    // Counts the dialog's login events. SetUp does not reset it, so in a test that loops over rows
    // it adds up across them.
    int logins = 0;

    // Types are registered before the base fixture starts, and the save system is reset so that
    // progress from an earlier test or row cannot leak into this one.
    void SetUp() override {
        RegisterAllTypes();
        AccountTest::SetUp();
        SaveSystem::ResetSaveSystem();
    }
    // Builds the manager and its client in one batch and fills the manager's _api field through
    // the type registry before the batch ends. The dialog is instantiated afterwards, when both
    // components and the link between them are in place.
    void Open() {
        auto& world = Engine::World::Get();
        world.BeginBatch();
        auto& object = world.CreateObject("GameManager");
        api = &object.AddComponent<Kestrane::VelkariApi>();
        manager = &object.AddComponent<GameManager>();
        *static_cast<Engine::Ref<Kestrane::VelkariApi>*>(
            Engine::TypeRegistry::Of<GameManager>().FindField("_api")->Address(manager)) = api;
        world.EndBatch();
        dialog = Engine::Content::Instantiate("ui/account/account_dialog").GetComponent<AccountUI>();
        // Subscribed after the dialog has been instantiated, so an event raised during
        // instantiation would not be counted.
        dialog->OnLoginEvent().Add([this] { ++logins; });
    }
    // The path is relative to the dialog and must exist, since the result of Find is dereferenced
    // unchecked.
    Engine::Object& At(const char* path) { return *dialog->GetObject().Find(path); }
    // Asks for visibility through the whole hierarchy, so a panel counts as hidden when the dialog
    // itself is switched off.
    bool Shown(const char* path) { return At(path).ActiveInHierarchy(); }
    void Type(const char* path, const char* text) {
        At(path).GetComponent<Engine::TextField>()->SetText(text);
    }
    Engine::Label& Text(const char* path) { return *At(path).GetComponent<Engine::Label>(); }
    /// The one panel of the dialog now shown (with the error popup apart).
    std::string ShownPanel() {
        // Names are joined with "+", so two panels left on together read as "Login+Waiting" and
        // fail a comparison with either name. With no panel on, the result is empty.
        std::string shown;
        for (const char* panel :
             {"Login", "Sign Up", "Verify", "Recover", "Reset", "Waiting", "Sign Out", "Account"})
            if (Shown(panel)) shown += shown.empty() ? panel : std::string("+") + panel;
        return shown;
    }
    // Puts the same password in both boxes, so the match never fails here. The default has nine
    // characters and a number and passes the check.
    void FillSignup(const char* password = "Lantern42") {
        Type("Sign Up/User/Box", "mira");
        Type("Sign Up/Email/Box", "m@x.io");
        Type("Sign Up/Password/Box", password);
        Type("Sign Up/Confirm/Box", password);
    }
};

// Each row runs one request into a failure and follows it through waiting, the popup and the
// return to the panel it came from. A 200 reply with an empty token counts as a failure too, and
// its whole body becomes the popup's text. A dropped connection has no body, so the dialog's own
// NoWords text stands in.
TEST_F(AccountDialogTest, FailuresShowTheServersWordsLiterallyEndTheWaitAndRetryTheirPanel) {
    struct Case {
        const char* name;
        const char* path;  // the request that fails
        Reply reply;
        const char* title;
        std::string words;       // the popup's text
        const char* retryPanel;  // shown once the popup is closed
        // The state after closing need not match the panel: recovery returns to its panel while
        // the state stays Error.
        LoginState retryState;
    } cases[] = {
        {"sign-up refused",
         "/auth/register",
         {409, "<b>That name</b> is taken."},
         AccountUI::SignupFailedTitle,
         "<b>That name</b> is taken.",
         "Sign Up",
         LoginState::Signup},
        {"sign-up without a token",
         "/auth/register",
         {200, R"({"user":{"_id":"u1"},"token":""})"},
         AccountUI::SignupFailedTitle,
         R"({"user":{"_id":"u1"},"token":""})",
         "Sign Up",
         LoginState::Signup},
        {"sign-in refused",
         "/auth/login",
         {401, "The user name or password is wrong."},
         AccountUI::LoginFailedTitle,
         "The user name or password is wrong.",
         "Login",
         LoginState::Login},
        {"sign-in unreachable",
         "/auth/login",
         {.drop = true},
         AccountUI::LoginFailedTitle,
         AccountErrors::NoWords,
         "Login",
         LoginState::Login},
        {"recovery of an unknown address",
         "/auth/forgotPassword",
         {404, "No account has that e-mail address."},
         AccountUI::RecoveryFailedTitle,
         "No account has that e-mail address.",
         "Recover",
         LoginState::Error},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a fresh fixture. The framework also calls SetUp before the test body and
        // TearDown after it, so both must bear repeated calls.
        SetUp();
        // Answers whatever is requested with the row's reply; the row's path just picks the branch
        // below.
        Script([&](const ReceivedRequest&) { return c.reply; });
        Open();
        if (std::string(c.path) == "/auth/register") {
            dialog->StartRegister();
            FillSignup();
            // Signup sends nothing for an unverified form, so a rejected form would otherwise show
            // up later as a wait that never ends.
            ASSERT_TRUE(dialog->IsInputVerified());
            dialog->Signup();
        } else if (std::string(c.path) == "/auth/forgotPassword") {
            dialog->StartLogin();
            dialog->OpenPasswordReset();
            Type("Recover/Email/Box", "nobody@x.io");
            dialog->OnResetPassword();
        } else {
            dialog->StartLogin();
            Type("Login/User/Box", "mira");
            Type("Login/Password/Box", "Lantern42");
            dialog->Login();
        }
        // Read before any frame has run: the handler itself switches to the waiting panel.
        EXPECT_EQ(ShownPanel(), "Waiting");
        ASSERT_TRUE(RunUntil([&] { return Shown("Error"); }));
        EXPECT_EQ(Text("Error/Title").Text(), c.title);
        EXPECT_EQ(Text("Error/Text").Text(), c.words);
        // The server's words may contain markup such as <b>, which has to appear as typed
        // characters.
        EXPECT_TRUE(Text("Error/Text").Literal());
        // One more frame gives a panel that would be switched on late the chance to show itself.
        Engine::World::Get().Frame();
        EXPECT_EQ(ShownPanel(), "") << "neither the waiting panel nor the verification panel stays";
        EXPECT_EQ(dialog->State(), LoginState::Error);
        EXPECT_FALSE(api->IsLoggedIn());
        EXPECT_EQ(logins, 0);
        dialog->GetObject().Find("Error")->GetComponent<AccountErrors>()->Close();
        EXPECT_EQ(ShownPanel(), c.retryPanel);
        EXPECT_EQ(dialog->State(), c.retryState);
        TearDown();
    }
}

// Follows a new account from the form to the verified code. A refused form and an oversized code
// are tried on the way, and both must leave the dialog where it was.
TEST_F(AccountDialogTest, SignUpLoadsTheNewAccountAndAsksForTheCodeWhichClosesTheDialog) {
    // Routes by method and path: registration returns a session, the save lookup returns "null"
    // for an account without progress, and posting a save returns a new record. The last line
    // answers the rest, the verification included.
    Script([](const ReceivedRequest& request) {
        if (request.path == "/auth/register") return Reply{201, SessionReply()};
        if (request.method == "GET" && request.path.starts_with("/savedata/")) return Reply{200, "null"};
        if (request.method == "POST" && request.path.starts_with("/savedata/"))
            return Reply{200, R"({"_id":"rec-1","savejson":"{\"_corruptionPoints\":0}"})"};
        return Reply{200, "Verified."};
    });
    Open();
    dialog->StartRegister();
    FillSignup("short1");
    EXPECT_FALSE(Shown("Sign Up/Password OK")) << "a too-short password earns no mark";
    dialog->Signup();
    // A count of zero also shows that opening the dialog without a remembered user sends nothing.
    EXPECT_EQ(SeenCount(), 0u) << "an unchecked form is not sent";
    FillSignup();
    dialog->Signup();
    ASSERT_TRUE(RunUntil([&] { return Shown("Verify"); }));
    EXPECT_EQ(ShownPanel(), "Verify");
    EXPECT_EQ(logins, 1) << "the new account's progress loads as after a sign-in";

    // 9999999999 is above 4294967295, the largest unsigned 32-bit value, so it cannot be read as a
    // code.
    Type("Verify/Code/Box", "9999999999");
    size_t before = SeenCount();
    dialog->OnVerify();
    EXPECT_EQ(ShownPanel(), "Verify") << "a code beyond 32 bits sends nothing";
    // The spaces around the code must be dropped: the body expected below carries the bare number
    // 123456.
    Type("Verify/Code/Box", " 123456 ");
    dialog->OnVerify();
    ASSERT_TRUE(RunUntil([&] { return !dialog->GetObject().ActiveSelf(); }));
    EXPECT_EQ(dialog->State(), LoginState::None);
    auto verify = server.Received();
    // Stops the test before back() could be called on an empty list.
    ASSERT_GT(verify.size(), before);
    EXPECT_EQ(verify.back().path, "/auth/verify");
    EXPECT_EQ(verify.back().body, R"({"userName":"mira","verificationCode":123456})");
}

// The preferences are written before Open because the remembered sign-in starts with the dialog.
// The reply is held, which keeps the Startup state in place long enough to be observed, and
// Release then lets it finish.
TEST_F(AccountDialogTest, ARememberedSignInKeepsTheDialogWaitingThenClosesIt) {
    Engine::Preferences::SetInt(Kestrane::VelkariApi::RememberMeKey, 1);
    Engine::Preferences::SetString(Kestrane::VelkariApi::UsernameKey, "mira");
    Script([](const ReceivedRequest&) { return Reply{.status = 200, .body = SessionReply(), .hold = true}; });
    Open();
    Engine::World::Get().Frame();
    EXPECT_EQ(dialog->State(), LoginState::Startup);
    EXPECT_EQ(ShownPanel(), "Waiting");
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return dialog->State() != LoginState::Startup; }));
    EXPECT_EQ(dialog->State(), LoginState::None);
    EXPECT_FALSE(dialog->GetObject().ActiveSelf());
    EXPECT_TRUE(api->IsLoggedIn());
}

}  // namespace
