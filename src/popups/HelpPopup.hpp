#pragma once

#include "popups/BoardPopup.hpp"

namespace kipzo {

class SpineStates;

/// Three pages that demonstrate steering, the dropdown and the pinwheel. It removes itself once hidden.
class HelpPopup : public BoardPopup {
public:
    explicit HelpPopup(Game& game);

    std::string_view className() const override { return "HelpPopup"; }

    void show(Callback onDone = {}, bool noFade = false) override;
    void hide(Callback onDone = {}, bool noFade = false) override;

    /// Turns to the next page, or from the last to the first, blocking touch meanwhile.
    Task showNextTut();

    /// One display state a page, each a widget of the states "state1", "state2" and so on.
    Widget& mainImage;

private:
    struct Page {
        SpineStates* demonstration;
        Text* text;
        /// The step on show, which is kept while other pages are.
        std::size_t currentIndex = 0;
    };

    void createPages();
    void createBunnyButton();
    void start();
    void demonstrate();

    std::vector<Page> pages_;
    std::size_t currentIndexState_ = 0;
    Ref<SpineStates> bunnyAnim_;
    Timer timerImage_;
};

} // namespace kipzo
