#pragma once
// The few device facilities the game asks the platform for: clipboard and battery. Safe to call with no video
// or power subsystem; they then report failure or "unknown".
#include <string>

namespace kl {

struct BatteryState {
    float level = -1;                // 0..1, -1 when unknown
    std::string status = "Unknown";  // "Unknown", "Discharging", "NotCharging", "Charging", "Full"
};

class DeviceServices {
public:
    // Puts text on the system clipboard; false (and the reason in error) when there is none.
    static bool SetClipboardText(const std::string& text, std::string* error = nullptr);
    static BatteryState Battery();
};

}  // namespace kl
