/*
 * Keeps one calendar date and steps it by day, month or year. Each step ends in SetDate, which
 * caps the date at tomorrow before ShowAndReport writes the labels and calls OnDateChange. Day
 * steps go through sys_days, a plain count of days, so they roll over month ends; month and year
 * steps work on year_month and pull the day back with Clamped.
 */
#include "account/highscores/DateSelecter.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/ui/Label.h"

namespace Highscores {

namespace {

using namespace std::chrono;

/// The same day of another month, or that month's last day when it is shorter.
year_month_day Clamped(year_month ym, day d) {
    year_month_day_last last(ym.year(), month_day_last(ym.month()));
    return {ym.year(), ym.month(), d > last.day() ? last.day() : d};
}

}  // namespace

void DateSelecter::Describe(Engine::Schema<DateSelecter>& type) {
    type.Field("_dayText", &DateSelecter::_dayText)
        .Field("_monthText", &DateSelecter::_monthText)
        .Field("_yearText", &DateSelecter::_yearText)
        .Field("_startOffset", &DateSelecter::_startOffset)
        .Operation("OnChangeDay", &DateSelecter::OnChangeDay)
        .Operation("OnChangeMonth", &DateSelecter::OnChangeMonth)
        .Operation("OnChangeYear", &DateSelecter::OnChangeYear);
}

DateSelecter::Date DateSelecter::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0, so 123 and 8 mean September 2023.
    return year(local.tm_year + 1900) / month(unsigned(local.tm_mon + 1)) / day(unsigned(local.tm_mday));
}

std::string DateSelecter::Text(const Date& date) {
    return fmt::format("{}-{}-{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

void DateSelecter::Start() {
    // With today 5 September 2023, an offset of 0 starts at 6 September and an offset of 7 at 30
    // August.
    _time = year_month_day(sys_days(Today()) + days(1) - days(_startOffset));
    SetDate();
}

void DateSelecter::SetDate() {
    year_month_day tomorrow(sys_days(Today()) + days(1));
    // The ok() test comes first because a date never set, 0-0-0, has no defined day count to
    // compare.
    if (!_time.ok() || sys_days(_time) >= sys_days(tomorrow)) _time = tomorrow;
    ShowAndReport();
}

void DateSelecter::ShowAndReport() {
    if (auto* label = _dayText.Get()) label->SetText(std::to_string(unsigned(_time.day())));
    if (auto* label = _monthText.Get()) label->SetText(std::to_string(unsigned(_time.month())));
    if (auto* label = _yearText.Get()) label->SetText(std::to_string(int(_time.year())));
    if (OnDateChange) OnDateChange(Text(_time));
}

void DateSelecter::OnChangeDay(bool up) {
    _time = year_month_day(sys_days(_time) + days(up ? 1 : -1));
    SetDate();
}

void DateSelecter::OnChangeMonth(bool up) {
    year_month ym = _time.year() / _time.month();
    ym += months(up ? 1 : -1);
    // From 31 January 2023 a step up gives 28 February, and a step back down then gives 28
    // January: the original day is not remembered.
    _time = Clamped(ym, _time.day());
    SetDate();
}

void DateSelecter::OnChangeYear(bool up) {
    year_month ym = _time.year() / _time.month();
    ym += years(up ? 1 : -1);
    _time = Clamped(ym, _time.day());
    SetDate();
}

}  // namespace Highscores
