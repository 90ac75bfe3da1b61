/*
 * Plays keyframed bone poses. SetAnimation picks a clip and rewinds it, Update moves the track
 * time on, and Apply samples each timeline at that time and writes the pose to the bone's
 * transform. clip_ points into animations, so that vector must not be resized while a clip is set.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace kl {
namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

// Needs at least one key, in time order. Times before the first key or after the last take that
// key unchanged.
BoneKey Sample(const std::vector<BoneKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            const BoneKey& a = keys[i - 1];
            const BoneKey& b = keys[i];
            float span = b.time - a.time;
            // Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25.
            float t = span > 0 ? (time - a.time) / span : 1;
            return {time, Lerp(a.position, b.position, t), a.rotation + (b.rotation - a.rotation) * t,
                    Lerp(a.scale, b.scale, t)};
        }
    return keys.back();
}
}  // namespace

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) return false;
    for (const auto& clip : animations)
        if (clip.name == name) {
            clip_ = &clip;
            current_ = name;
            loop_ = loop;
            time_ = 0;
            Apply();
            return true;
        }
    return false;
}

void SkeletonAnimation::Update() {
    if (clip_) {
        time_ += Time::deltaTime() * timeScale;
        // With a duration of 2, a time of 5 wraps to 1 when looping and stops at 2 otherwise.
        if (clip_->duration > 0 && time_ > clip_->duration)
            time_ = loop_ ? std::fmod(time_, clip_->duration) : clip_->duration;
    }
    Apply();
}

void SkeletonAnimation::Apply() {
    if (clip_)
        for (const auto& timeline : clip_->timelines) {
            if (timeline.keys.empty()) continue;
            Transform* bone = transform().Find(timeline.bone);
            if (!bone) continue;
            BoneKey pose = Sample(timeline.keys, time_);
            bone->SetLocalPosition(pose.position);
            bone->SetLocalRotationZ(pose.rotation);
            bone->SetLocalScale(pose.scale);
        }
    for (auto* renderer : gameObject()->GetComponentsInChildren<SpriteRenderer>()) renderer->color = tint;
}

}  // namespace kl
