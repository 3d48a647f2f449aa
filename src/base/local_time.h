// Times as tables show them: local time, "2027-01-01 20:41:42".
#pragma once

#include <string>
#include <string_view>

namespace rp58 {

// An ISO 8601 time with its offset ("2027-01-01T20:41:42+00:00",
// "...+0100", "...Z") in this machine's local time as "YYYY-MM-DD HH:MM:SS";
// a time without an offset is taken as local already. Text that is no such
// time comes back unchanged (a log written by hand still shows).
std::string LocalTimeText(std::string_view iso);

}  // namespace rp58
