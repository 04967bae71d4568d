#include "FixAnimals.h"

void FixAnimals::describe(engine::Describe<FixAnimals>& d) {
    d.field("soundfx", &FixAnimals::soundfx)
        .field("score", &FixAnimals::score)
        .field("cowBody", &FixAnimals::cowBody)
        .field("cowHead", &FixAnimals::cowHead)
        .field("dogBody", &FixAnimals::dogBody)
        .field("dogHead", &FixAnimals::dogHead)
        .field("partIds", &FixAnimals::partIds)
        .required()
        .op("CorrectMatch", &FixAnimals::CorrectMatch)
        .op("HitSound", &FixAnimals::HitSound);
}

// One part in place. The flags remember the parts placed since the animal last
// spoke, so it speaks on whichever of its two parts comes second.
void FixAnimals::CorrectMatch(std::string id) {
    score += 1;
    chime();
    fireworks();
    bool* const flags[] = {&dogHead, &dogBody, &cowHead, &cowBody};
    for (size_t k = 0; k < partIds.size() && k < std::size(flags); ++k)
        if (partIds[k] == id) {
            *flags[k] = true;
            break;
        }
    if (cowBody && cowHead) {
        sayOver(soundfx, "SoundFx/cow");
        cowBody = false;
    }
    if (dogBody && dogHead) {
        sayOver(soundfx, "SoundFx/dog");
        dogBody = false;
    }
    if (score == 4)
        dance();
    else
        praiseIn(0.5);
}

void FixAnimals::HitSound() {
    sound(soundfx);
}
