/*
 * Keeps picture rasters, texts and the copies made from them within a byte budget. Tinted and
 * turned copies are keyed by the pointer of their source, and a tint can have turned copies of its
 * own, so a source's copies are dropped before it is destroyed. bytes_ has to follow what is held,
 * since takeForRefill() and evict() decide by it. evict() makes room by least recent use,
 * evictUnused() goes by age alone; both spare pictures whose key has size 0.
 */
#include "texture_cache.h"

#include <climits>

namespace engine {

// Keys sort by texture first, so starting from the smallest four ints finds the first copy of `t`,
// and the run ends where the pointer changes.
void TextureCache::dropTurns(SDL_Texture* t) {
    for (auto it = turns.lower_bound({t, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
         it != turns.end() && std::get<0>(it->first) == t;) {
        SDL_DestroyTexture(it->second.tex);
        bytes_ -= it->second.bytes;
        it = turns.erase(it);
    }
}

// Copies go first: left behind, they would be found again by a new texture at the same address.
// The map entry stays, for the caller to erase.
void TextureCache::release(const Cached& c) {
    if (c.tex) {
        dropCopies(c.tex);
        SDL_DestroyTexture(c.tex);
    }
    bytes_ -= c.bytes();
}

// Lets go of the texture alone: the entry and its runs stay, with a null `tex` as the sign that
// there is none.
void TextureCache::releaseTexture(Cached& c) {
    if (!c.tex) return;
    dropCopies(c.tex);
    SDL_DestroyTexture(c.tex);
    bytes_ -= size_t(c.w) * size_t(c.h) * 4;
    c.tex = nullptr;
}

void TextureCache::dropCopies(SDL_Texture* t) {
    dropTurns(t);
    for (auto it = tints.lower_bound({t, 0}); it != tints.end() && it->first.first == t;) {
        dropTurns(it->second.tex);
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        bytes_ -= it->second.bytes;
        it = tints.erase(it);
    }
}

// Reuses an old raster of the same size instead of allocating, but only for a big one that would
// break the budget. The texture passes to the caller and its bytes are no longer counted here.
SDL_Texture* TextureCache::takeForRefill(Uint32 format, int w, int h, Cached*& last) {
    const size_t bytes = size_t(w) * size_t(h) * 4;
    if (bytes < kRefillBytes || bytes_ + bytes <= budget_) return nullptr;
    auto oldest = pictures.end();
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        if (it->first.second != 0 && it->second.tex && !it->second.rows && it->second.w == w &&
            it->second.h == h && it->second.used + kRefillUnusedFrames < frame_ &&
            (oldest == pictures.end() || it->second.used < oldest->second.used))
            oldest = it;
    Uint32 f = 0;
    if (oldest == pictures.end() ||
        SDL_QueryTexture(oldest->second.tex, &f, nullptr, nullptr, nullptr) != 0 || f != format)
        return nullptr;
    SDL_Texture* t = oldest->second.tex;
    // What was made from the picture it held goes: its copies here, the rest with the caller.
    dropCopies(t);
    // The caller's pointer would dangle once the entry is erased.
    if (last == &oldest->second) last = nullptr;
    bytes_ -= bytes;
    pictures.erase(oldest);
    return t;
}

// Frees one entry a turn until `incoming` fits: with a budget of 100, 90 held and 20 coming,
// freeing 15 is enough (75 + 20). What was used at `keepFrom` or later is spared, so it can return
// still over budget.
void TextureCache::evict(size_t incoming, bool reserved, uint64_t keepFrom) {
    while (bytes_ + (reserved ? reserved_ : 0) + incoming > budget_) {
        // Turned and scaled copies go first: one is remade in a blit, while a picture's
        // raster (a background) costs a hundred milliseconds to make again.
        auto copy = turns.end();
        for (auto it = turns.begin(); it != turns.end(); ++it)
            if (it->second.used < keepFrom && (copy == turns.end() || it->second.used < copy->second.used))
                copy = it;
        if (copy != turns.end()) {
            SDL_DestroyTexture(copy->second.tex);
            bytes_ -= copy->second.bytes;
            turns.erase(copy);
            continue;
        }
        // The least recently drawn of the sized rasters, text textures and tinted copies.
        uint64_t oldest = keepFrom;
        // The scans share `oldest`, so `which` ends up naming the map that holds the least
        // recently used entry of them all.
        int which = -1;
        auto pic = pictures.end();
        auto txt = texts.end();
        auto tnt = tints.end();
        auto trn = turns.end();
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            if (it->first.second != 0 && it->second.used < oldest)
                oldest = it->second.used, which = 0, pic = it;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            if (it->second.used < oldest) oldest = it->second.used, which = 1, txt = it;
        for (auto it = tints.begin(); it != tints.end(); ++it)
            if (it->second.tex && it->second.used < oldest) oldest = it->second.used, which = 2, tnt = it;
        for (auto it = turns.begin(); it != turns.end(); ++it)
            if (it->second.used < oldest) oldest = it->second.used, which = 3, tnt = tints.end(), trn = it;
        if (which == 0) {
            release(pic->second);
            pictures.erase(pic);
        } else if (which == 1) {
            release(txt->second);
            texts.erase(txt);
        } else if (which == 3) {
            SDL_DestroyTexture(trn->second.tex);
            bytes_ -= trn->second.bytes;
            turns.erase(trn);
        } else if (which == 2) {
            // Turned copies of the tint are keyed by its pointer, so they go while it is still
            // valid.
            dropTurns(tnt->second.tex);
            SDL_DestroyTexture(tnt->second.tex);
            bytes_ -= tnt->second.bytes;
            tints.erase(tnt);
        } else {
            return; // everything left is drawn this frame
        }
    }
}

void TextureCache::evictUnused() {
    // release() erases from `turns` and `tints`, not from the map being swept, so `it` stays valid
    // until the erase.
    auto sweep = [&](auto& cache, auto keep, uint64_t frames) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (!keep(it->first) && it->second.used + frames < frame_) {
                release(it->second);
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(
        pictures, [](const auto& k) { return k.second == 0; }, kKeepRasterFrames);
    // A picture kept as runs needs its texture only for a fade or a turn: after one, it goes.
    for (auto& [k, c] : pictures)
        if (c.rows && c.tex && c.texUsed + kUnusedFrames < frame_) releaseTexture(c);
    sweep(
        texts, [](const auto&) { return false; }, kUnusedFrames);
    for (auto it = tints.begin(); it != tints.end();) {
        if (it->second.used + kUnusedFrames < frame_) {
            dropTurns(it->second.tex);
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            bytes_ -= it->second.bytes;
            it = tints.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = turns.begin(); it != turns.end();) {
        if (it->second.used + kUnusedFrames < frame_) {
            SDL_DestroyTexture(it->second.tex);
            bytes_ -= it->second.bytes;
            it = turns.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::dropSized() {
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (it->first.second != 0) {
            release(it->second);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::clear() {
    for (auto& [k, c] : turns)
        SDL_DestroyTexture(c.tex);
    // Emptied before the releases below, whose dropTurns() would otherwise destroy these textures
    // a second time.
    turns.clear();
    for (auto& [k, c] : pictures)
        release(c);
    for (auto& [k, c] : texts)
        release(c);
    for (auto& [k, c] : tints) // copies of the white rectangle and other built-in textures
        if (c.tex) SDL_DestroyTexture(c.tex);
    tints.clear();
    // Set outright, as the loops over turns and tints did not subtract what they freed.
    bytes_ = 0;
    reserved_ = 0;
    pictures.clear();
    texts.clear();
}

// The sizes of one picture are neighbours in the map. Size 0 and whatever was drawn this frame
// stay.
void TextureCache::dropOtherSizes(const std::string& key) {
    for (auto it = pictures.lower_bound({key, INT_MIN}); it != pictures.end() && it->first.first == key;) {
        if (it->first.second != 0 && it->second.used < frame_) {
            release(it->second);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
