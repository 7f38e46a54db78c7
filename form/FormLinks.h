#pragma once

// The author's web page and e-mail address, fixed when the program is built.

#include <string_view>

#ifndef KORVEL_WEB_URL
#error "KORVEL_WEB_URL must be defined by the build"
#endif
#ifndef KORVEL_EMAIL
#error "KORVEL_EMAIL must be defined by the build"
#endif

inline constexpr std::string_view WebAddress = KORVEL_WEB_URL;
inline constexpr std::string_view EMailAddress = KORVEL_EMAIL;
