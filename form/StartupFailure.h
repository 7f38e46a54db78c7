#pragma once

// Why the program could not start, in the words every front end reports it with.

#include <string>
#include <string_view>

inline std::string StartupFailureText(std::string_view Cause)
{
    return std::string("Программа не может начать работу.\n").append(Cause);
}
