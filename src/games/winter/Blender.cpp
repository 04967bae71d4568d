/*
 * Draws a recipe and judges the ingredients dropped into the blender. Start fills chosenItems,
 * which a dropped item reads through blenderManagerRef to decide whether it belongs, so the draw
 * must come before the first drop. The manager counts the right ones and at three asks for the
 * delayed EndGame, which starts the dance. The recipe pictures stay apart from this: they follow
 * the text of their label.
 */
#include "Blender.h"

#include "engine/value.h"

#include <algorithm>

void Blender_Manager::describe(engine::Describe<Blender_Manager>& d) {
    d.field("items", &Blender_Manager::items)
        .field("chosenItems", &Blender_Manager::chosenItems)
        .field("recipieList", &Blender_Manager::recipieList)
        .field("soundfx", &Blender_Manager::soundfx)
        .field("score", &Blender_Manager::score)
        .op("CorrectItemAddedToBlender", &Blender_Manager::CorrectItemAddedToBlender)
        .op("WrongItemAddedToBlender", &Blender_Manager::WrongItemAddedToBlender)
        .op("PlayBlender", &Blender_Manager::PlayBlender)
        .op("EndGame", &Blender_Manager::EndGame);
}

const std::vector<std::string>& Blender_Manager::ingredients() {
    static const std::vector<std::string> all = {"Chocolate", "Milk", "Kiwi", "Strawberry", "Banana"};
    return all;
}

// Three different ingredients drawn without repetition make the recipe.
void Blender_Manager::Start() {
    constexpr size_t n = 3;
    items = ingredients();
    if (chosenItems.size() < n) chosenItems.resize(n);
    // Erasing the drawn entry is what prevents repeats, and the range shrinks with the list: five,
    // four, then three choices. If the first draw is 1, Milk leaves and index 1 now holds Kiwi.
    for (size_t i = 0; i < n; ++i) {
        const int k = engine().random().range(0, int(items.size()));
        chosenItems[i] = items[size_t(k)];
        items.erase(items.begin() + k);
    }
    // The whole recipe is drawn before any label is written, so a scene with too few lines still
    // has three ingredients to accept.
    for (size_t i = 0; i < n; ++i) {
        if (i >= recipieList.size()) {
            engine().error(typeName() + ": 3 recipe lines needed, the scene gives " +
                           std::to_string(recipieList.size()));
            break;
        }
        recipieList[i].with(
            [&](engine::Label& l) { l.setText(engine().text("Text/Blender/" + chosenItems[i])); },
            "recipieList");
    }
}

void Blender_Manager::CorrectItemAddedToBlender() {
    score += 1;
    fireworks();
    chime();
    invoke("PlayBlender", 0.5);
    // praiseIn checks that the game is still being played when it is called, not a second later,
    // so it is asked before endGameIn claims the win. For the third ingredient PlayBlender is due
    // at 0.5 seconds, EndGame at 0.7 and the praise at 1.
    praiseIn(1);
    if (score == 3) endGameIn(0.7);
}

void Blender_Manager::EndGame() {
    danceZozez();
}

void Blender_DragAndDrop_Item::describe(engine::Describe<Blender_DragAndDrop_Item>& d) {
    d.base<engine::DragDropItem>()
        .field("thisObjectName", &Blender_DragAndDrop_Item::thisObjectName)
        .field("blenderManagerRef", &Blender_DragAndDrop_Item::blenderManagerRef)
        .field("startPos", &Blender_DragAndDrop_Item::startPos);
}

void Blender_DragAndDrop_Item::Start() {
    startPos = gameObject().localPosition;
    DragDropItem::Start();
}

// Anywhere but the blender the ingredient goes back without a word; a name the
// game does not know goes back silently even from the blender.
void Blender_DragAndDrop_Item::OnDragDropRelease(engine::GameObject* surface) {
    if (surface) {
        engine().log("Surface detected");
        if (surface->getComponent<MyDragAndDropManager_surface>()) {
            engine().log("dds found");
            Blender_Manager* blender = blenderManagerRef.get();
            if (!blender) {
                engine().error(engine::typeNameOf(*this) + ": blenderManagerRef is empty");
            } else if (std::ranges::find(blender->chosenItems, thisObjectName) !=
                       blender->chosenItems.end()) {
                blender->CorrectItemAddedToBlender();
                // The item no longer exists after this, so the return must follow at once: the
                // lines below would touch a destroyed object.
                engine().destroyNow(&gameObject()); // the toolkit's destroy: gone at once
                return;
            } else if (std::ranges::find(Blender_Manager::ingredients(), thisObjectName) !=
                       Blender_Manager::ingredients().end()) {
                blender->WrongItemAddedToBlender();
            }
        }
        gameObject().localPosition = startPos;
    }
    DragDropItem::OnDragDropRelease(surface);
    // Set again after the base release, so the item ends at startPos whatever that call does to
    // its position.
    gameObject().localPosition = startPos;
}

void Blender_RecipePicture::describe(engine::Describe<Blender_RecipePicture>& d) {
    d.field("line", &Blender_RecipePicture::line).field("prefix", &Blender_RecipePicture::prefix);
}

void Blender_RecipePicture::Update() {
    engine::Label* l = line.get();
    // Runs each frame but goes on only when the text has changed since shown_, and waits while the
    // label is still empty.
    if (!l || l->text == shown_ || l->text.empty()) return;
    shown_ = l->text;
    // The line shows the ingredient in the language spoken; its picture goes by its own name.
    std::string name = shown_;
    // Looks the ingredient up backwards, by comparing each translated name with the label. Text
    // that matches none is used as the picture name itself.
    for (const std::string& i : Blender_Manager::ingredients())
        if (engine().text("Text/Blender/" + i) == shown_) name = i;
    if (auto* p = gameObject().getComponent<engine::Picture>()) p->setPicture(prefix + name);
}
