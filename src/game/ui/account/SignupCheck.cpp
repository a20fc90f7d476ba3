/*
 * Checks the sign-up entries and gathers the marks, messages and log lines for the form in one
 * result. User name and email are both judged whatever the other gives, while the password checks
 * stop at a missing digit or a mismatch.
 */
#include "game/ui/account/SignupCheck.h"

#include <algorithm>
#include <iterator>

#include "engine/render/text/TextLayout.h"

namespace Morvanthel {

namespace {

/// The first code point of every run of ten decimal digits, zero to nine, in the Unicode tables.
constexpr char32_t DigitRuns[] = {
    0x30,    0x660,   0x6f0,   0x7c0,   0x966,   0x9e6,   0xa66,   0xae6,   0xb66,   0xbe6,   0xc66,
    0xce6,   0xd66,   0xde6,   0xe50,   0xed0,   0xf20,   0x1040,  0x1090,  0x17e0,  0x1810,  0x1946,
    0x19d0,  0x1a80,  0x1a90,  0x1b50,  0x1bb0,  0x1c40,  0x1c50,  0xa620,  0xa8d0,  0xa900,  0xa9d0,
    0xa9f0,  0xaa50,  0xabf0,  0xff10,  0x104a0, 0x10d30, 0x11066, 0x110f0, 0x11136, 0x111d0, 0x112f0,
    0x11450, 0x114d0, 0x11650, 0x116c0, 0x11730, 0x118e0, 0x11950, 0x11c50, 0x11d50, 0x11da0, 0x16a60,
    0x16ac0, 0x16b50, 0x1d7ce, 0x1d7d8, 0x1d7e2, 0x1d7ec, 0x1d7f6, 0x1e140, 0x1e2f0, 0x1e950, 0x1fbf0,
};
constexpr char32_t DigitsPerRun = 10;

}  // namespace

// Only the last run starting at or below the character can hold it, which requires the table to
// stay sorted. For '7' (0x37) the run starts at 0x30 and the distance is 7, a digit; for 'A'
// (0x41) it is 17, so not. Below 0x30 there is no run.
bool IsDecimalDigit(char32_t c) {
    auto after = std::upper_bound(std::begin(DigitRuns), std::end(DigitRuns), c);
    return after != std::begin(DigitRuns) && c - *std::prev(after) < DigitsPerRun;
}

SignupCheck SignupCheck::Of(std::string_view user, std::string_view email, std::string_view password,
                            std::string_view confirmation) {
    SignupCheck check;
    auto fail = [&](const char* line) {
        check.verified = false;
        check.logLines.emplace_back(line);
    };
    if (user.empty())
        fail("Username too short");
    else
        check.usernameVerified = true;
    // Lengths count code points, not bytes: "é" takes two bytes but counts as one.
    if (Engine::DecodeUtf8(email).size() < MinEmailLength)
        fail("Email too short");
    else
        check.emailVerified = true;

    std::u32string pass = Engine::DecodeUtf8(password);
    if (pass.empty()) {
        // An empty password can never be sent, although it shows only the rule.
        check.verified = false;
    } else {
        bool tooShort = pass.size() < MinPasswordLength;
        if (tooShort) {
            check.passwordText = TooShortText;
            fail("Password too short");
        }
        // Ends the check, so this text replaces TooShortText and the confirmation is not compared.
        if (std::none_of(pass.begin(), pass.end(), IsDecimalDigit)) {
            check.passwordError = true;
            check.passwordText = NoNumberText;
            fail("Password must contain a number!");
            return check;
        }
        // A short password with a digit gets no mark of its own but is still compared with the
        // confirmation.
        check.passwordVerified = !tooShort;
        // Compared byte for byte: letter case counts.
        if (password != confirmation) {
            check.passwordMatchError = true;
            fail("Password not matching!");
            return check;
        }
        check.passwordMatchVerified = true;
    }
    if (check.verified) {
        check.passwordMatchError = false;
        check.logLines.emplace_back("Input is verified!");
    }
    return check;
}

}  // namespace Morvanthel
