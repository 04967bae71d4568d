#include "types.h"

#include "audio.h"
#include "relay.h"
#include "ui/button.h"
#include "ui/drag_drop_item.h"
#include "ui/widget.h"

namespace engine {

// One list, sorted by name; every type is named here and nowhere else.
void registerEngineTypes(Registry& r) {
    r.add<AudioSource>("AudioSource");
    r.add<Button>("Button");
    r.add<DragDropItem>("DragDropItem");
    r.add<Label>("Label");
    r.add<Picture>("Picture");
    r.add<Relay>("Relay");
    r.add<Sprite>("Sprite");
    r.add<Widget>("Widget");
}

} // namespace engine
