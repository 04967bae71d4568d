#pragma once
// "IceTray": six coloured ice cubes go into the slots of an ice tray; a cube
// dropped into the slot of its colour melts away and the frozen cube of that
// colour shows in the tray. Six cubes start Zozez's dance.
#include "games/shared/game_part.h"
#include "mechanics/custom_drag.h"

#include <string>
#include <vector>

class IceTray_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<IceTray_Manager>& d);

    // The frozen cube of each colour in the tray, off until its cube is in.
    engine::Ref<engine::GameObject> darkBlue;
    engine::Ref<engine::GameObject> lightBlue;
    engine::Ref<engine::GameObject> green;
    engine::Ref<engine::GameObject> yellow;
    engine::Ref<engine::GameObject> red;
    engine::Ref<engine::GameObject> orange;
    int score = 0;
    engine::Ref<engine::AudioSource> soundfx;
    // The cube id each frozen cube above waits for, in their order: the scene
    // names its cubes and slots, so it says which colour is which.
    std::vector<std::string> cubeIds;

    void DarkBlue() { frozen(darkBlue); }
    void LightBlue() { frozen(lightBlue); }
    void Green() { frozen(green); }
    void Yelllow() { frozen(yellow); }
    void Red() { frozen(red); }
    void Orange() { frozen(orange); }
    void CorrectMatch();
    void EndGame();
    // The handler of the frozen cube waiting for a cube of `id`; nothing for any other id.
    void cubeIn(const std::string& id);

  private:
    void frozen(engine::Ref<engine::GameObject>& cube);
};

// A slot of the tray, fitting the cube of the same id.
class Surface_IceSlot : public engine::Component {
  public:
    static void describe(engine::Describe<Surface_IceSlot>& d) { d.field("id", &Surface_IceSlot::id); }
    std::string id;
};

// An ice cube: in its own slot it tells the tray by its colour and is gone.
class Drag_IceCube : public mechanics::ArglessMatchDrag<Drag_IceCube, Surface_IceSlot> {
  public:
    static void describe(engine::Describe<Drag_IceCube>& d);

    void CorrectMatch();

  protected:
    void OnMatched(Surface_IceSlot&) override { destroyObject(gameObject()); }
};
