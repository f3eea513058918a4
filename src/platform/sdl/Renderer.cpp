#include "platform/sdl/Renderer.hpp"

#include <span>
#include <utility>

namespace kipzo::sdl {

namespace {

SDL_BlendMode blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// For premultiplied colours.
SDL_BlendMode blendOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::Multiply: return blend(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Screen: return blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
    default: return blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    }
}

SDL_BlendMode keepUnderAlpha() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

/// Says whether every pixel is opaque.
bool premultiply(SDL_Surface& surface) {
    bool isOpaque = true;
    const std::span bytes(static_cast<Uint8*>(surface.pixels),
                          static_cast<std::size_t>(surface.pitch) * surface.h);
    for (Uint8* pixel = bytes.data(); pixel < bytes.data() + bytes.size(); pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        isOpaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<Uint8>((pixel[channel] * alpha + 127) / 255);
    }
    return isOpaque;
}

/// Half the size, each pixel weighing the four by four around it as 1, 3, 3, 1 on either axis, so that even a
/// hard edge is smooth in every copy.
Surface halved(const SDL_Surface& picture) {
    const int width = std::max(picture.w / 2, 1);
    const int height = std::max(picture.h / 2, 1);
    Surface half(check(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                       "Cannot make a picture"));
    const auto* from = static_cast<const Uint8*>(picture.pixels);
    auto* to = static_cast<Uint8*>(half->pixels);
    constexpr std::array<int, 4> weights{1, 3, 3, 1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) {
                        const int sourceX = std::clamp(2 * x + dx - 1, 0, picture.w - 1);
                        const int sourceY = std::clamp(2 * y + dy - 1, 0, picture.h - 1);
                        sum +=
                            weights[dx] * weights[dy] * from[sourceY * picture.pitch + 4 * sourceX + channel];
                    }
                to[y * half->pitch + 4 * x + channel] = static_cast<Uint8>((sum + 32) / 64);
            }
    return half;
}

/// Clears the outermost pixels. A mask is drawn only within its outline, which would cut off sharply whatever
/// reaches its border.
void clearBorder(SDL_Surface& picture) {
    auto* bytes = static_cast<Uint8*>(picture.pixels);
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x)
            if (x == 0 || y == 0 || x == picture.w - 1 || y == picture.h - 1)
                std::fill_n(bytes + y * picture.pitch + 4 * x, 4, Uint8{0});
}

/// SDL keeps an error text for each thread that meets an error, and frees it by itself only on its own
/// threads.
struct ThreadCleanUp {
    ThreadCleanUp() = default;
    ThreadCleanUp(const ThreadCleanUp&) = delete;
    ThreadCleanUp& operator=(const ThreadCleanUp&) = delete;
    ~ThreadCleanUp() { SDL_TLSCleanup(); }
};

SDL_Rect pixelsOf(const Rect& box) {
    const auto left = static_cast<int>(std::lround(box.left));
    const auto top = static_cast<int>(std::lround(box.top));
    return {left, top, static_cast<int>(std::lround(box.right)) - left,
            static_cast<int>(std::lround(box.bottom)) - top};
}

/// Of textures destroyed since the last frame, about what a change of screen frees and more than a popup
/// does.
constexpr std::size_t freedBytesToLetGo = 8 << 20;

} // namespace

LazyTexture::~LazyTexture() {
    if (gpu_ && freedBytes_) {
        *freedBytes_ += static_cast<std::size_t>(size_.width * size_.height) * 4;
        for (const GpuTexture& smaller : smaller_) {
            int width = 0;
            int height = 0;
            SDL_QueryTexture(smaller.get(), nullptr, nullptr, &width, &height);
            *freedBytes_ += static_cast<std::size_t>(width) * height * 4;
        }
    }
}

void LazyTexture::decodeAhead() const {
    if (decode_ && !ahead_.valid())
        ahead_ = std::async(std::launch::async, [decode = std::exchange(decode_, {})] {
            const ThreadCleanUp cleanUp;
            return prepare(decode());
        });
}

bool LazyTexture::isDecoded() const {
    return !ahead_.valid() || ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void LazyTexture::awaitDecoded() const {
    if (fault_)
        std::rethrow_exception(fault_);
    if (!ahead_.valid())
        return;
    try {
        decoded_ = ahead_.get();
    } catch (...) {
        fault_ = std::current_exception();
        throw;
    }
}

LazyTexture::Pixels LazyTexture::prepare(Surface surface) {
    const bool isOpaque = premultiply(*surface);
    return {std::move(surface), isOpaque};
}

LazyTexture::Pixels LazyTexture::takePixels() const {
    if (fault_)
        std::rethrow_exception(fault_);
    if (decoded_)
        return *std::exchange(decoded_, std::nullopt);
    return ahead_.valid() ? ahead_.get() : prepare(std::exchange(decode_, {})());
}

Renderer::Renderer(const char* title, Size size, Uint32 windowFlags, Uint32 rendererFlags) {
    const auto video = std::make_shared<Subsystem>(SDL_INIT_VIDEO);
    if (!video->isUp())
        fail("There is no display");
    const std::shared_ptr<SDL_Window> window(
        check(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), windowFlags),
              "Cannot open a window"),
        [video](SDL_Window* opened) { SDL_DestroyWindow(opened); });
    window_ = window.get();
    renderer_.reset(check(SDL_CreateRenderer(window_, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE),
                          "Cannot draw into the window"),
                    [window](SDL_Renderer* renderer) { SDL_DestroyRenderer(renderer); });
    if (SDL_SetRenderDrawBlendMode(renderer_.get(), blendOf(BlendMode::Screen)) != 0)
        fail("The game needs OpenGL");
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0 && std::string_view(info.name).starts_with("opengl"))
        flush_ = reinterpret_cast<decltype(flush_)>(SDL_GL_GetProcAddress("glFlush"));
    if (flush_ && SDL_GL_ExtensionSupported("GL_ARB_sync")) {
        fenceSync_ = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync_ =
            reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync_ = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    }
}

Size Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Renderer::upload(const LazyTexture& texture) {
    if (texture.gpu_)
        return;
    const auto [pixels, isOpaque] = texture.takePixels();
    texture.isOpaque_ = isOpaque;
    texture.renderer_ = renderer_;
    texture.freedBytes_ = freedBytes_;
    texture.gpu_.reset(check(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h),
                             "Cannot make a texture"));
    SDL_UpdateTexture(texture.gpu_.get(), nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureScaleMode(texture.gpu_.get(), SDL_ScaleModeLinear);
    if (!texture.isMask_)
        return;
    for (Surface copy = halved(*pixels); copy->w > 1 || copy->h > 1;) {
        Surface next = halved(*copy);
        clearBorder(*copy);
        GpuTexture& smaller =
            texture.smaller_.emplace_back(check(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                                  SDL_TEXTUREACCESS_STATIC, copy->w, copy->h),
                                                "Cannot make a texture"));
        SDL_UpdateTexture(smaller.get(), nullptr, copy->pixels, copy->pitch);
        SDL_SetTextureScaleMode(smaller.get(), SDL_ScaleModeLinear);
        copy = std::move(next);
    }
}

void Renderer::draw(const DrawList& list, const SDL_Rect& viewport) {
    if (viewport.w != viewport_.w || viewport.h != viewport_.h)
        layers_.clear();
    viewport_ = viewport;
    if (std::exchange(*freedBytes_, 0) >= freedBytesToLetGo)
        letGoOfFreed();
    batchesThisFrame_ = 1;
    restoreTarget();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    drawOver(list);
}

void Renderer::drawOver(const DrawList& list) {
    // Those not decoded yet are decoded side by side rather than one after another as they are drawn.
    for (const DrawList::Command& command : list.commands()) {
        const Texture* texture = nullptr;
        if (const auto* batch = std::get_if<DrawList::Batch>(&command))
            texture = batch->texture;
        else if (const auto* mask = std::get_if<DrawList::BeginMask>(&command))
            texture = mask->texture;
        if (const auto* lazy = static_cast<const LazyTexture*>(texture); lazy && !lazy->isUploaded())
            lazy->decodeAhead();
    }
    for (const DrawList::Command& command : list.commands()) {
        if (const auto* batch = std::get_if<DrawList::Batch>(&command))
            run(list, *batch);
        else if (const auto* mask = std::get_if<DrawList::BeginMask>(&command))
            begin(*mask);
        else
            end();
    }
}

void Renderer::present() {
    mostBatches_ = std::max(mostBatches_, batchesThisFrame_);
    SDL_RenderPresent(renderer_.get());
    // While a viewport is set, SDL measures fingers by it, but the mouse still by the window.
    SDL_RenderSetViewport(renderer_.get(), nullptr);
}

void Renderer::finish() {
    const SDL_Rect corner{viewport_.x, viewport_.y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Surface Renderer::readPixels() {
    Surface picture(
        check(SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_RGBA32),
              "Cannot make a picture"));
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                             picture->pitch) != 0)
        fail("Cannot read the screen");
    return picture;
}

void Renderer::run(const DrawList& list, const DrawList::Batch& batch) {
    const auto* texture = static_cast<const LazyTexture*>(batch.texture);
    if (texture) {
        upload(*texture);
        // The driver sends a batch on by itself once the textures it draws from come to this much.
        constexpr float batchPixels = 16 << 20;
        if (texture->size_.width * texture->size_.height > 1 << 20)
            batchesThisFrame_ += texture->size_.width * texture->size_.height / batchPixels;
    }
    SDL_Texture* gpu = texture ? texture->gpu_.get() : nullptr;
    const bool isOpaque = batch.isSolid && (!texture || texture->isOpaque_);
    const SDL_BlendMode mode = isOpaque ? SDL_BLENDMODE_NONE : blendOf(batch.blendMode);
    if (gpu)
        SDL_SetTextureBlendMode(gpu, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);

    const DrawList::Vertex& first = list.vertices().front();
    const std::vector<int>& indices = list.indicesOf(batch);
    constexpr int stride = sizeof first;
    SDL_RenderGeometryRaw(renderer_.get(), gpu, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &first.uv.x, stride,
                          std::ranges::max(indices) + 1, indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void Renderer::begin(const DrawList::BeginMask& mask) {
    masks_.push_back(mask);
    restoreTarget();
    if (mask.isClipOnly)
        return;
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    const SDL_Rect area = pixelsOf(mask.clip);
    SDL_RenderFillRect(renderer_.get(), &area);
}

void Renderer::end() {
    const DrawList::BeginMask mask = masks_.back();
    if (const auto* texture = static_cast<const LazyTexture*>(mask.texture)) {
        upload(*texture);
        SDL_Texture* picture = pictureOf(*texture, mask.corners);
        SDL_SetTextureBlendMode(picture, keepUnderAlpha());
        drawCorners(picture, mask.corners, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    }
    masks_.pop_back();
    restoreTarget();
    if (mask.isClipOnly)
        return;

    // Only what lies under the mask's own outline is brought over, so everything outside it is hidden. The
    // clip keeps out pixels of the layer that were not cleared.
    const SDL_Rect clip = pixelsOf(mask.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    std::array<Vec2, 4> uvs;
    std::ranges::transform(mask.corners, uvs.begin(), [&](Vec2 corner) {
        return Vec2{corner.x / static_cast<float>(viewport_.w), corner.y / static_cast<float>(viewport_.h)};
    });
    drawCorners(layer(masks_.size()), mask.corners, uvs);
    restoreTarget();
}

void Renderer::restoreTarget() {
    SDL_Texture* target = nullptr;
    for (std::size_t depth = 0; depth < masks_.size(); ++depth)
        if (!masks_[depth].isClipOnly)
            target = layer(depth);
    if (target != SDL_GetRenderTarget(renderer_.get()))
        ++batchesThisFrame_;
    SDL_SetRenderTarget(renderer_.get(), target);
    SDL_RenderSetViewport(renderer_.get(), target ? nullptr : &viewport_);
    const SDL_Rect clip = masks_.empty() ? SDL_Rect{} : pixelsOf(masks_.back().clip);
    SDL_RenderSetClipRect(renderer_.get(), masks_.empty() ? nullptr : &clip);
}

void Renderer::drawCorners(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                           const std::array<Vec2, 4>& uvs) {
    // SDL refuses texture coordinates outside the texture, so the outline is first cut to the unit square.
    std::vector<SDL_Vertex> outline;
    for (std::size_t i = 0; i < corners.size(); ++i)
        outline.push_back({{corners[i].x, corners[i].y}, {255, 255, 255, 255}, {uvs[i].x, uvs[i].y}});
    for (int side = 0; side < 4; ++side) {
        const auto depthOf = [side](const SDL_Vertex& vertex) {
            const float along = side % 2 == 0 ? vertex.tex_coord.x : vertex.tex_coord.y;
            return side < 2 ? along : 1 - along;
        };
        const auto between = [](SDL_FPoint a, SDL_FPoint b, float share) {
            return SDL_FPoint{std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)};
        };
        const auto uncut = std::exchange(outline, {});
        for (std::size_t i = 0; i < uncut.size(); ++i) {
            const SDL_Vertex& from = uncut[i];
            const SDL_Vertex& to = uncut[(i + 1) % uncut.size()];
            if (depthOf(from) >= 0)
                outline.push_back(from);
            if ((depthOf(from) < 0) == (depthOf(to) < 0))
                continue;
            const float share = depthOf(from) / (depthOf(from) - depthOf(to));
            outline.push_back({between(from.position, to.position, share), from.color,
                               between(from.tex_coord, to.tex_coord, share)});
        }
    }

    std::vector<int> fan;
    for (int i = 0; i < std::ssize(outline); ++i) {
        SDL_FPoint& uv = outline[i].tex_coord;
        uv = {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)};
        if (i >= 2)
            fan.insert(fan.end(), {0, i - 1, i});
    }
    if (!fan.empty())
        SDL_RenderGeometry(renderer_.get(), texture, outline.data(), static_cast<int>(outline.size()),
                           fan.data(), static_cast<int>(fan.size()));
}

SDL_Texture* Renderer::pictureOf(const LazyTexture& mask, const std::array<Vec2, 4>& corners) {
    // Filtering reads the four nearest pixels of the picture, so each pixel drawn may stand for at most about
    // one and a half of them.
    const float shrink = std::min(mask.size_.width / (corners[1] - corners[0]).length(),
                                  mask.size_.height / (corners[3] - corners[0]).length());
    const float halvings = std::round(std::log2(shrink));
    if (!(halvings >= 1) || mask.smaller_.empty())
        return mask.gpu_.get();
    const auto copy = static_cast<std::size_t>(std::min(halvings, static_cast<float>(mask.smaller_.size())));
    return mask.smaller_[copy - 1].get();
}

void Renderer::letGoOfFreed() {
    if (!flush_)
        return;
    // The software driver frees a texture only once none of its batches of drawing holds it, and it empties a
    // batch only as it reuses it, taking the first idle one in the order they were made. When the screen
    // switches to masks' layers while the driver is behind, or a frame draws more pictures than one batch
    // may hold, it makes more batches, up to 64, and those it then leaves idle keep the pictures they drew
    // for as long as they stay so. While a first batch keeps the driver busy, small ones sent after it take
    // each of the others in turn. Presenting waits for the drawing, so there are no more batches than a frame
    // has ever sent, but the count of those is only an estimate: when it fell short, the world map's two
    // largest pictures (22 MB) stayed through the next stage, so at least sixteen are taken. Whatever they
    // draw the frame clears. Until they are drawn, the next frame's drawing would go to batches made anew,
    // past those that the next letting go takes, and keep its pictures through it: so they are waited for.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendOf(BlendMode::Normal));
    constexpr int busyLayers = 8;
    for (int layer = 0; layer < busyLayers; ++layer)
        SDL_RenderFillRect(renderer_.get(), nullptr);
    const int batches = std::clamp(static_cast<int>(std::ceil(mostBatches_)) + 1, 16, 64);
    const SDL_Rect corner{0, 0, 1, 1};
    for (int batch = 0; batch <= batches; ++batch) {
        if (batch > 0)
            SDL_RenderFillRect(renderer_.get(), &corner);
        SDL_RenderFlush(renderer_.get());
        flush_();
    }
    // A few milliseconds where frames are shown as they are drawn. Where they are not, the driver may still
    // have several to draw, and those are not waited for.
    if (fenceSync_ && clientWaitSync_ && deleteSync_) {
        constexpr GLuint64 longest = 20'000'000;
        GLsync drawn = fenceSync_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        clientWaitSync_(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, longest);
        deleteSync_(drawn);
    }
}

SDL_Texture* Renderer::layer(std::size_t depth) {
    layers_.resize(std::max(layers_.size(), depth + 1));
    GpuTexture& texture = layers_[depth];
    if (!texture) {
        texture.reset(check(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_TARGET, viewport_.w, viewport_.h),
                            "Cannot make a layer for a mask"));
        SDL_SetTextureBlendMode(texture.get(), blendOf(BlendMode::Normal));
    }
    return texture.get();
}

} // namespace kipzo::sdl
