/*
 * Gives access to the system clipboard and the battery state through SDL, turning SDL's answers
 * into plain strings and a charge level.
 */
#include "engine/app/DeviceServices.h"

#include <SDL.h>

namespace kl {

bool DeviceServices::SetClipboardText(const std::string& text, std::string* error) {
    // The clipboard belongs to the video subsystem; headless runs have none.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // error is optional, so a null pointer just means the caller does not want the reason.
        if (error) *error = "no video subsystem";
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return true;
}

BatteryState DeviceServices::Battery() {
    int percent = -1;
    BatteryState out;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY:
            out.status = "Discharging";
            break;
        case SDL_POWERSTATE_NO_BATTERY:
            out.status = "NotCharging";
            break;
        case SDL_POWERSTATE_CHARGING:
            out.status = "Charging";
            break;
        case SDL_POWERSTATE_CHARGED:
            out.status = "Full";
            break;
        // Covers SDL's own unknown state, which it also returns on failure.
        default:
            out.status = "Unknown";
            break;
    }
    // SDL reports -1 when the charge is unknown; level then keeps its default. A charge of 85
    // becomes 0.85.
    if (percent >= 0) out.level = static_cast<float>(percent) / 100.0f;
    return out;
}

}  // namespace kl
