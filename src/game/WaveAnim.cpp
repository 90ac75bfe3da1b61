#include "src/game/WaveAnim.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void WaveAnim::Update() {
    if (speed == 0) return;
    _speed -= kl::Time::deltaTime();
    if (_speed > 0) return;
    _speed = speed;
    for (kl::Transform* item : items)
        if (item) item->TranslateLocal({speed, 0, 0});
}
