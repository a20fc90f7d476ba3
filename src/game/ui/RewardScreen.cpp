/*
 * Builds the end-of-run summary in ShowScreen from the round, score and game managers, with
 * fallback values where one is absent. A win also groups the paid-out items and creates one entry
 * per group. The audience part is separate: PickWinner draws from the current participants and
 * keeps the result in _winner, which CopyTwitchWinner later puts on the clipboard.
 */
#include "game/ui/RewardScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Content.h"
#include "engine/data/Numbers.h"
#include "engine/data/Random.h"
#include "engine/host/Clipboard.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/avatar/Player.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/RewardObject.h"
#include "game/run/RoundManager.h"
#include "game/run/ScoreManager.h"
#include "game/session/GameManager.h"
#include "game/ui/GUI.h"
#include "game/ui/RunUiInterfaces.h"

namespace Morvanthel {

void RewardScreen::Describe(Engine::Schema<RewardScreen>& type) {
    type.Field("_rewardText", &RewardScreen::_rewardText)
        .Field("_rewardWinText", &RewardScreen::_rewardWinText)
        .Field("_rewardPanel", &RewardScreen::_rewardPanel)
        .Field("_rewardObject", &RewardScreen::_rewardObject)
        .Field("_rewardParent", &RewardScreen::_rewardParent)
        .Field("_twitchResults", &RewardScreen::_twitchResults)
        .Field("_twitchUsers", &RewardScreen::_twitchUsers)
        .Field("_damagers", &RewardScreen::_damagers)
        .Field("_rewardObjects", &RewardScreen::_rewardObjects)
        .Field("_pickAWinnerPanel", &RewardScreen::_pickAWinnerPanel)
        .Field("_pickAWinnerText", &RewardScreen::_pickAWinnerText)
        .Field("_winner", &RewardScreen::_winner)
        .Operation("PickWinner", &RewardScreen::PickWinner)
        .Operation("CopyTwitchRewards", &RewardScreen::CopyTwitchRewards)
        .Operation("CopyTwitchWinner", &RewardScreen::CopyTwitchWinner);
}

void RewardScreen::ShowScreen(bool show) {
    GetObject().SetActive(show);
    if (!show) return;
    RoundManager* run = RoundManager::Instance();
    ScoreManager* score = run ? run->ScoreManager() : nullptr;
    GameManager* manager = GameManager::Instance();
    // Without a round the screen reads as a loss with 0 points; the other two factors fall back to
    // 1, the neutral value of a multiplier.
    bool won = run && run->GameWasWon;
    int newGamePlus = manager ? manager->CurrentNewGamePlus : 1;
    int earned = run ? run->EarnedPoints : 0;
    std::string survived = score ? score->TimeSurvivedString() : std::string();
    std::string factor = Engine::FormatShortest(score ? score->TimeMultiplier() : 1.0f);

    if (Engine::Object* panel = _rewardPanel.Get()) panel->SetActive(won);
    std::string text;
    if (won) {
        if (Engine::Label* title = _rewardWinText.Get()) title->SetText("Get your rewards!");
        text = fmt::format("You earned {}!\n({} x {}) x {})", earned, survived, newGamePlus, factor);
    } else {
        if (Engine::Label* title = _rewardWinText.Get()) title->SetText("All is lost...");
        text = fmt::format("You lost {0} Points!", earned) +
               fmt::format("\n({0} x {1})", survived, newGamePlus) + fmt::format(" x {0})", factor);
    }
    // The line about collected points is added after a win and a loss alike, and left out when the
    // count is 0.
    if (int collected = run ? run->CollectedDeathPoints : 0; collected != 0)
        text += fmt::format("\nYou collected {0} from a previous run...", collected);
    if (Engine::Label* label = _rewardText.Get()) label->SetText(text);

    const auto* rewards = run ? run->Rewards.get() : nullptr;
    if (won && rewards && _rewardObject) {
        // Equal items are merged into one entry with a count, in the order they first appear: A,
        // B, A becomes A twice and then B once. A plain list with a linear search keeps that
        // order.
        std::vector<std::pair<std::shared_ptr<Halvo::Inventory::InventoryItem>, int>> groups;
        for (const auto& item : *rewards) {
            auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
                // Pointers are compared first, which also puts null items into one group; the IDs
                // are read only when both sides are non-null.
                return g.first == item || (g.first && item && g.first->GetFullID() == item->GetFullID());
            });
            if (found != groups.end())
                ++found->second;
            else
                groups.emplace_back(item, 1);
        }
        // Without a configured parent the entries go under the screen's own object.
        Engine::Object* parent = _rewardParent ? _rewardParent.Get() : &GetObject();
        for (const auto& [item, count] : groups) {
            Engine::Object& entry = Engine::Content::Instantiate(*_rewardObject, parent);
            auto* reward = entry.GetComponentInChildren<Halvo::Inventory::RewardObject>(true);
            // An entry without a reward object stays in the scene but is neither filled nor listed
            // in _rewardObjects.
            if (!reward) continue;
            reward->SetRewardItem(item, count);
            _rewardObjects.emplace_back(*reward);
        }
    }

    bool twitch = manager && manager->UseTwitch;
    if (Engine::Object* panel = _twitchResults.Get()) panel->SetActive(twitch);
    // The label is filled only if audience play is on and a results source is registered;
    // otherwise its text stays as it was.
    if (twitch)
        if (Engine::Label* users = _twitchUsers.Get())
            if (AudienceResults* audience = AudienceResults::Current())
                users->SetText(audience->GetInvaderTexts());

    if (Engine::Label* damagers = _damagers.Get()) {
        std::string lines;
        if (Player* player = RunPlayer())
            for (const auto& name : player->Damagers) lines += "Damaged by " + name + "\n";
        // The text is set even when no lines were gathered, so names from an earlier showing do
        // not remain.
        damagers->SetText(lines);
    }
}

// Each entry puts one ticket per invasion into the draw: counts of 3 and 1 make four tickets, so
// the first chatter wins three times in four. A count of 0 adds none. The result points into
// entries, so that vector must outlive it.
const AudienceEntry* RewardScreen::DrawWinner(const std::vector<AudienceEntry>& entries) {
    std::vector<const AudienceEntry*> tickets;
    for (const auto& entry : entries)
        for (int i = 0; i < entry.timesInvaded; ++i) tickets.push_back(&entry);
    if (tickets.empty()) return nullptr;
    return tickets[size_t(Engine::Random::Gameplay().Range(0, int(tickets.size())))];
}

void RewardScreen::PickWinner() {
    AudienceResults* audience = AudienceResults::Current();
    if (!audience) return;
    // The participants are held in a local because winner points into them until its text is
    // copied below.
    std::vector<AudienceEntry> entries = audience->Participants();
    const AudienceEntry* winner = DrawWinner(entries);
    // With nobody to draw, the previous winner and the panel are left untouched.
    if (!winner) return;
    // Stored without the " won!" ending, so the clipboard copy holds just the name and arguments.
    _winner = winner->userName + " | " + winner->arguments;
    if (Engine::Label* text = _pickAWinnerText.Get()) text->SetText(_winner + " won!");
    if (Engine::Object* panel = _pickAWinnerPanel.Get()) panel->SetActive(true);
}

void RewardScreen::CopyTwitchRewards() {
    // Copies the label's current text rather than asking the audience source again, so the
    // clipboard matches the screen.
    if (Engine::Label* users = _twitchUsers.Get()) Engine::Clipboard::SetText(users->Text());
}

void RewardScreen::CopyTwitchWinner() { Engine::Clipboard::SetText(_winner); }

}  // namespace Morvanthel
