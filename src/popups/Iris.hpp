#pragma once

#include "engine/Scenes.hpp"

namespace kipzo {

class Toolkit;

/// How an iris closes. The defaults are those of a level's exit.
struct IrisClosing {
    Millis delay = 250ms;
    Millis time = 1350ms;
    float endScale = 0.01f;
    /// The width of the open iris, in lengths of the screen's longer side.
    float reach = 2;
    /// None when empty.
    std::string_view sound = "u22";
    /// An exit blocks touch, which the next screen releases, and sets `needRemoveMask`.
    bool isExit = true;
    /// Of the exit's block, for the log.
    std::string_view blockReason = "iris";
};

/// The round mask over the whole stage that closes on one screen and opens on the next:
///
///     co_await game.iris.close(hero.localToContent());
///     co_await game.iris.reopen();    // in the next screen
///
/// It never stays shut by accident: no pause holds it, it goes when its movement is cancelled, and opens by
/// itself on a new scene that does not open it.
class Iris : public Actor {
public:
    static constexpr IrisClosing onPlayButton{
        .delay = 0ms, .time = 1000ms, .endScale = 0.001f, .sound = "u10"};
    static constexpr IrisClosing onQuestItem{.sound = "", .blockReason = "Quest item"};
    static constexpr IrisClosing onMiniPortal{.reach = 2.5f, .isExit = false};

    explicit Iris(Toolkit& toolkit);

    /// Closes on a point of the content area.
    Task close(Vec2 point, IrisClosing closing = {});

    /// Opens on a point, by default where it closed. Ends at once when the stage is not masked.
    Task open(std::optional<Vec2> point = {});

    /// Opens an iris that an exit has closed, and otherwise ends at once. Touch is left as it is.
    Task reopen() { return needRemoveMask_ ? open() : Task{}; }

    bool needRemoveMask() const { return needRemoveMask_; }

private:
    Task moveMask(TransitionParams params);
    void watch();
    void clear();

    Toolkit& toolkit_;
    Ref<Scene> scene_;
    Task movement_;
    Transition maskTransition_;
    float openScale_ = 1;
    bool isMoving_ = false;
    bool isUp_ = false;
    bool needRemoveMask_ = false;
};

} // namespace kipzo
