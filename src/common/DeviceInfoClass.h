#pragma once
// What the device tells about itself (Common::GetDeviceInfo), in the order the record is written.
#include <string>

namespace kelpline {

struct DeviceInfoClass {
    float batteryLevel = -1;  // 0..1, -1 when the platform cannot tell
    std::string batteryStatus;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::string deviceUniqueIdentifier;
    std::string graphicsDeviceID;
};

}  // namespace kelpline
