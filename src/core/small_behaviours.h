#pragma once
// Small components that scenes carry besides their controllers.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/ui/widget.h"

#include <string>
#include <vector>

// In the first scene of the build: the main menu one second after start.
class AutoLoad_MainMenu : public engine::Component {
  public:
    void Start() override;

  private:
    engine::Sequence loadMenu();
};

// Steps through the scenes of the build by index, within 1 to 16, showing the
// number and, where the scene has them, the tile (Games/SCENE/tile) and the
// name of the game it would load.
class Testing_Levels : public engine::Component {
  public:
    static void describe(engine::Describe<Testing_Levels>& d);
    int testLevel = 1;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Picture> picture; // optional: the game's tile
    engine::Ref<engine::Label> gameName;  // optional: the scene's name, in words

    void Start() override;

    void Up();
    void Down();
    void LoadTestLevel();

  private:
    void show();
};

// Objects that never appear in this Android build.
class HideOnAndroid : public engine::Component {
  public:
    void Start() override;
};

// Fireworks remove themselves 1.2 s after they start.
class DestoryFireworks : public engine::Component {
  public:
    void Start() override;

  private:
    engine::Sequence removeLater();
};

// A scene that shows an advert on entry carries this.
class ShowAd : public engine::Component {
  public:
    static void describe(engine::Describe<ShowAd>& d);
    // The main menu shows adverts only when a child comes back to it, not on the way in.
    bool onReturnOnly = false;
    void Start() override;
    static bool firstStartInRun; // reset when an engine starts
};

// The speaker button of a mini-game: says the instruction again.
class Speaker_UserMessage : public engine::Component {
  public:
    static void describe(engine::Describe<Speaker_UserMessage>& d);
    engine::Ref<engine::AudioSource> userMessage;
    void Play_UserMessage();
};

// A text for the authors of a scene.
class Note : public engine::Component {
  public:
    static void describe(engine::Describe<Note>& d);
    std::string text = "Type your note here";
};

// Fireworks at the screen point of an object, taken as a world position.
class ScreenSpaceTest : public engine::Component {
  public:
    static void describe(engine::Describe<ScreenSpaceTest>& d);
    engine::Ref<engine::GameObject> targetPos;
    // The object standing for the camera; the conversion is the engine's one camera.
    engine::Ref<engine::GameObject> cam;
    void Start() override;
};

// Where the roller-coaster game shows its fireworks.
class Rollacoaster_Particles : public engine::Component {
  public:
    static void describe(engine::Describe<Rollacoaster_Particles>& d);
    std::vector<engine::Ref<engine::GameObject>> particles;
};

class CountStars : public engine::Component {};
