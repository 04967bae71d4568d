/*
 * Describes the dog-feeding game to the engine, adding four animators and their switches.
 */
#include "FeedDog.h"

void FeedDog_Manager::describe(engine::Describe<FeedDog_Manager>& d) {
    // This describe hides the base version, so the inherited entries need this explicit call.
    CountingGame::describe(d);
    d.field("red", &FeedDog_Manager::red)
        .field("blue", &FeedDog_Manager::blue)
        .field("green", &FeedDog_Manager::green)
        .field("yellow", &FeedDog_Manager::yellow)
        .op("PlayRed", &FeedDog_Manager::PlayRed)
        .op("PlayGreen", &FeedDog_Manager::PlayGreen)
        .op("PlayBlue", &FeedDog_Manager::PlayBlue)
        .op("PlayYellow", &FeedDog_Manager::PlayYellow);
}
