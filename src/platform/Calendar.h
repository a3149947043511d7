#pragma once

namespace kw {

struct Date {
    int day = 1, month = 1, year = 2000;
};

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual Date Today() = 0;
};

class SystemCalendar final : public Calendar {
public:
    Date Today() override;
};

}  // namespace kw
