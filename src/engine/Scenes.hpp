#pragma once

#include "engine/Group.hpp"

namespace kipzo {

/// One screen. It is its own view, and is built anew for every visit.
class Scene : public Group {
public:
    using Group::Group;

    /// The back key, or with `isSuspend` the app going to the background.
    virtual void onPressBack([[maybe_unused]] bool isSuspend) {}

protected:
    friend class Scenes;

    /// Called in this order. The scene is current, named and on the stage from `create` on, and the scene
    /// before it is gone by then. After `didHide` it is removed.
    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
};

/// The scene manager.
class Scenes {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    /// Scenes are shown inside the given group. `changed` runs once the scene left is gone, before the next
    /// one is made.
    explicit Scenes(Group& layer, std::function<void()> changed = {})
        : layer_(layer), changed_(std::move(changed)) {}

    void add(std::string name, Factory factory);
    bool has(std::string_view name) const { return factories_.contains(name); }

    /// Leaves the current scene and enters a new one, at once; asked during such a change, right after it.
    /// Throws for a name that was not added.
    void gotoScene(std::string_view name);

    Scene* current() const { return current_.get(); }
    /// Empty before the first scene.
    std::string currentName() const { return current_ ? current_->name : ""; }

private:
    void change(const std::string& name);

    Group& layer_;
    std::function<void()> changed_;
    std::map<std::string, Factory, std::less<>> factories_;
    Ref<Scene> current_;
    std::optional<std::string> next_;
    bool isChanging_ = false;
};

} // namespace kipzo
