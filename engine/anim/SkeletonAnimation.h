#pragma once
// A small skeletal animation player: bones are child transforms of the object (found by path, "body/head"),
// animated by keyframed local position, rotation (degrees about z) and scale, linearly between keys. One track
// (0) plays one named animation, looping or once (then it holds the last pose). `tint` multiplies the colour of
// every sprite renderer under the object each frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace kl {

struct BoneKey {
    float time = 0;  // seconds from the animation's start
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
};

struct BoneTimeline {
    std::string bone;           // path below the skeleton's object
    std::vector<BoneKey> keys;  // in time order
};

struct SkeletonClip {
    std::string name;
    float duration = 1;  // seconds
    std::vector<BoneTimeline> timelines;
};

class SkeletonAnimation : public Component {
public:
    std::vector<SkeletonClip> animations;
    Color tint = Color::White();
    float timeScale = 1;

    // Plays the named animation on the track from its start; false (nothing changes) when there is none.
    // Only track 0 exists.
    bool SetAnimation(int track, const std::string& name, bool loop);
    const std::string& currentAnimation() const { return current_; }
    float trackTime() const { return time_; }

    void Update() override;

    // Applies the pose of the current animation at the current track time (also called by Update).
    void Apply();

private:
    const SkeletonClip* clip_ = nullptr;
    std::string current_;
    bool loop_ = false;
    float time_ = 0;
};

}  // namespace kl
