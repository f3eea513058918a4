/*
 * Loads pictures and fonts and hands out textures whose pixels are made later. Loading reads only
 * a picture's size from its header and leaves the decoding to a function given to the texture;
 * text is drawn into pixels at once, and only its conversion waits. Loaded pictures are cached by
 * weak pointers, so they live as long as their users keep them, while open fonts are kept here up
 * to a limit.
 */
#include "platform/sdl/SdlGraphics.hpp"

#include <SDL_image.h>

#include <span>

namespace kipzo {

namespace {

constexpr std::string_view defaultFont = "Dosis-ExtraBold";

/// Every font is opened this large to be measured, so that a text's layout is the same at any size of window.
constexpr float measuringSize = 120;

/// From the header of a PNG or JPEG, since a game without a window never decodes its images.
std::optional<Size> imageSizeOf(const std::string& path) {
    const sdl::Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    const Uint16 signature = file ? SDL_ReadBE16(file.get()) : 0;
    if (signature == 0x8950) {
        // Skips the signature and the head of the first chunk, 8 bytes each. Width comes before
        // height, and braces evaluate in that order.
        SDL_RWseek(file.get(), 16, RW_SEEK_SET);
        return Size{static_cast<float>(SDL_ReadBE32(file.get())),
                    static_cast<float>(SDL_ReadBE32(file.get()))};
    }
    // Walks the segments until one holds the picture's size. Past the end SDL reads zeros, so a
    // file cut short stops at the length check.
    while (signature == 0xffd8) {
        const Uint16 marker = SDL_ReadBE16(file.get());
        const Uint16 length = SDL_ReadBE16(file.get());
        if (length < 2)
            break;
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            SDL_ReadU8(file.get());
            const float height = SDL_ReadBE16(file.get());
            return Size{static_cast<float>(SDL_ReadBE16(file.get())), height};
        }
        // The length counts its own two bytes, which are already read: 16 leaves 14 to skip.
        SDL_RWseek(file.get(), length - 2, RW_SEEK_CUR);
    }
    return std::nullopt;
}

sdl::Surface toRgba(sdl::Surface surface) {
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    return sdl::Surface(sdl::check(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0),
                                   "Cannot convert a picture"));
}

// Scales alpha by the mean of the colours: an opaque grey of 51 gets 255 * 153 / 765 = 51, and
// white keeps its alpha. The pixels must be in RGBA32, whose byte order is that of SDL_Color.
void brightnessToAlpha(SDL_Surface& surface) {
    const std::size_t count = static_cast<std::size_t>(surface.pitch) * surface.h / sizeof(SDL_Color);
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(surface.pixels), count))
        pixel.a = static_cast<Uint8>(pixel.a * (pixel.r + pixel.g + pixel.b) / (3 * 255));
}

} // namespace

SdlGraphics::SdlGraphics(const Files& files) : files_(files) {
    if (TTF_Init() != 0)
        sdl::fail("Cannot draw text");
    // Here rather than at the first picture, which may be decoded on another thread beside others.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlGraphics::~SdlGraphics() {
    // Members outlive this body, so the fonts are closed by hand before SDL_ttf quits.
    fonts_.clear();
    IMG_Quit();
    TTF_Quit();
}

TexturePtr SdlGraphics::load(const std::string& file, bool isMask) {
    // The same file has different pixels as a picture and as a mask, hence two entries. An entry
    // whose texture has died is filled again.
    auto& cached = textures_[{file, isMask}];
    if (auto texture = cached.lock())
        return texture;

    const std::string path = files_.fullPath(file, Directory::Resource);
    const auto size = files_.exists(file) ? imageSizeOf(path) : std::nullopt;
    if (!size || size->width < 1 || size->height < 1)
        throw Error("Cannot load the image " + file);
    const auto texture = std::make_shared<sdl::LazyTexture>(
        *size,
        [path, isMask] {
            auto pixels = toRgba(sdl::Surface(sdl::check(IMG_Load(path.c_str()), "Cannot decode " + path)));
            if (isMask)
                brightnessToAlpha(*pixels);
            return pixels;
        },
        isMask);
    onLoaded(texture);
    cached = texture;
    return texture;
}

Size SdlGraphics::measureText(std::string_view line, const Font& font) {
    TTF_Font* face = open({font.name, measuringSize}, 0);
    int width = 0;
    TTF_SizeUTF8(face, std::string(line).c_str(), &width, nullptr);
    // A size of 30 takes a quarter of what was measured at 120, so 400 pixels become 100.
    const float scale = font.size / measuringSize;
    return {static_cast<float>(width) * scale, static_cast<float>(TTF_FontHeight(face)) * scale};
}

TexturePtr SdlGraphics::renderText(std::string_view line, const Font& font, int outline) {
    // Shared because a lambda that held the move-only surface could not be copied. The conversion
    // moves the pixels out, so it can run only once.
    const auto letters = std::make_shared<sdl::Surface>(
        TTF_RenderUTF8_Blended(open(font, outline), std::string(line).c_str(), {255, 255, 255, 255}));
    if (!*letters)
        return nullptr;
    const Size size{static_cast<float>((*letters)->w), static_cast<float>((*letters)->h)};
    return std::make_shared<sdl::LazyTexture>(size, [letters] { return toRgba(std::move(*letters)); });
}

std::size_t SdlGraphics::textureMemory() const {
    std::size_t bytes = 0;
    for (const auto& [key, cached] : textures_)
        if (const auto texture = cached.lock())
            bytes += static_cast<std::size_t>(texture->size().width * texture->size().height) * 4;
    return bytes;
}

TTF_Font* SdlGraphics::open(const Font& font, int outline) {
    // SDL takes whole points only, so the resolution carries the size.
    constexpr int points = 12;
    // At 12 points, a size of 120 needs 720 dots per inch: 12 / 72 * 720 = 120 pixels.
    const int resolution = std::max(static_cast<int>(std::lround(font.size * 72 / points)), 1);
    // Each open font holds a file, and dragging the window's edge asks for hundreds of sizes.
    constexpr std::size_t maxOpenFonts = 32;
    // This closes all the fonts, so a pointer from an earlier call must not be used after another.
    if (fonts_.size() > maxOpenFonts)
        fonts_.clear();
    auto& face = fonts_[{font.name, resolution, outline}];
    if (!face) {
        const auto fileOf = [](std::string_view name) { return "fonts/" + std::string(name) + ".otf"; };
        const std::string file = fileOf(files_.exists(fileOf(font.name)) ? font.name : defaultFont);
        const std::string path = files_.fullPath(file, Directory::Resource);
        face.reset(
            sdl::check(TTF_OpenFontDPI(path.c_str(), points, resolution, resolution), "Cannot open " + file));
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontOutline(face.get(), outline);
    }
    return face.get();
}

} // namespace kipzo
