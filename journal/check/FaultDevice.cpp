/*
 * Turns a protective device into the words used in messages and settles which trip characteristic
 * a breaker is taken to have. Both AssumedCharacteristic and FaultDeviceText accept a
 * characteristic only if it is not a fuse's, so one that does not suit a breaker is neither
 * assumed nor printed for it.
 */
#include "FaultDevice.h"

namespace
{

bool IsBreakerCharacteristic(TTripCharacteristic Characteristic)
{
    // Defined by exclusion: a characteristic added to the enumeration counts as a breaker's unless
    // it is named here.
    return Characteristic != TTripCharacteristic::GG && Characteristic != TTripCharacteristic::AM;
}

} // namespace

std::string_view CharacteristicName(TTripCharacteristic Characteristic)
{
    switch (Characteristic)
    {
    case TTripCharacteristic::B:
        return "B";
    case TTripCharacteristic::C:
        return "C";
    case TTripCharacteristic::D:
        return "D";
    case TTripCharacteristic::K:
        return "K";
    case TTripCharacteristic::Z:
        return "Z";
    case TTripCharacteristic::GG:
        return "gG";
    case TTripCharacteristic::AM:
        return "aM";
    }
    return "";
}

TTripCharacteristic AssumedCharacteristic(const TFaultDevice& Device)
{
    if (Device.Characteristic && IsBreakerCharacteristic(*Device.Characteristic))
    {
        return *Device.Characteristic;
    }
    return TTripCharacteristic::C;
}

std::string FaultDeviceText(const TFaultDevice& Device)
{
    const std::string Name = DeviceName(Device.Device) + " ";
    // A breaker with C and 16 gives «C16»; a fuse with gG and 20 falls through to «20 А», its
    // characteristic left out.
    if (Device.Device == TProtectiveDevice::Breaker && Device.Characteristic &&
        IsBreakerCharacteristic(*Device.Characteristic))
    {
        return Name + std::string(CharacteristicName(*Device.Characteristic)) +
               RatingText(Device.Rated);
    }
    return Name + RatingText(Device.Rated) + " А";
}
