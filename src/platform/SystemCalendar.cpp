/*
 * Gives today's local date, converting tm_mon from 0-based months and tm_year from years since
 * 1900.
 */
#include <ctime>

#include "platform/Calendar.h"

namespace kw {

Date SystemCalendar::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

}  // namespace kw
