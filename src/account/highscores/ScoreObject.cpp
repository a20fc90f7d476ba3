/*
 * Fills one leaderboard row from an entry: the score type picks which number is shown, and each
 * widget reference is tested first, so a row that lacks a widget still fills the others.
 */
#include "account/highscores/ScoreObject.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Highscores {

void ScoreObject::Describe(Engine::Schema<ScoreObject>& type) {
    type.Field("_rank", &ScoreObject::_rank)
        .Field("_score", &ScoreObject::_score)
        .Field("_player", &ScoreObject::_player)
        .Field("_version", &ScoreObject::_version)
        .Field("_avatarImage", &ScoreObject::_avatarImage);
}

void ScoreObject::Set(int32_t pos, const HighScore& score, const std::string& type) {
    int32_t value = 0;
    // The type is settled before any label changes, so a refused one throws with the row as it
    // was.
    if (type == "score")
        value = score.score;
    else if (type == "kills")
        value = score.kills;
    else if (type == "time")
        value = score.time;
    else
        throw std::invalid_argument("There is no score type \"" + type + "\"");
    if (auto* label = _rank.Get()) label->SetText(std::to_string(pos));
    if (auto* label = _score.Get()) label->SetText(std::to_string(value));
    if (auto* label = _player.Get()) {
        // Names are whatever their owners typed: shown as they stand.
        label->SetLiteral(true);
        label->SetText(score.userName);
    }
    if (auto* label = _version.Get()) {
        // The version is the entry's text too, so it is also shown literally: "1.2" reads "v1.2".
        label->SetLiteral(true);
        label->SetText("v" + score.version);
    }
    if (auto* image = _avatarImage.Get()) image->SetSprite(nullptr);
}

}  // namespace Highscores
