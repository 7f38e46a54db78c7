#pragma once

// A protective device as the fault checks along the network see it: its kind and rating,
// a breaker's tripping characteristic (IEC 60898-1 B, C or D) and an adjustable
// instantaneous setting where the journal gives one.

#include "Protection.h"

#include <optional>
#include <string>

enum class TTripCharacteristic
{
    Unknown,
    B,
    C,
    D,
};

struct TFaultDevice
{
    TProtectiveDevice Device = TProtectiveDevice::Breaker;
    double Rated = 0.0; // I_n, A
    TTripCharacteristic Characteristic = TTripCharacteristic::Unknown;
    std::optional<double> Instantaneous; // I_i of a breaker's instantaneous release, A
};

// The characteristic a breaker is taken to have: C when the journal does not say.
TTripCharacteristic AssumedCharacteristic(const TFaultDevice& Device);

// The device in messages: «автомат C16», «автомат 80 А» (no characteristic written),
// «предохранитель 20 А».
std::string FaultDeviceText(const TFaultDevice& Device);
