#pragma once
// Every name the core finds things by: scenes, asset keys, object names, tags and
// preference keys. The scene and asset data must use these names.
#include <array>

namespace catalogue {

namespace scene {
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* GameEnd = "GameEnd";
inline constexpr const char* ParentGate = "ParentGate";
inline constexpr const char* Review = "Review";
inline constexpr const char* Settings = "settings_temp";
inline constexpr const char* MoreApps = "MoreApps";
inline constexpr const char* Switches = "SwitchAccess";
} // namespace scene

// The sixteen scenes of the play cycle, in the order of the reference list.
inline constexpr std::array<const char*, 16> gameScenes = {
    "BreakByColour", "FeedVirur",   "ShapeBoard",    "MatchBlocks",     "SheepShear", "Armour_Boy",
    "FixHouse",      "Armour_Girl", "CubesToChests", "CubesToFurnaces", "DogFood",    "FixAnimals",
    "Torches",       "BreakBlocks", "GridCopy",      "FeedChickens",
};

namespace key {
inline constexpr const char* CongratsFolder = "Lines/Congrats/";
inline constexpr const char* TryAgainFolder = "Lines/TryAgain/";
inline constexpr const char* GameWinFolder = "Lines/GameWin/";
inline constexpr const char* NumbersFolder = "Lines/Numbers/";
inline constexpr const char* RequestReview = "Lines/generic/TheKingAndQueenRequestAReview";
inline constexpr const char* ReviewNextTime = "Lines/generic/reviewNextTime";
// The language's own name, in the language spoken.
inline constexpr const char* LanguageName = "Lines/Language";
inline constexpr const char* FireworksSound = "SoundFx/fireworks";
inline constexpr const char* MagicChime = "SoundFx/magic-chime-01";
inline constexpr const char* MenuSound = "SoundFx/rocks";
inline constexpr const char* Fireworks = "Prefabs/Fireworks";
inline constexpr const char* VirurDance = "Prefabs/Virur_dance";
inline constexpr const char* ZozezDance = "Prefabs/Zozez_dance";
inline constexpr const char* ReviewPopup = "Prefabs/Review_Popup";
inline constexpr const char* CompletionParticles = "misc/myParticles";
} // namespace key

namespace object {
inline constexpr const char* UIRoot = "UI Root";
inline constexpr const char* LevelLoader = "_LevelLoader";
} // namespace object

namespace tag {
inline constexpr const char* GameController = "GameController";
inline constexpr const char* Player = "Player";
inline constexpr const char* ParticlePositions = "ParticlePositions";
inline constexpr const char* Cage = "cage";
} // namespace tag

namespace pref {
inline constexpr const char* Reviewed = "reviewed";
// Settings page switches, 1 or 0; absent means on.
inline constexpr const char* MusicOn = "musicOn";
inline constexpr const char* SoundOn = "soundOn";
// Switch access: 0 off, 1 two switches, 2 one switch scanning; the switches' key
// numbers; the scanning step in tenths of a second.
inline constexpr const char* SwitchAccess = "switchAccess";
inline constexpr const char* StepKey = "switchStepKey";
inline constexpr const char* ChooseKey = "switchChooseKey";
inline constexpr const char* ScanTenths = "scanTenths";
} // namespace pref

} // namespace catalogue
