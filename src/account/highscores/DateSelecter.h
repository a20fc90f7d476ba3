#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Highscores {

/// A date picker of the leaderboard: day, month and year with steps up and down, never later
/// than tomorrow; each change hands the date on as "year-month-day" without leading zeros.
class DateSelecter : public Engine::Component {
public:
    static void Describe(Engine::Schema<DateSelecter>& type);
    using Date = std::chrono::year_month_day;

    std::function<void(std::string)> OnDateChange;

    const Date& Time() const { return _time; }
    void SetTime(Date date) { _time = date; }
    /// Clamps the date to tomorrow at the latest, shows it and reports it.
    void SetDate();
    void OnChangeDay(bool up);
    void OnChangeMonth(bool up);
    void OnChangeYear(bool up);

    /// Today's calendar date where the player is.
    static Date Today();
    /// "2023-9-5" for 5 September 2023.
    static std::string Text(const Date& date);

protected:
    void Start() override;

private:
    void ShowAndReport();

    Engine::Ref<Engine::Label> _dayText;
    Engine::Ref<Engine::Label> _monthText;
    Engine::Ref<Engine::Label> _yearText;
    int32_t _startOffset = 0;  ///< Days before tomorrow that the picker starts at.
    Date _time{};
};

}  // namespace Highscores
