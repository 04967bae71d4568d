#pragma once
// The engine's animation component: a looping frame animation of the object's
// picture and/or a procedural motion (bobbing, swinging, pulsing, rising), playing
// while it is switched on, on the engine clock. Switching it on takes the
// object's pose as its rest pose and starts from the first frame; switching it
// off puts back the rest position, rotation and scale (each only if this
// animator moves it) and leaves the frame it was showing.
// Only the first frame shown on switching on is traced ("picture PATH KEY");
// later frame steps are not, so a dance does not flood the trace.
#include "../engine.h"

namespace engine {

class Animator : public Component {
  public:
    static void describe(Describe<Animator>& d);

    std::vector<std::string> frames; // picture asset keys, shown in turn on the object's Picture
    float fps = 10;
    bool loop = true;       // frames only; without it the last frame stays
    float bobHeight = 0;    // units: rises by this much and comes back down
    float swingDegrees = 0; // rotation about z swings this far either way
    float pulse = 0;        // scale swells and shrinks by this fraction of the rest scale
    float rise = 0;         // units per second it drifts up, on top of any bob (a balloon let go)
    float period = 1;       // seconds for one bob, swing or pulse

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    void pose();
    Vec3 restPosition_{}, restRotation_{}, restScale_{1, 1, 1};
    double time_ = 0;
    int frame_ = 0;
};

} // namespace engine
