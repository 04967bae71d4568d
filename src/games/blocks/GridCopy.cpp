#include "GridCopy.h"

namespace {

constexpr int kCells = 9;
constexpr const char* kBlockPrefix = "Games/GridCopy/flat_";
const engine::Vec3 kSlotPositions[5] = {
    {-622, -398, 0}, {-292, -398, 0}, {26, -398, 0}, {348, -398, 0}, {638, -398, 0}};

bool* slotFlag(CopyGrid_Manager& m, int slot) {
    switch (slot) {
    case 1:
        return &m.slot1;
    case 2:
        return &m.slot2;
    case 3:
        return &m.slot3;
    case 4:
        return &m.slot4;
    case 5:
        return &m.slot5;
    default:
        return nullptr;
    }
}

} // namespace

void CopyGrid_Manager::describe(engine::Describe<CopyGrid_Manager>& d) {
    d.field("blockColors", &CopyGrid_Manager::blockColors)
        .field("soundfx", &CopyGrid_Manager::soundfx)
        .field("slot1", &CopyGrid_Manager::slot1)
        .field("slot2", &CopyGrid_Manager::slot2)
        .field("slot3", &CopyGrid_Manager::slot3)
        .field("slot4", &CopyGrid_Manager::slot4)
        .field("slot5", &CopyGrid_Manager::slot5)
        .field("score", &CopyGrid_Manager::score)
        .op("CreateABlock", &CopyGrid_Manager::CreateABlock)
        .op("CorrectMatch", &CopyGrid_Manager::CorrectMatch);
}

void SlotID::describe(engine::Describe<SlotID>& d) {
    d.field("slot", &SlotID::slot);
}

void CopyGrid_Manager::Start() {
    blockColors = {"violet", "white", "yellow", "orange", "black", "pink", "green", "blue", "red"};
    CreateABlock(5);
}

// Each new block takes the first free tray slot; its drag item records that slot
// as its start position when it starts, so a wrong drop sends it back there. The
// slot is found before a colour is drawn: with the tray full, no colour is lost.
void CopyGrid_Manager::CreateABlock(int blocksToGenerate) {
    engine::Engine& e = engine();
    for (int n = 0; n < blocksToGenerate; ++n) {
        // The tray has five slots and the list may run dry part way.
        if (blockColors.empty()) return;
        int slot = 1;
        while (slot <= 5 && *slotFlag(*this, slot))
            ++slot;
        if (slot > 5) return; // a slot frees when a block is placed, and a block follows then
        const int r = e.random().range(0, int(blockColors.size()));
        const std::string colour = blockColors[size_t(r)];
        engine::GameObject* block = e.instantiate(kBlockPrefix + colour, e.find("UI Root"));
        blockColors.erase(blockColors.begin() + r);
        if (!block) continue; // a missing template has been reported; its slot stays free
        *slotFlag(*this, slot) = true;
        block->localPosition = kSlotPositions[slot - 1];
        if (auto* id = block->getComponent<SlotID>())
            id->slot = slot;
        else
            e.error(block->path() + ": block template has no SlotID");
    }
}

void CopyGrid_Manager::CorrectMatch(engine::GameObject* gameObjectRef) {
    score += 1;
    if (SlotID* id = gameObjectRef ? gameObjectRef->getComponent<SlotID>() : nullptr)
        if (bool* flag = slotFlag(*this, id->slot)) *flag = false;
    fireworks();
    sound(soundfx);
    chime();
    if (score == kCells) {
        danceIn(0.5);
        return;
    }
    praise();
    CreateABlock(1);
}
