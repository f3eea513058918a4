/*
 * Shows queued alerts one at a time over the game, and takes the input meant for them. The front
 * alert is measured and painted once into a layout, which is kept until the pixel size changes or
 * the alert is dismissed; drawing and hit tests both read it, so what is seen is what can be
 * pressed. A press is remembered until its release, even if the alert goes in between, so that the
 * game does not get the loose end of it. Each way of dismissing ends in choose(), which drops the
 * front alert together with its layout and held button before it calls back.
 */
#include "platform/sdl/AlertPanel.hpp"

#include "platform/sdl/Renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <utility>

namespace kipzo {

namespace {

// The mouse shares the set of pointers with the fingers, under this number.
constexpr std::int64_t alertMouse = -1;
constexpr const char* alertFont = "Dosis-ExtraBold";

/// The materials of the game's popups, lit from the upper left, each with the edge that goes with it.
struct Material {
    Color top;
    Color bottom;
    Color edge;
};
constexpr Material wood{Color::fromBytes(0xd7, 0x9a, 0x5a), Color::fromBytes(0x96, 0x58, 0x2f),
                        Color::fromBytes(0x4d, 0x2a, 0x1e)};
constexpr Material cream{Color::fromBytes(0xff, 0xf6, 0xdc), Color::fromBytes(0xf4, 0xd0, 0x96),
                         Color::fromBytes(0x5a, 0x34, 0x20)};
constexpr Material berry{Color::fromBytes(0xff, 0x8d, 0x7c), Color::fromBytes(0xd9, 0x2c, 0x4a),
                         Color::fromBytes(0x7a, 0x16, 0x30)};
// The inks repeat the cream's own colours: its edge on cream, its top on berry.
constexpr Color inkOnCream = Color::fromBytes(0x5a, 0x34, 0x20);
constexpr Color inkOnBerry = Color::fromBytes(0xff, 0xf6, 0xdc);

/// Sizes in units of the content area, 640 high.
constexpr float panelWidth = 560;
constexpr float sidePadding = 44;
constexpr float titleSize = 36;
constexpr float messageSize = 28;
constexpr float labelSize = 30;
constexpr float ribbonHeight = 64;
constexpr float buttonHeight = 64;
constexpr float buttonGap = 20;
constexpr float shadowReach = 18;

Color mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

/// Pixels painted in software, premultiplied: the few shapes of a panel, smooth at any size, once an alert.
class Painting {
public:
    // Starts fully transparent, so whatever no shape covers lets the game show through.
    Painting(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), transparent) {}

    /// A rounded box of a material, its edge `edge` wide inside it.
    void box(const Rect& area, float radius, const Material& material, float edge) {
        // The fill runs from top to bottom by height. With an edge of 3, the edge colour is absent
        // 3.5 pixels inside the outline and full from 2.5 pixels inside, a blend one pixel wide.
        cover(area, radius, 0.5f, [&](Vec2 point, float distance) {
            const Color fill = mix(material.top, material.bottom,
                                   std::clamp((point.y - area.top) / area.height(), 0.f, 1.f));
            return mix(fill, material.edge, std::clamp(distance + edge + 0.5f, 0.f, 1.f));
        });
    }

    /// The soft shadow of a rounded box, `reach` wide.
    void shadow(const Rect& area, float radius, float reach, float opacity) {
        // The reach serves as the softness, so the shadow is already half faded on the outline
        // itself and also thins inside it.
        cover(area, radius, reach, [&](Vec2, float) { return Color{0.17f, 0.08f, 0.06f, opacity}; });
    }

    /// A pale band along the top of a rounded box, as light from above catches it.
    void highlight(const Rect& area, float radius, float opacity) {
        cover(area, radius, 0.5f, [&](Vec2 point, float) {
            // The band is strongest at the top and gone at 1 / 1.4, about 71% of the way down.
            const float share = (point.y - area.top) / area.height();
            return Color{1, 1, 1, opacity * std::clamp(1 - share * 1.4f, 0.f, 1.f)};
        });
    }

    // Turns the painting into bytes with straight alpha, so each colour is divided by its alpha
    // again: a premultiplied red of 0.2 at alpha 0.4 is 0.5, stored as 128. A pixel with no alpha
    // becomes black instead of dividing by zero.
    sdl::Surface surface() const {
        sdl::Surface surface(
            sdl::check(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
                       "Cannot paint an alert"));
        for (int y = 0; y < height_; ++y) {
            // Rows are found by the pitch, since SDL may pad them beyond four bytes a pixel.
            auto* row =
                static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < width_; ++x) {
                const Color& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
                const float alpha = std::clamp(pixel.a, 0.f, 1.f);
                const auto byte = [&](float premultiplied) {
                    return static_cast<Uint8>(
                        std::lround(255 * std::clamp(alpha > 0 ? premultiplied / alpha : 0.f, 0.f, 1.f)));
                };
                Uint8* out = row + static_cast<std::ptrdiff_t>(x) * 4;
                out[0] = byte(pixel.r);
                out[1] = byte(pixel.g);
                out[2] = byte(pixel.b);
                out[3] = static_cast<Uint8>(std::lround(255 * alpha));
            }
        }
        return surface;
    }

private:
    /// Lays paint over the pixels near a rounded box, as much as the distance from its outline says: full
    /// inside, none `softness` outside. `paint` is given the point and its distance, negative inside.
    template <class Paint>
    void cover(const Rect& area, float radius, float softness, const Paint& paint) {
        const Vec2 centre = area.center();
        // Half the box without its rounding, the core that the corner circles are centred on.
        const Size half{area.width() / 2 - radius, area.height() / 2 - radius};
        // Only this area is visited, cut to the painting, so a shape that hangs over the border is
        // clipped.
        const Rect reach = area.grown(softness + 1);
        for (int y = std::max(static_cast<int>(reach.top), 0);
             y < std::min(static_cast<int>(reach.bottom) + 1, height_); ++y)
            for (int x = std::max(static_cast<int>(reach.left), 0);
                 x < std::min(static_cast<int>(reach.right) + 1, width_); ++x) {
                // A pixel is judged by its middle, hence the half.
                const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float qx = std::abs(point.x - centre.x) - half.width;
                const float qy = std::abs(point.y - centre.y) - half.height;
                // The signed distance to the outline. In a box of 100 by 40 with radius 10, a
                // point 43 right of and 14 below the centre has qx = 3 and qy = 4, so it lies at 5
                // - 10 = -5, inside. In the core both are negative and the second term takes over:
                // the centre gives -10 - 10 = -20, half the height.
                const float distance = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) +
                                       std::min(std::max(qx, qy), 0.f) - radius;
                // Coverage is one half on the outline and falls evenly across it: with a softness
                // of 18 it is 0.75 at -9, 0.25 at 9 and 0 at 18. The softness must be above zero,
                // as it divides.
                const float coverage = std::clamp(0.5f - distance / (2 * softness), 0.f, 1.f);
                if (coverage <= 0)
                    continue;
                const Color color = paint(point, distance);
                // The paint comes with straight alpha and is premultiplied here as it goes over
                // what is there. White at alpha 0.25 over an opaque 0.4 gives 0.25 + 0.4 * 0.75 =
                // 0.55.
                const float alpha = color.a * coverage;
                Color& pixel = pixels_[static_cast<std::size_t>(y * width_ + x)];
                pixel = {color.r * alpha + pixel.r * (1 - alpha), color.g * alpha + pixel.g * (1 - alpha),
                         color.b * alpha + pixel.b * (1 - alpha), alpha + pixel.a * (1 - alpha)};
            }
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

/// A rounded box as a polygon, for what is drawn over the card. Where a side has no length, its ends would be
/// one point twice, which has no edge to smooth.
std::vector<Vec2> roundedOutline(const Rect& area, float radius) {
    std::vector<Vec2> points;
    constexpr int steps = 8;
    // The corners follow the angle: zero points right and, with y downwards, a quarter turn points
    // down, so bottom right comes first and top left third.
    const std::array<Vec2, 4> corners{
        Vec2{area.right - radius, area.bottom - radius}, Vec2{area.left + radius, area.bottom - radius},
        Vec2{area.left + radius, area.top + radius}, Vec2{area.right - radius, area.top + radius}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step < steps; ++step) {
            // Each corner makes 8 points and stops at 78.75 degrees, short of its full quarter.
            // The next corner starts at the full one, so the two do not meet in one point when the
            // side between them has no length.
            const float angle = std::numbers::pi_v<float> / 2 *
                                (static_cast<float>(corner) + static_cast<float>(step) / steps);
            points.push_back(corners[static_cast<std::size_t>(corner)] +
                             Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
        }
    return points;
}

/// Words to lines no wider than `width`; a word wider than that has a line of its own.
std::vector<std::string> wrapped(Graphics& graphics, const std::string& text, const Font& font, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    // Line breaks in the text are kept, and an empty paragraph gives an empty line. Within a
    // paragraph, runs of spaces shrink to one; an empty text gives no lines at all.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            const std::string longer = line.empty() ? word : line + ' ' + word;
            // The first word is taken without measuring, which is how one that is too wide gets a
            // line of its own and the loop still moves on.
            if (line.empty() || graphics.measureText(longer, font).width <= width) {
                line = longer;
            } else {
                lines.push_back(std::exchange(line, word));
            }
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// Queues an alert behind those waiting. The layout stays as it is, because it belongs to the front
// one. Since each alert gets at least one button, choose(0) has something to choose and the layout
// can count the gaps between buttons.
void AlertPanel::add(Alert alert, std::function<void(int)> onDismiss) {
    // An alert has a button to dismiss it by, as a system's box would.
    if (alert.buttons.empty())
        alert.buttons.emplace_back("OK");
    alerts_.emplace_back(std::move(alert), std::move(onDismiss));
}

// Returns whether the event belongs to the panel. While an alert shows, presses are taken even
// where they hit nothing, so that they do not reach the game behind.
bool AlertPanel::handle(const SDL_Event& event, const Transform& toPixels) {
    // A release is the panel's if its press was. Return pressed on the last alert dismisses it at
    // once, so its key-up comes when nothing is showing, and only the remembered key tells that it
    // is not the game's.
    const auto letGo = [&](auto& pressed, const auto& what) {
        return pressed.erase(what) > 0 || isShowing();
    };
    switch (event.type) {
    case SDL_KEYDOWN:
        if (!isShowing())
            return false;
        // Repeats are swallowed without effect, so a key held down does not dismiss one alert
        // after another, nor one that opens while it is held.
        if (!event.key.repeat) {
            keys_.insert(event.key.keysym.sym);
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE)
                choose(0);
        }
        return true;
    case SDL_KEYUP: return letGo(keys_, event.key.keysym.sym);
    case SDL_CONTROLLERBUTTONDOWN:
        if (!isShowing())
            return false;
        // Noted with the pad's own number, as two pads have the same buttons.
        padButtons_.insert({event.cbutton.which, event.cbutton.button});
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A)
            choose(0);
        return true;
    case SDL_CONTROLLERBUTTONUP:
        return letGo(padButtons_, std::pair{event.cbutton.which, event.cbutton.button});
    case SDL_CONTROLLERAXISMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING: return isShowing();
    case SDL_MOUSEBUTTONDOWN:
        if (!isShowing())
            return false;
        // SDL gives the mouse in window coordinates but fingers as shares from 0 to 1, so the
        // mouse is converted and both take the same path. Other mouse buttons are taken without
        // pressing anything.
        if (event.button.button == SDL_BUTTON_LEFT)
            press(alertMouse, shareOfWindow(event.button.x, event.button.y), toPixels);
        return true;
    case SDL_MOUSEBUTTONUP:
        return event.button.button == SDL_BUTTON_LEFT
                   ? release(alertMouse, shareOfWindow(event.button.x, event.button.y), toPixels)
                   : isShowing();
    case SDL_MOUSEMOTION:
        move(alertMouse, shareOfWindow(event.motion.x, event.motion.y), toPixels);
        return isShowing() || pointers_.contains(alertMouse);
    case SDL_FINGERDOWN:
        if (!isShowing())
            return false;
        press(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, toPixels);
        return true;
    case SDL_FINGERMOTION:
        move(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, toPixels);
        return isShowing() || pointers_.contains(event.tfinger.fingerId);
    case SDL_FINGERUP: return release(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, toPixels);
    default: return false;
    }
}

// Notes the pointer even when it lands beside the buttons, so that its release is recognised. Only
// one button is held at a time: a second finger does not take over from the first.
void AlertPanel::press(std::int64_t pointer, Vec2 share, const Transform& toPixels) {
    pointers_.insert(pointer);
    if (const auto button = buttonAt(share, toPixels); button && !held_)
        held_ = Held{pointer, *button, true};
}

void AlertPanel::move(std::int64_t pointer, Vec2 share, const Transform& toPixels) {
    if (held_ && held_->pointer == pointer && isShowing())
        held_->isOver = buttonAt(share, toPixels) == held_->button;
}

bool AlertPanel::release(std::int64_t pointer, Vec2 share, const Transform& toPixels) {
    const bool wasTaken = pointers_.erase(pointer) > 0;
    if (held_ && held_->pointer == pointer) {
        // Copied, because the next line destroys the held state. If a key dismissed the alert in
        // the meantime, choose() has already cleared it, so this release cannot press a button of
        // the next alert.
        const int button = held_->button;
        held_.reset();
        // As on a button of the game: it acts if the pointer is let go over it.
        if (isShowing() && buttonAt(share, toPixels) == button) {
            choose(button);
            return true;
        }
    }
    return wasTaken || isShowing();
}

// Dismisses the front alert, so one must be showing. It is moved out before the pop destroys it,
// and the layout and held button go with it, since their button numbers mean nothing for the next
// alert.
void AlertPanel::choose(int button) {
    auto [alert, onDismiss] = std::move(alerts_.front());
    alerts_.pop_front();
    layout_.reset();
    held_.reset();
    // Afterwards, so that an alert it raises waits behind any already waiting.
    if (onDismiss)
        onDismiss(button);
}

// Takes a share of the window, brings it to pixels through the transform and tests it against the
// button areas. This may build the layout, if the alert is new or the size has changed.
std::optional<int> AlertPanel::buttonAt(Vec2 share, const Transform& toPixels) {
    if (!isShowing())
        return std::nullopt;
    const Vec2 point = toPixels.apply(share);
    const std::vector<Rect> areas = buttonAreas(graphics_.pixelSize());
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i].contains(point))
            return static_cast<int>(i);
    return std::nullopt;
}

Vec2 AlertPanel::shareOfWindow(int x, int y) const {
    // Both sizes are kept at 1 or more, so an empty window does not divide by zero. In a window
    // 800 wide, x = 400 is 0.5.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(x) / static_cast<float>(std::max(width, 1)),
            static_cast<float>(y) / static_cast<float>(std::max(height, 1))};
}

std::vector<Rect> AlertPanel::buttonAreas(Size pixels) {
    return isShowing() ? layout(pixels).buttons : std::vector<Rect>{};
}

// Returns the layout of the front alert, made anew only if there is none for this pixel size. An
// alert must be showing. Sizes are settled from the inside out: the width gives the line breaks,
// the lines and buttons give the height, and only then can the panel be placed and painted.
const AlertPanel::Layout& AlertPanel::layout(Size pixels) {
    if (layout_ && layout_->pixels == pixels)
        return *layout_;
    const Alert& alert = alerts_.front().first;
    Layout& made = layout_.emplace();
    made.pixels = pixels;
    // Pixels per unit: 1280 pixels of height make it 2. The lower limit keeps font sizes and
    // softnesses above zero in a tiny window.
    const float unit = made.unit = std::max(pixels.height / 640, 0.1f);
    const Font title{alertFont, titleSize * unit};
    const Font message{alertFont, messageSize * unit};
    const Font label{alertFont, labelSize * unit};

    // At 1136 by 640 the panel gets its full 560, which leaves 560 - 88 = 472 inside. At 640 by
    // 1136 the unit is 1.775, and the window's width limits it to 569.
    const float width = std::min(panelWidth * unit, pixels.width - 40 * unit);
    const float inner = width - 2 * sidePadding * unit;
    made.lines = wrapped(graphics_, alert.message, message, inner);
    // Letters that reach up and down give one height for all lines, blank ones included.
    made.lineHeight = graphics_.measureText("Ag", message).height;

    // Side by side while they fit, else one above the other across the panel.
    std::vector<float> widths;
    for (const std::string& text : alert.buttons)
        widths.push_back(std::max(170 * unit, graphics_.measureText(text, label).width + 56 * unit));
    // With a unit of 1, two buttons of the least width take 2 * 170 + 20 = 360 and fit into 472.
    // Three take 550, so they are stacked.
    float rowWidth = buttonGap * unit * static_cast<float>(widths.size() - 1);
    for (const float each : widths)
        rowWidth += each;
    const bool isRow = rowWidth <= inner;
    // Stacked buttons are 14 units apart with no gap after the last: three take 3 * 78 - 14 = 220.
    const float buttonsHeight =
        isRow ? buttonHeight * unit
              : static_cast<float>(widths.size()) * (buttonHeight + 14) * unit - 14 * unit;

    const float messageHeight = made.lineHeight * static_cast<float>(made.lines.size());
    // The units are the space above the message, between it and the buttons, and below them. The
    // first two come back in messageTop and buttonsTop, so they must change together.
    const float height = (68 + 28 + 34) * unit + messageHeight + buttonsHeight;
    // The panel sits 16 units below the middle, to make up for the ribbon, which rises 26 units
    // above its top.
    made.panel =
        Rect::around({pixels.width / 2, pixels.height / 2 + ribbonHeight / 4 * unit}, {width, height});
    made.messageTop = made.panel.top + 68 * unit;
    const float titleWidth = graphics_.measureText(alert.title, title).width;
    // The ribbon grows with the title, so a title of 300 units gets 380, but stays 40 units
    // narrower than the panel.
    made.ribbon = Rect::around(
        {made.panel.center().x, made.panel.top + 6 * unit},
        {std::clamp(titleWidth + 80 * unit, 240 * unit, width - 40 * unit), ribbonHeight * unit});

    const float buttonsTop = made.messageTop + messageHeight + 28 * unit;
    float left = made.panel.center().x - rowWidth / 2;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (isRow) {
            made.buttons.push_back(Rect::at({left, buttonsTop}, {widths[i], buttonHeight * unit}));
            left += widths[i] + buttonGap * unit;
        } else {
            made.buttons.push_back(Rect::at({made.panel.left + sidePadding * unit,
                                             buttonsTop + static_cast<float>(i) * (buttonHeight + 14) * unit},
                                            {inner, buttonHeight * unit}));
        }
    }

    // Whole pixels, so that its edges stay sharp.
    const Rect around = made.panel.grown(shadowReach * unit);
    // Holds all that is painted, as anything outside would be cut off: the shadow reaches 18 units
    // and lies 8 lower, and at the top the ribbon with its own margin goes higher than the shadow.
    made.cardBox = {std::floor(around.left), std::floor(std::min(around.top, made.ribbon.top - 4 * unit)),
                    std::ceil(around.right), std::ceil(around.bottom + 8 * unit)};
    // The painting starts at the corner of the card, so areas on the screen are shifted by it.
    const Vec2 origin{made.cardBox.left, made.cardBox.top};
    const auto local = [&](const Rect& area) { return area.moved({-origin.x, -origin.y}); };
    Painting painting(static_cast<int>(made.cardBox.width()), static_cast<int>(made.cardBox.height()));
    // Painted from back to front: the ribbon comes after the wood and the cream page because it
    // lies across the panel's top edge.
    painting.shadow(local(made.panel).moved({0, 8 * unit}), 30 * unit, shadowReach * unit, 0.45f);
    painting.box(local(made.panel), 30 * unit, wood, 3 * unit);
    painting.highlight(local(made.panel.grown(-5 * unit)), 26 * unit, 0.25f);
    const Rect page = made.panel.grown(-18 * unit);
    painting.box(local(Rect{page.left, page.top + 8 * unit, page.right, page.bottom}), 16 * unit, cream,
                 2.5f * unit);
    painting.shadow(local(made.ribbon).moved({0, 5 * unit}), made.ribbon.height() / 2, 6 * unit, 0.35f);
    painting.box(local(made.ribbon), made.ribbon.height() / 2, berry, 3 * unit);
    painting.highlight(local(made.ribbon.grown(-6 * unit)), made.ribbon.height() / 2 - 6 * unit, 0.35f);
    for (std::size_t i = 0; i < made.buttons.size(); ++i) {
        // The first button stands out, being the one that Return, Space and the pad's A choose.
        const Material& material = i == 0 ? berry : cream;
        const Rect button = local(made.buttons[i]);
        painting.shadow(button.moved({0, 4 * unit}), button.height() / 2, 4 * unit, 0.35f);
        painting.box(button, button.height() / 2, material, 3 * unit);
        painting.highlight(button.grown(-5 * unit), button.height() / 2 - 5 * unit, 0.35f);
    }
    auto pixelsOfCard = std::make_shared<sdl::Surface>(painting.surface());
    // The function shares the painted surface and moves it out when called, so it has the picture
    // to give only once.
    made.card = std::make_shared<sdl::LazyTexture>(made.cardBox.size(),
                                                   [pixelsOfCard] { return std::move(*pixelsOfCard); });

    // Light text on the berry, with an outline of its edge; dark text on the cream.
    const auto addText = [&](const std::string& text, const Font& font, Vec2 centre, bool isOnBerry,
                             std::optional<std::size_t> button) {
        // The outline goes into the list before the letters, as draw() keeps this order. It is at
        // least one pixel wide. A text that renders to nothing is left out, so draw() can count on
        // a texture.
        if (isOnBerry)
            if (TexturePtr outline =
                    graphics_.renderText(text, font, std::max(static_cast<int>(2 * unit), 1)))
                made.texts.push_back({std::move(outline), berry.edge, centre, button});
        if (TexturePtr letters = graphics_.renderText(text, font, 0))
            made.texts.push_back({std::move(letters), isOnBerry ? inkOnBerry : inkOnCream, centre, button});
    };
    addText(alert.title, title, made.ribbon.center(), true, std::nullopt);
    // A line is centred half a line below its top: at a line height of 35, the second lies 52.5
    // below messageTop.
    for (std::size_t i = 0; i < made.lines.size(); ++i)
        addText(made.lines[i], message,
                {made.panel.center().x, made.messageTop + made.lineHeight * (static_cast<float>(i) + 0.5f)},
                false, std::nullopt);
    // Labels carry the number of their button, by which draw() finds the one to lower.
    for (std::size_t i = 0; i < made.buttons.size(); ++i)
        addText(alert.buttons[i], label, made.buttons[i].center(), i == 0, i);
    return made;
}

// Fills the one list that is used again for each frame, so the result holds until the next call.
// Without an alert it is empty.
const DrawList& AlertPanel::draw(Size pixels) {
    list_.reset(pixels);
    if (!isShowing())
        return list_;
    const Layout& shown = layout(pixels);
    const DrawState plain{};
    // The game goes dim behind it, as behind its own popups.
    const std::array<Vec2, 4> everywhere{Vec2{0, 0}, Vec2{pixels.width, 0}, Vec2{pixels.width, pixels.height},
                                         Vec2{0, pixels.height}};
    list_.addPolygon(everywhere, {.color = {0.08f, 0.04f, 0.06f, 0.55f}});
    list_.addQuad(*shown.card, Rect::at({}, shown.card->size()), shown.cardBox, plain);

    // A held button sinks a little, and its label with it.
    const bool isHeldDown = held_ && held_->isOver;
    const float sink = 2 * shown.unit;
    if (isHeldDown) {
        const Rect button = shown.buttons[static_cast<std::size_t>(held_->button)];
        // The buttons are part of the card, which is painted only once, so a pressed one is shown
        // by a dark film over it. The inset of 1.5 units is half the width of its edge.
        list_.addPolygon(
            roundedOutline(button.grown(-1.5f * shown.unit), button.height() / 2 - 1.5f * shown.unit),
            {.color = {0.2f, 0.05f, 0.05f, 0.22f}});
    }
    for (const Layout::Text& text : shown.texts) {
        Vec2 centre = text.centre;
        // The title and the message have no button number, which equals none, so they stay in
        // place.
        if (isHeldDown && text.button == static_cast<std::size_t>(held_->button))
            centre.y += sink;
        const Size size = text.letters->size();
        // Whole pixels keep the letters sharp. The outline's texture has its own size but the same
        // centre, so it stays around its letters.
        const Vec2 corner{std::round(centre.x - size.width / 2), std::round(centre.y - size.height / 2)};
        list_.addQuad(*text.letters, Rect::at({}, size), Rect::at(corner, size), {.color = text.color});
    }
    return list_;
}

} // namespace kipzo
