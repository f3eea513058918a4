#pragma once

#include "engine/Files.hpp"
#include "platform/sdl/Renderer.hpp"

#include <SDL_ttf.h>

#include <map>

namespace kipzo {

/// Images and text through SDL. Where they are drawn is up to a subclass.
class SdlGraphics : public Graphics {
public:
    explicit SdlGraphics(const Files& files);
    ~SdlGraphics() override;

    TexturePtr loadTexture(const std::string& file) override { return load(file, false); }
    TexturePtr loadMask(const std::string& file) override { return load(file, true); }
    Size measureText(std::string_view line, const Font& font) override;
    TexturePtr renderText(std::string_view line, const Font& font, int outline) override;
    std::size_t textureMemory() const override;

protected:
    /// A chance to decode an image now rather than at its first drawing.
    virtual void onLoaded(const std::shared_ptr<const sdl::LazyTexture>&) {}

private:
    TexturePtr load(const std::string& file, bool isMask);
    TTF_Font* open(const Font& font, int outline);

    const Files& files_;
    std::map<std::pair<std::string, bool>, std::weak_ptr<const Texture>> textures_;
    /// By name, size and outline.
    std::map<std::tuple<std::string, int, int>, sdl::Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

} // namespace kipzo
