#pragma once
#include <cstdint>

namespace Morvanthel {

/// Where the account dialog stands; the title may start the game only at `None`.
enum class LoginState : int32_t {
    Startup = 0,
    None = 1,
    Login = 2,
    Signup = 3,
    Validate = 4,
    PasswordRecovery = 5,
    Error = 6,
    Logout = 7,
};

}  // namespace Morvanthel
