// Writes the application icon as a PNG: paint_icon SIZE PATH. The build runs it once per
// size the desktop's icon theme holds.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <stb_image_write.h>

#include "packaging/icon/IconPainter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: paint_icon SIZE PATH\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 8 || size > 4096) {
        std::fprintf(stderr, "paint_icon: size %s is not 8..4096\n", argv[1]);
        return 2;
    }
    const packaging::IconPixels icon = packaging::paintIcon(size);
    if (!stbi_write_png(argv[2], icon.size, icon.size, 4, icon.rgba.data(), icon.size * 4)) {
        std::fprintf(stderr, "paint_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
