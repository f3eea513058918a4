/*
 * Builds one page for each entry of a table of lessons and plays each lesson as a cycle of
 * skeleton states, every timed step starting the next. A page pairs a figure, which is a display
 * state of the shared image, with a text of its own. Showing the popup starts the current page,
 * and the bunny button fades over to the following one. Pages and lessons are looked up by the
 * same index, so they must keep the same order and number.
 */
#include "popups/HelpPopup.hpp"

#include "popups/Game.hpp"
#include "popups/PopupParts.hpp"
#include "popups/SpineStates.hpp"

#include <span>

namespace kipzo {

namespace {

struct Step {
    std::string_view skeleton;
    /// Without a time the step stays.
    std::optional<Millis> timeRun;
    bool noLoop = false;
};

struct Lesson {
    std::string_view name;
    std::span<const Step> steps;
    // Must stay declared before the text for devices without tilt, whose default copies it.
    std::string_view text;
    /// Where the device cannot be tilted and that changes what the page says.
    std::string_view textWithoutTilt = text;
    SkeletonScale skeletonScale = SkeletonScale::Default;
    float scale = 0.9f;
    float y = 0;
};

// A single step without a time sets no timer, so it stays until the page is turned.
constexpr Step tiltSteps[]{{"tut_hand_spine"}};
constexpr Step dropdownSteps[]{{"kipzo_jumpspecial_spine", 1000ms, true}, {"kipzo_drop_spine", 1500ms}};
// One round takes 1000 + 2500 + 1000 + 2500 = 7000 ms, and then the first step follows again.
constexpr Step pinwheelSteps[]{{"kipzo_jump1_spine", 1000ms, true},
                               {"kipzo_pinwheel_spine", 2500ms},
                               {"kipzo_jump3_spine", 1000ms, true},
                               {"kipzo_pinwheel_spine", 2500ms}};

// The steps are only views of the arrays above, which therefore have to be constants that last,
// not temporaries.
constexpr Lesson lessons[]{
    {.name = "Tutorial",
     .steps = tiltSteps,
     .text = "Welcome to the new world. Tilt your device to control the Bunny.",
     .textWithoutTilt =
         "Welcome to the new world. Use A and D, the arrow keys or the stick to control the Bunny.",
     .skeletonScale = SkeletonScale::Own,
     .scale = 0.7f,
     .y = 20},
    {.name = "Dropdown",
     .steps = dropdownSteps,
     .text = "In the air, use 'Dropdown' for faster flying down and stronger attack"},
    {.name = "Pinwheel",
     .steps = pinwheelSteps,
     .text = "'Pinwheel' assists to fly upward with a long distance though in a short time"},
};

constexpr Millis fadeTime = 250ms;

// Counts from one, so step 0 is "state1". Pages are built and played through this same function,
// which keeps the names matching.
std::string stateName(std::size_t step) {
    return fmt::format("state{}", step + 1);
}

} // namespace

HelpPopup::HelpPopup(Game& game)
    : BoardPopup(game, {"HelpPopup", "enemyWarningPopup"}), mainImage(gui_.add<Widget>()) {
    mainImage.setPosition(gui_.rect("imageHolder").center());
    createPages();
    createBunnyButton();
    addCloseButton();
}

void HelpPopup::createPages() {
    const Rect textHolder = gui_.rect("textHolder");
    putInPlaceholder(gui_.insert(game_.textures.getSprite("popup_text_bg.png")),
                     {textHolder.left, textHolder.top});
    const TextStyle style{.font = screenFont,
                          .size = 24,
                          .color = inkColor,
                          .width = 0.9f * textHolder.width(),
                          .align = TextAlign::Center};

    for (const Lesson& lesson : lessons) {
        auto& figure = mainImage.addDisplayState(lesson.name,
                                                 std::make_unique<SpineStates>(game_, lesson.skeletonScale));
        for (std::size_t step = 0; step < lesson.steps.size(); ++step)
            figure.addState({stateName(step), lesson.steps[step].skeleton});
        figure.setScale(lesson.scale);
        figure.y = lesson.y;

        const bool canTilt = engine().input.hasTiltSensor();
        auto& text = gui_.add<Text>(std::string(canTilt ? lesson.text : lesson.textWithoutTilt), style);
        text.setPosition(textHolder.center());
        // Only the first lesson finds the list empty, so its text alone starts visible. The page
        // must be added after this line.
        text.alpha = pages_.empty() ? 1 : 0;
        pages_.push_back({&figure, &text});
    }
    mainImage.setDisplayState(lessons[0].name);
}

void HelpPopup::createBunnyButton() {
    auto bunny = std::make_unique<SpineStates>(game_, SkeletonScale::Own);
    bunny->addState({"normal", "popup_help1_spine"});
    bunny->addState({"action", "popup_help2_spine"});
    // Taken before the pointer is moved into the button. The object itself stays where it is, so
    // the reference still holds.
    bunnyAnim_ = *bunny;

    Button& button = gui_.insert(newZoomButton(game_, std::move(bunny)));
    button.name = "btnNext";
    button.setPosition(gui_.point("bunnyHolder"));
    button.performAction.connect(*this, [this] {
        if (!takesChoices())
            return;
        game_.sounds.playSound("u22");
        showNextTut();
    });
}

void HelpPopup::show(Callback onDone, bool noFade) {
    game_.sounds.playSound("u14");
    BoardPopup::show(inTurn([this] { start(); }, std::move(onDone)), noFade);
}

// The caller's callback runs before the removal, so it still finds the popup in place.
void HelpPopup::hide(Callback onDone, bool noFade) {
    BoardPopup::hide(removingAfter(*this, std::move(onDone)), noFade);
}

void HelpPopup::start() {
    demonstrate();
    bunnyAnim_->playOnce("normal");
    after(1500ms, [this] { bunnyAnim_->loop("action"); });
}

// Plays the current step of the current page and sets a timer for the next. With four steps, index
// 3 leads to (3 + 1) % 4 = 0.
void HelpPopup::demonstrate() {
    Page& page = pages_[currentIndexState_];
    const std::span<const Step> steps = lessons[currentIndexState_].steps;
    const Step& step = steps[page.currentIndex];
    page.demonstration->play(stateName(page.currentIndex), step.noLoop);

    // Cancelled before the early return, so that a step without a time does not inherit the timer
    // of another page.
    timerImage_.cancel();
    if (!step.timeRun)
        return;
    // The page is held by reference, which is sound because pages are added only during
    // construction and so do not move later.
    const auto advance = [this, &page, count = steps.size()] {
        page.currentIndex = (page.currentIndex + 1) % count;
        demonstrate();
    };
    timerImage_ = after(*step.timeRun, advance, {.isTracked = false});
}

Task HelpPopup::showNextTut() {
    toolkit().setDisableTouch(true, "next help page");
    // Otherwise the old page could step on in the middle of its fade. Its step index is kept, and
    // the page resumes there when it comes round again.
    timerImage_.cancel();
    // A new text takes 500 ms to fade in, but touch returns after 250 ms. A quick second press can
    // therefore meet a text that is still brightening.
    pages_[currentIndexState_].text->cancelTransitions();
    // Not awaited, so the text and the figure fade together.
    Effect::fade(*pages_[currentIndexState_].text, 0, fadeTime);
    co_await Effect::fade(mainImage, 0, fadeTime);

    // From the last of three pages, (2 + 1) % 3 gives 0, the first.
    currentIndexState_ = (currentIndexState_ + 1) % pages_.size();
    mainImage.setDisplayState(lessons[currentIndexState_].name);
    demonstrate();
    Effect::fade(*pages_[currentIndexState_].text, 1, 2 * fadeTime);
    co_await Effect::fade(mainImage, 1, fadeTime);
    toolkit().setDisableTouch(false, "next help page");
}

} // namespace kipzo
