// Draws the game's SVG icon as the PNG sizes of the desktop's icon theme, with the same
// SVG renderer the game uses for its pictures.
//   kubiko_render_icon ICON.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kubiko_render_icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 8 || size > 1024) {
        std::fprintf(stderr, "kubiko_render_icon: size %s is not from 8 to 1024\n", argv[2]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!s || s->w != size || s->h != size) {
        std::fprintf(stderr, "kubiko_render_icon: cannot draw %s at %dx%d: %s\n", argv[1], size, size,
                     SDL_GetError());
        return 1;
    }
    const int saved = IMG_SavePNG(s, argv[3]);
    SDL_FreeSurface(s);
    if (saved != 0) {
        std::fprintf(stderr, "kubiko_render_icon: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}
