#pragma once

// Sets the regional decimal separator for the lifetime of the guard, so no test leaves
// its choice behind for the next one.

#include "NumberText.h"

#include <string>
#include <string_view>

class TDecimalSeparatorGuard
{
public:
    explicit TDecimalSeparatorGuard(std::string_view Separator) : FSaved(DecimalSeparator())
    {
        SetDecimalSeparator(Separator);
    }
    ~TDecimalSeparatorGuard() { SetDecimalSeparator(FSaved); }
    TDecimalSeparatorGuard(const TDecimalSeparatorGuard&) = delete;
    TDecimalSeparatorGuard& operator=(const TDecimalSeparatorGuard&) = delete;

private:
    std::string FSaved;
};
