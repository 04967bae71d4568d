#pragma once
// "Blender": a recipe card lists three of five ingredients, drawn at start; the
// child drags them into the blender. A listed ingredient goes in with the
// chime and the blender's whirr; another one dropped on the blender gets a
// try-again and goes back. Three in start Zozez's dance.
#include "engine/ui/drag_drop_item.h"
#include "engine/ui/widget.h"
#include "games/shared/game_part.h"

#include <string>
#include <vector>

class Blender_Manager : public games::GamePart {
  public:
    static void describe(engine::Describe<Blender_Manager>& d);
    // The ingredients, in the order they are drawn from.
    static const std::vector<std::string>& ingredients();

    std::vector<std::string> items; // not yet drawn
    std::vector<std::string> chosenItems;
    std::vector<engine::Ref<engine::Label>> recipieList;
    engine::Ref<engine::AudioSource> soundfx;
    int score = 0;

    void Start() override;
    void CorrectItemAddedToBlender();
    void WrongItemAddedToBlender() { tryAgain(); }
    void PlayBlender() { sayOver(soundfx, "SoundFx/blender"); }
    void EndGame();
};

// The blender, where the ingredients are dropped.
class MyDragAndDropManager_surface : public engine::Component {};

// An ingredient: into the blender when the recipe lists it; back to where it
// started otherwise.
class Blender_DragAndDrop_Item : public engine::DragDropItem {
  public:
    static void describe(engine::Describe<Blender_DragAndDrop_Item>& d);

    std::string thisObjectName;
    engine::Ref<Blender_Manager> blenderManagerRef;
    engine::Vec3 startPos{};

    void Start() override;
    void OnDragDropRelease(engine::GameObject* surface) override;
};

// A picture beside a recipe line that shows the ingredient the line names, for
// children who cannot read it yet.
class Blender_RecipePicture : public engine::Component {
  public:
    static void describe(engine::Describe<Blender_RecipePicture>& d);

    engine::Ref<engine::Label> line;
    std::string prefix; // the ingredient's name follows it in the picture's key

    void Update() override;

  private:
    std::string shown_;
};
