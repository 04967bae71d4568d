#pragma once
// The ordering games: the child lines pieces up in a row and may move them as
// often as wanted. After every release the controller compares the pieces' x
// positions in the order it lists them; the right order praises and completes
// the game 0.5 s later, once: after that a release only makes the drop sound.
// The tongues (longest first) and the most-full beakers are right when x falls
// along the list, the least-full beakers when it rises.
#include "engine/ui/grid.h"
#include "games/shared/game_part.h"
#include "mechanics/fixed_target_drag.h"

#include <vector>

namespace clinic {

// What tells one ordering game from another.
struct OrderRules {
    int pieces;
    bool xFalls; // x(0) > x(1) > ...; otherwise x(0) < x(1) < ...
};

class OrderingGame : public games::GamePart {
  public:
    template <class T> static void describeOrdering(engine::Describe<T>& d) {
        d.field("beaker", &T::beaker)
            .field("myGrid", &T::myGrid)
            .field("soundfx", &T::soundfx)
            .op("CheckPositions", &T::CheckPositions)
            .op("EndGame", &T::EndGame);
    }

    std::vector<engine::Ref<engine::GameObject>> beaker;
    engine::Ref<engine::Grid> myGrid;
    engine::Ref<engine::AudioSource> soundfx;

    void Start() override;
    void CheckPositions();
    void EndGame();

  protected:
    explicit OrderingGame(OrderRules rules) : rules_(rules) {}

  private:
    bool inOrder();
    OrderRules rules_;
    bool answered_ = false; // the row has stood right; the completion is on its way
};

} // namespace clinic

class Tounges_Manager : public clinic::OrderingGame {
  public:
    static void describe(engine::Describe<Tounges_Manager>& d) { describeOrdering(d); }
    Tounges_Manager() : OrderingGame({.pieces = 4, .xFalls = true}) {}
};

class MostFull_manager : public clinic::OrderingGame {
  public:
    static void describe(engine::Describe<MostFull_manager>& d) { describeOrdering(d); }
    MostFull_manager() : OrderingGame({.pieces = 5, .xFalls = true}) {}
};

class LeastFull_Manager : public clinic::OrderingGame {
  public:
    static void describe(engine::Describe<LeastFull_Manager>& d) { describeOrdering(d); }
    LeastFull_Manager() : OrderingGame({.pieces = 5, .xFalls = false}) {}
};

class Drag_Tounges : public mechanics::FreePlacedDrag {
  public:
    static void describe(engine::Describe<Drag_Tounges>& d);
    engine::Ref<Tounges_Manager> toungeRef;

  protected:
    void callController() override;
};

class DragBeaker_Biggest : public mechanics::FreePlacedDrag {
  public:
    static void describe(engine::Describe<DragBeaker_Biggest>& d);
    engine::Ref<MostFull_manager> mostFullRef;

  protected:
    void callController() override;
};

class DragBeaker_Small : public mechanics::FreePlacedDrag {
  public:
    static void describe(engine::Describe<DragBeaker_Small>& d);
    engine::Ref<LeastFull_Manager> leastFullRef;

  protected:
    void callController() override;
};
