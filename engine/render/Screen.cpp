/*
 * Both sizes are read from the current device on every call; nothing is cached here.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderDevice.h"

namespace kl {

int Screen::width() {
    auto* d = RenderDevice::Current();
    return d ? d->width() : 1080;
}

int Screen::height() {
    auto* d = RenderDevice::Current();
    return d ? d->height() : 1920;
}

}  // namespace kl
