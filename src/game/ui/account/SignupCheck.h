#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Morvanthel {

/// The sign-up form's input check: which fields earn their accepted mark, which problems show,
/// the password line's text, and whether the form may be sent.
struct SignupCheck {
    static constexpr const char* RuleText =
        "Password must be 8 characters long, contain a number and both upper and lowercase letters.";
    static constexpr const char* TooShortText = "<color=#FF958B>Password must be longer than 8 digits!";
    static constexpr const char* NoNumberText = "<color=#FF958B>Password must contain at least one number!";
    static constexpr size_t MinEmailLength = 5;
    static constexpr size_t MinPasswordLength = 8;

    bool verified = true;
    bool usernameVerified = false;
    bool emailVerified = false;
    bool passwordVerified = false;
    bool passwordMatchVerified = false;
    bool passwordError = false;
    bool passwordMatchError = false;
    std::string passwordText = RuleText;
    std::vector<std::string> logLines;

    static SignupCheck Of(std::string_view user, std::string_view email, std::string_view password,
                          std::string_view confirmation);
};

/// True for a decimal digit of any script.
bool IsDecimalDigit(char32_t c);

}  // namespace Morvanthel
