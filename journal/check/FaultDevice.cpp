#include "FaultDevice.h"

namespace
{

const char* Letter(TTripCharacteristic Characteristic)
{
    switch (Characteristic)
    {
    case TTripCharacteristic::B:
        return "B";
    case TTripCharacteristic::C:
        return "C";
    case TTripCharacteristic::D:
        return "D";
    case TTripCharacteristic::Unknown:
        break;
    }
    return "";
}

} // namespace

TTripCharacteristic AssumedCharacteristic(const TFaultDevice& Device)
{
    return Device.Characteristic == TTripCharacteristic::Unknown ? TTripCharacteristic::C
                                                                 : Device.Characteristic;
}

std::string FaultDeviceText(const TFaultDevice& Device)
{
    const std::string Name = DeviceName(Device.Device) + " ";
    if (Device.Device == TProtectiveDevice::Breaker &&
        Device.Characteristic != TTripCharacteristic::Unknown)
    {
        return Name + Letter(Device.Characteristic) + RatingText(Device.Rated);
    }
    return Name + RatingText(Device.Rated) + " А";
}
