#pragma once
// Pieces that fit a place by an id text: the generic drop surface, the shape that
// every id-matched drag item shares, and the generic drag item whose choices the
// scene sets by flags.
#include "engine/ui/binding.h"
#include "engine/ui/drag_drop_item.h"
#include "feedback.h"

#include <string>

// A place a piece may be dropped on: drag items read and write its id. A scene
// may let the place answer a right drop (a bounce, a puff) through onMatch.
class Surface_Generic : public engine::Component {
  public:
    static void describe(engine::Describe<Surface_Generic>& d);
    // Written over the id once a snapping piece sits on the place; no piece carries it.
    static constexpr const char* kOccupied = "alreadycontainsobject";

    std::string id;
    std::vector<engine::Binding> onMatch;

    void answerMatch() {
        auto list = onMatch; // a binding may change this component
        for (auto& b : list)
            b.fire();
    }
};

namespace mechanics {

// The release procedure of a piece that fits a place by id. A game's class fills
// in CorrectMatch (its controller call) and OnMatched (its fixed action) and
// registers its fields with describeIdMatched.
template <class Surface = Surface_Generic> class IdMatchedDrag : public engine::DragDropItem {
  public:
    std::string id;
    engine::Vec3 startPos{};

    void Start() override {
        startPos = gameObject().localPosition;
        DragDropItem::Start();
    }

    void OnDragDropRelease(engine::GameObject* surface) override {
        Surface* place = surface ? surface->template getComponent<Surface>() : nullptr;
        if (!place) {
            returnToStart();
            reportMistake();
        } else if (id == place->id) {
            CorrectMatch(id);
            OnMatched(*place);
        } else {
            reportMistake();
            returnToStart();
        }
        DragDropItem::OnDragDropRelease(surface);
    }

    virtual void CorrectMatch(std::string matchedId) = 0;

  protected:
    // What a right drop does to the piece and the place, after the controller call.
    virtual void OnMatched(Surface&) {}

    void returnToStart() { gameObject().localPosition = startPos; }
    // The toolkit's destroy: hidden and detached at once.
    void destroyObject(engine::GameObject& o) { engine().destroyNow(&o); }
    void snapOnto(const Surface& place) { gameObject().localPosition = place.gameObject().localPosition; }
    void markOccupied(Surface& place) { place.id = Surface_Generic::kOccupied; }
    // A switched-off drag item can no longer be picked up.
    void switchOff() { setEnabled(false); }
};

// Registers the shared fields, id then startPos, in front of a class's own.
template <class T> engine::Describe<T>& describeIdMatched(engine::Describe<T>& d) {
    return d.template base<engine::DragDropItem>()
        .field("id", static_cast<std::string T::*>(&T::id))
        .field("startPos", static_cast<engine::Vec3 T::*>(&T::startPos));
}

// A piece whose operation "CorrectMatch" takes no id: the release's call lands
// on the piece's own CorrectMatch().
template <class Piece, class Surface = Surface_Generic>
class ArglessMatchDrag : public IdMatchedDrag<Surface> {
  public:
    void CorrectMatch(std::string) final { static_cast<Piece&>(*this).CorrectMatch(); }
};

// The shared fields, then the operation CorrectMatch, in front of a class's own.
template <class T> engine::Describe<T>& describeArglessMatch(engine::Describe<T>& d) {
    return describeIdMatched(d).op("CorrectMatch", static_cast<void (T::*)()>(&T::CorrectMatch));
}

} // namespace mechanics

// The generic drag item: tells the game controller of a right drop by the named
// message "CorrectMatch", in the form its flags choose.
class Custom_Drag : public mechanics::IdMatchedDrag<Surface_Generic> {
  public:
    static void describe(engine::Describe<Custom_Drag>& d);

    bool destroyMe = false;
    bool destroyOther = false;
    bool matchPosition = false;
    bool sendID = false;
    bool audioWhenDragged = false;
    bool sendGameObject = false;

    void OnDragDropStart() override;
    void CorrectMatch(std::string matchedId) override;

  protected:
    void OnMatched(Surface_Generic& place) override;
};
