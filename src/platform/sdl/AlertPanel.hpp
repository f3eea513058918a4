#pragma once

#include "engine/DrawList.hpp"
#include "engine/System.hpp"
#include "platform/sdl/Sdl.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <set>

namespace kipzo {

/// The game's alerts, drawn over its picture in the look of its own popups, one at a time and in the order
/// they came. Unlike the system's message boxes it never holds up the loop, so the game can still be closed,
/// or told to end, while one is up.
class AlertPanel {
public:
    AlertPanel(Graphics& graphics, SDL_Window* window) : graphics_(graphics), window_(window) {}

    void add(Alert alert, std::function<void(int)> onDismiss);
    bool isShowing() const { return !alerts_.empty(); }

    /// While an alert is up it takes every key, pad button, click and touch, and afterwards the letting go of
    /// whatever it took. Return, Enter, Space and the pad's A press the first button. `toPixels` maps shares
    /// of the window to pixels of the picture. True when the event was the alert's.
    bool handle(const SDL_Event& event, const Transform& toPixels);

    /// The alert on show, over a picture of that size.
    const DrawList& draw(Size pixels);
    /// Where the buttons of the alert on show lie, in a picture of that size.
    std::vector<Rect> buttonAreas(Size pixels);

private:
    struct Layout {
        Size pixels;
        /// Of the game's content area, in pixels.
        float unit = 1;
        Rect panel;
        Rect ribbon;
        std::vector<std::string> lines;
        float lineHeight = 0;
        float messageTop = 0;
        std::vector<Rect> buttons;
        /// The panel and its buttons, painted once for each alert and size.
        TexturePtr card;
        Rect cardBox;
        /// Title, lines and labels, each outline before its letters.
        struct Text {
            TexturePtr letters;
            Color color;
            Vec2 centre;
            /// Of the button it names.
            std::optional<std::size_t> button;
        };
        std::vector<Text> texts;
    };

    const Layout& layout(Size pixels);
    void choose(int button);
    /// The button under a point of the window, in shares of it.
    std::optional<int> buttonAt(Vec2 share, const Transform& toPixels);
    Vec2 shareOfWindow(int x, int y) const;
    void press(std::int64_t pointer, Vec2 share, const Transform& toPixels);
    void move(std::int64_t pointer, Vec2 share, const Transform& toPixels);
    bool release(std::int64_t pointer, Vec2 share, const Transform& toPixels);

    Graphics& graphics_;
    SDL_Window* window_;
    std::deque<std::pair<Alert, std::function<void(int)>>> alerts_;
    std::optional<Layout> layout_;
    DrawList list_;

    /// What was pressed while an alert was up, whose letting go the game never hears of either.
    std::set<SDL_Keycode> keys_;
    std::set<std::pair<SDL_JoystickID, Uint8>> padButtons_;
    std::set<std::int64_t> pointers_;
    /// The button held down by a pointer, and whether that pointer is still over it.
    struct Held {
        std::int64_t pointer;
        int button;
        bool isOver;
    };
    std::optional<Held> held_;
};

} // namespace kipzo
