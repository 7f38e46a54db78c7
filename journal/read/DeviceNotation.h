#pragma once

// Protective devices as designers write them in «Защита, А»: «C16», «С16» (Cyrillic),
// «B10», «D25» — a breaker of that rating with its characteristic; «ВА47-29 C16»,
// «АЕ2046 25 А» — the rating after the last group of letters; «gG 20», «ПН2-100/80»,
// «предохранитель 20 А» — a fuse. «Тип защиты» may name the characteristic with the kind:
// «автомат C», «автоматический выключатель D», «предохранитель gG».

#include "JournalLine.h"

#include <optional>
#include <string_view>

struct TDeviceNotation
{
    double Rating = 0.0;                     // A
    std::optional<TProtectiveDevice> Device; // none when the text does not tell
    std::optional<TTripCharacteristic> Characteristic;
};

// The device in Utf8 (blanks trimmed), or nullopt when it names no rating: a plain model
// such as «ВА47-29» or text that is no device.
std::optional<TDeviceNotation> ReadDeviceNotation(std::string_view Utf8);

// What «Тип защиты» says: the kind, and the characteristic where it is written after it
// («автомат C», «АВ В», «автомат с характеристикой D», «предохранитель gG») or alone
// («C», «gG»); letter case and either alphabet alike. Nullopt for text that is no kind, or
// a characteristic of the other kind («автомат gG»).
struct TProtectionKind
{
    TProtectiveDevice Device = TProtectiveDevice::Breaker;
    std::optional<TTripCharacteristic> Characteristic;
};
std::optional<TProtectionKind> ReadProtectionKind(std::string_view Utf8);
