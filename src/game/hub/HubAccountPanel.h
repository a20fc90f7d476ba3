#pragma once
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class TextField;
}  // namespace Engine

namespace Morvanthel {

/// The account line of the options panel: signs in or creates an account from the hub and
/// loads its save, or names who is signed in.
class HubAccountPanel : public Engine::Component {
public:
    static void Describe(Engine::Schema<HubAccountPanel>& type);

    void SignIn();
    void SignUp();

    static constexpr const char* WorkingText = "One moment...";
    static constexpr const char* FailedText = "That did not work. Check the name and password.";

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Finished();

    Engine::Ref<Engine::TextField> _user;
    Engine::Ref<Engine::TextField> _email;
    Engine::Ref<Engine::TextField> _password;
    Engine::Ref<Engine::Label> _status;
    Engine::Ref<Engine::Object> _signedOut;  ///< Shown while nobody is signed in.
    Engine::Ref<Engine::Object> _signedIn;   ///< Shown while someone is.
    Engine::Ref<Engine::Label> _nameText;
    bool _wasSignedIn = false;
    bool _shown = false;
};

}  // namespace Morvanthel
