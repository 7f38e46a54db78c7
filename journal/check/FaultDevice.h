#pragma once

// A protective device as the fault checks along the network see it: its kind and rating,
// its characteristic (a breaker's B, C, D of IEC 60898-1, or K, Z; a fuse's gG, aM) and a
// breaker's adjustable instantaneous setting where the journal gives them.

#include "JournalLine.h"
#include "Protection.h"

#include <optional>
#include <string>
#include <string_view>

struct TFaultDevice
{
    TProtectiveDevice Device = TProtectiveDevice::Breaker;
    double Rated = 0.0; // I_n, A
    std::optional<TTripCharacteristic> Characteristic;
    std::optional<double> Instantaneous; // I_i of a breaker's instantaneous release, A
};

// The characteristic a breaker is taken to have: C when the journal does not say, or
// names a fuse's.
TTripCharacteristic AssumedCharacteristic(const TFaultDevice& Device);

// «C», «gG»: the characteristic as designers write it.
std::string_view CharacteristicName(TTripCharacteristic Characteristic);

// The device in messages: «автомат C16», «автомат 80 А» (no characteristic written),
// «предохранитель 20 А».
std::string FaultDeviceText(const TFaultDevice& Device);
