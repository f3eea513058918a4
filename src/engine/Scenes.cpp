/*
 * Keeps the named factories and swaps the scene on the layer, one change at a time, with a single
 * slot for a request made meanwhile.
 */
#include "engine/Scenes.hpp"

namespace kipzo {

void Scenes::add(std::string name, Factory factory) {
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

void Scenes::gotoScene(std::string_view name) {
    if (!has(name))
        throw Error("There is no scene " + std::string(name));
    next_ = name;
    if (isChanging_)
        return;
    isChanging_ = true;
    // If a hook asks for B and then for C, only C is entered.
    while (next_)
        change(*std::exchange(next_, std::nullopt));
    isChanging_ = false;
}

void Scenes::change(const std::string& name) {
    if (Scene* old = current()) {
        old->willHide();
        old->didHide();
        old->remove();
        if (changed_)
            changed_();
    }
    Scene& scene = layer_.insert(factories_.at(name)());
    scene.name = name;
    current_ = scene;
    scene.create();
    scene.willShow();
    scene.didShow();
}

} // namespace kipzo
