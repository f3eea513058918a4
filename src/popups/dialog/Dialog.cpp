/*
 * Plays a conversation entry by entry, from sliding in the two speakers to handing over the next
 * map. `show` starts `slideIn`, which starts the first `showText` if there is an entry. Later
 * entries wait for a tap, which reaches `clickNextButton` from the backdrop, the next button or
 * the confirming key. The last entry leads on to `doneConversation`, which offers the accept
 * button. Skipping and accepting both end in `close`, which cancels the running step before `hide`
 * slides the speakers away, emits `acceptQuest` and removes the dialog.
 */
#include "popups/dialog/Dialog.hpp"

#include "effects/SpineObject.hpp"
#include "engine/Shapes.hpp"
#include "popups/BlinkingPrompt.hpp"
#include "popups/Game.hpp"
#include "popups/dialog/SpeechBox.hpp"
#include "popups/dialog/TypewriterText.hpp"
#include "toolkit/ActionButton.hpp"
#include "toolkit/ActionZoomButton.hpp"
#include "toolkit/Environment.hpp"

#include <nlohmann/json.hpp>

namespace kipzo {

namespace {

constexpr Millis slideTime = 500ms;
constexpr Millis emphasisTime = 500ms;
constexpr float offScreenMargin = 100;
constexpr float buttonsY = 550;
constexpr float acceptScale = 1.4f;

/// A button that looks the same whether it is pressed or not.
std::unique_ptr<ActionButton> plainButton(Toolkit& toolkit, DisplayObjectPtr look) {
    auto button = std::make_unique<ActionButton>(toolkit, ActionButton::Params{.normal = std::move(look)});
    button->copyDisplayState("normal", "active");
    return button;
}

} // namespace

// The backdrop goes in first, so that the speakers and buttons come after it in the group. In a
// `Side`, `home` and `nextButton` are places in the dialog, while `box` and `text` are relative to
// the speaker's own group.
Dialog::Dialog(Game& game, const DialogData& data)
    : Group(game.engine), game_(game), textDatas_(readEntries(game.engine, data.textFile)),
      nextMap_(data.nextMap) {
    const Screen& screen = game.screen;
    isVisible = false;
    createBackdrop();
    left_ = createSpeaker({.direction = 1,
                           .home = {0, 150},
                           .offScreenX = screen.visible().left - offScreenMargin,
                           .box = {50, -20},
                           .text = {400, -85},
                           .nextButton = {600, 155},
                           .firstWidening = 300ms},
                          data.char1);
    right_ = createSpeaker({.direction = -1,
                            .home = {screen.contentWidth - 60, 400},
                            .offScreenX = screen.visible().right + offScreenMargin,
                            .box = {-30, -20},
                            .text = {-325, -85},
                            .nextButton = {550, 405},
                            .firstWidening = 500ms},
                           data.char2);
    createButtons();
    listenToConfirm();
}

std::vector<Dialog::Entry> Dialog::readEntries(Engine& engine, const std::string& textFile) {
    const std::optional<Json> file = decodeFile(engine, "MapData/dialogData/" + textFile);
    if (!file || !file->is_array())
        return {};
    // An entry whose "char" is absent or not 1 belongs to the right speaker. One without "content"
    // throws, and the entries read before it are then dropped too: the conversation is either
    // whole or empty.
    try {
        std::vector<Entry> entries;
        for (const Json& entry : *file)
            entries.push_back({entry.contains("char") && entry.at("char") == 1, entry.at("content")});
        return entries;
    } catch (const Json::exception& error) {
        engine.print("Dialog: {}: {}", textFile, error.what());
        return {};
    }
}

void Dialog::createBackdrop() {
    touch.connect(*this, [] { return true; });
    tap.connect(*this, [] { return true; });
    Button& backdrop =
        insert(plainButton(game_.toolkit, std::make_unique<Rectangle>(engine(), game_.screen.actualSize(),
                                                                      Color{0, 0, 0, 0.5f})));
    backdrop.setPosition(game_.screen.center());
    backdrop_ = backdrop;
    backdrop.performAction.connect(*this, [this] { clickNextButton(); });
}

Dialog::Speaker Dialog::createSpeaker(const Side& side, const std::string& portrait) {
    Group& group = add<Group>();
    group.setPosition({side.offScreenX, side.home.y});

    SpeechBox& box = group.add<SpeechBox>(game_.toolkit);
    box.setPosition(side.box);
    // A scale of -1 mirrors the right speaker's box, so that it grows to the left: placed at -30
    // and 650 wide, it reaches to -680 in the group.
    box.xScale = side.direction;
    box.isVisible = false;

    group.insert(game_.textures.getSprite(portrait));
    TypewriterText& text = group.add<TypewriterText>();
    text.setPosition(side.text);
    return {side, group, box, text};
}

void Dialog::createButtons() {
    Toolkit& toolkit = game_.toolkit;
    TextureManager& textures = game_.textures;

    auto shoes = std::make_unique<Group>(engine());
    shoes->add<Rectangle>(Size{80, 80}, transparent);
    SpineObject& walk = shoes->insert(game_.effects.spines.createSpineObject("dialog_shoes", 1, true));
    walk.y = 20;
    walk.play();
    walk.stepInRealTime();
    btnNext = insert(plainButton(toolkit, std::move(shoes)));
    btnNext->performAction.connect(*this, [this] { clickNextButton(); });

    btnSkip = add<ActionZoomButton>(toolkit,
                                    ActionZoomButton::Params{.normal = textures.getSprite("skip_btn.png")});
    btnSkip->performAction.connect(*this, [this] { skipConversation(); });

    btnGo =
        add<ActionButton>(toolkit, ActionButton::Params{.normal = textures.getSprite("accept_normal.png"),
                                                        .active = textures.getSprite("accept_active.png")});
    // Skip and accept share this place, as `doneConversation` hides the one before it shows the
    // other. The next button is moved to the speaker's side whenever it appears.
    for (const Ref<Button>& button : {btnNext, btnSkip, btnGo}) {
        button->setPosition({game_.screen.center().x, buttonsY});
        button->hide();
    }
}

void Dialog::listenToConfirm() {
    Input& input = engine().input;
    input.actionPressed.connect(*this, [this](Action action) {
        if (action != Action::Confirm || !isVisible || isClosing_ || game_.toolkit.isTouchBlocked())
            return false;
        // The button is remembered because the accept button may appear while the key is held. The
        // release must go to the button that was pressed, not to the one a new tap would hit.
        pressedByKey_ = tappedButton();
        pressedByKey_->pressByKey();
        return true;
    });
    input.actionReleased.connect(*this, [this](Action action) {
        if (action == Action::Confirm && pressedByKey_)
            std::exchange(pressedByKey_, nullptr)->releaseByKey();
    });
}

Button& Dialog::tappedButton() const {
    return btnGo->isVisible ? *btnGo : *backdrop_;
}

void Dialog::show() {
    // The keys that were held for the level now speak to the dialog.
    engine().input.releaseActions();
    isVisible = true;
    slideIn();
}

Task Dialog::slideIn() {
    right_.group->transitionTo({.x = right_.side.home.x, .time = slideTime, .easing = easing::outQuad});
    // Both slides take equally long, so waiting for the left one covers both.
    co_await left_.group->transitionTo(
        {.x = left_.side.home.x, .time = slideTime, .easing = easing::outQuad});
    // The prompt must exist before the step starts, since `doneConversation` removes it without a
    // test.
    prompt_ = add<BlinkingPrompt>("Tap to continue...", 24.f, BlinkingPrompt::Start::Hidden);
    step_ = textDatas_.empty() ? doneConversation() : showText();
}

Task Dialog::showText() {
    // Needs an entry that has not been shown. The counter is raised first, so that of three
    // entries the third makes it 3 and counts as the last.
    const Entry& entry = textDatas_[entriesShown_++];
    const bool isLast = entriesShown_ == textDatas_.size();
    const Speaker& speaker = entry.isLeft ? left_ : right_;
    // Only a change of speaker moves the emphasis. No speaker is current at first, so the first
    // entry does so too.
    if (std::exchange(currentChar_, &speaker) != &speaker) {
        (entry.isLeft ? right_ : left_).group->transitionTo({.scale = 0.95f, .time = emphasisTime});
        co_await speaker.group->transitionTo({.scale = 1.05f, .time = emphasisTime});
    }

    co_await openBox(speaker);
    if (!isLast)
        showBtnNext(speaker);
    if (!std::exchange(btnSkip->isVisible, true))
        game_.toolkit.effect.zoomInAppear(*btnSkip, 500ms);

    const Task typing = speaker.text->startShowText(entry.content);
    if (!isLast)
        co_return;
    // Earlier entries end the step while their text is still being typed, and a tap goes on from
    // there. The last one has no next button and leaves `disableNext_` set, so tapping cannot
    // hurry it.
    co_await typing;
    co_await doneConversation();
}

// The first time, the box pops up and widens at the speaker's own pace. Later it closes and
// reopens around the new words in 600 ms; the old ones fade within the first 150 ms, and
// `startShowText` restores the text's alpha.
Task Dialog::openBox(const Speaker& speaker) {
    SpeechBox& box = *speaker.box;
    if (!std::exchange(box.isVisible, true)) {
        co_await game_.toolkit.effect.zoomInAppear(box, 450ms);
        co_await box.setWidth(SpeechBox::maxWidth, speaker.side.firstWidening);
        co_return;
    }
    speaker.text->transitionTo({.alpha = 0, .time = 150ms});
    co_await box.setWidth(box.minWidth(), 300ms);
    co_await box.setWidth(SpeechBox::maxWidth, 300ms);
}

void Dialog::showBtnNext(const Speaker& speaker) {
    btnNext->setPosition(speaker.side.nextButton);
    btnNext->show();
    // Taps count only once the button has grown. Typing does not wait for this, so the next tap
    // may find the text unfinished.
    game_.toolkit.effect.zoomInAppear(*btnNext, 250ms).then([this] { disableNext_ = false; });
}

// While text is being typed, a tap completes it, and the next 250 ms of taps are ignored so that a
// double tap does not skip what has just appeared. Otherwise it opens the next entry, and
// `showBtnNext` unlocks tapping again. The lock is set until the first entry's button is up, by
// which time `currentChar_` is no longer null.
void Dialog::clickNextButton() {
    if (isClosing_ || std::exchange(disableNext_, true))
        return;
    if (currentChar_->text->isTyping()) {
        currentChar_->text->stop();
        after(250ms, [this] { disableNext_ = false; });
    } else {
        btnNext->hide();
        step_ = showText();
    }
}

Task Dialog::doneConversation() {
    btnSkip->hide();
    prompt_->remove();
    btnGo->show();
    btnGo->setScale(acceptScale);
    co_await game_.toolkit.effect.zoomInAppear(*btnGo, 300ms);
    Effect::wobble(*btnGo);
    // Connected only after the zoom, so that pressing the button while it grows does nothing.
    btnGo->performAction.connect(*this, [this] { close(); });
}

void Dialog::skipConversation() {
    // Tested before `close` sets the flag, so that a second press during the closing is not
    // reported.
    if (!isClosing_)
        game_.progress.achievements.checkAchievement(Achievement::FAST_TALKING);
    close();
}

void Dialog::close() {
    if (std::exchange(isClosing_, true))
        return;
    game_.sounds.playSound("u29");
    // Without this, a step still waiting could go on to show a button or type into a text that
    // `hide` has removed.
    step_.cancel();
    for (const Ref<Button>& button : {btnNext, btnSkip, btnGo})
        button->hide();
    hide();
}

Task Dialog::hide() {
    // Touch stays blocked for the 250 ms of narrowing and the 500 ms of sliding.
    game_.toolkit.setDisableTouch(true, "Dialog");
    if (prompt_)
        prompt_->remove();
    left_.text->remove();
    right_.text->remove();
    left_.box->setWidth(left_.box->minWidth(), 250ms);
    co_await right_.box->setWidth(right_.box->minWidth(), 250ms);

    right_.group->transitionTo({.x = right_.side.offScreenX, .time = slideTime, .easing = easing::inQuad});
    co_await left_.group->transitionTo(
        {.x = left_.side.offScreenX, .time = slideTime, .easing = easing::inQuad});
    game_.toolkit.setDisableTouch(false);
    // The handlers get a reference to a member, so the dialog is removed only after they have run.
    acceptQuest.emit(nextMap_);
    remove();
}

} // namespace kipzo
