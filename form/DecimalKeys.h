#pragma once

// The keys that carry the decimal point on an English or a Russian keyboard type the
// regional decimal separator in the four load fields.

#include "FormControl.h"

#include <optional>
#include <string>
#include <string_view>

// The text to type instead of Typed (one UTF-8 character) in Control, or nothing when
// the key passes unchanged.
std::optional<std::string> DecimalKeyReplacement(TControl Control, std::string_view Typed);
