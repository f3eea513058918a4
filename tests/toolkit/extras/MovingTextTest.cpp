/*
 * Checks texts that move by themselves, namely a marquee, a line by line scroller and toasts.
 * Expected widths and positions are derived from the measured size of one sentence, so the tests
 * don't depend on the metrics of a particular font. The simulation is run to just before a change
 * and then stepped one frame further to pin down when it happens.
 */
#include "toolkit/extras/ExtrasFixture.hpp"
#include "toolkit/extras/NewText.hpp"
#include "toolkit/extras/ScollText.hpp"
#include "toolkit/extras/Toast.hpp"

namespace kipzo {

namespace {

struct MovingText : ExtrasFixture {
    const std::string sentence = "Three bells ring in the morning";
    // Measured at the size the tests rely on. It reads the sentence, so it has to stay declared
    // after it.
    const float sentenceWidth = Text(engine, sentence, {.size = 32}).width();

    // Messages of the toasts on the stage, oldest child first. The text is a toast's second child;
    // if that order changes, the reference cast throws.
    std::vector<std::string> toasts() const {
        std::vector<std::string> messages;
        for (std::size_t i = 0; i < stage.numChildren(); ++i)
            if (const auto* toast = dynamic_cast<ToastView*>(&stage.child(i)))
                messages.push_back(dynamic_cast<Text&>(toast->child(1)).text());
        return messages;
    }
};

TEST_F(MovingText, AMarqueeRestsAndSlidesBetweenItsEnds) {
    // The slot is 100 narrower than the text, which makes it overflow and move.
    auto& marquee = stage.add<NewText>(TextSlotParams{.text = sentence, .width = sentenceWidth - 100});
    listen(marquee.onTransitionComplete, "leg");
    const float& x = marquee.content().x;
    sim.run(2500ms);
    // Half of the 100 that stick out plus a margin of 2.5: the text's left edge rests 2.5 inside
    // the slot. At the other end x is the mirror image, -52.5.
    EXPECT_EQ(x, 52.5);
    sim.run(820ms);
    EXPECT_THAT(news(), ElementsAre("leg"));
    sim.step();
    EXPECT_EQ(x, -52.5);

    marquee.setText("Hop", TextAlign::Right);
    sim.run(5s);
    // A text that fits stays at rest with the same margin of 2.5, here against the right edge.
    EXPECT_FLOAT_EQ(marquee.content().contentBounds().right, (sentenceWidth - 100) / 2 - 2.5);
    EXPECT_THAT(news(), ElementsAre("leg"));

    // The marquee is stopped from within its own event, so it must tolerate this while the signal
    // is being raised. One leg is then all that ten seconds bring.
    marquee.onTransitionComplete.connect(toolkit, [&] { marquee.stopTransition(); });
    marquee.setText(sentence);
    sim.run(10s);
    EXPECT_THAT(news(), ElementsAre("leg"));
}

TEST_F(MovingText, AWrappedTextStepsToItsLastLineAndStays) {
    // Without a width there is nothing to wrap or clip, hence no mask.
    EXPECT_EQ(stage.add<ScollText>(TextSlotParams{.text = sentence}).mask(), nullptr);
    auto& text = stage.add<ScollText>(TextSlotParams{.text = sentence, .width = sentenceWidth * 0.45f});
    listen(text.onTransitionComplete, "done");
    // The rest assumes movement across several lines, so the test ends here if the wrapping
    // differs.
    ASSERT_EQ(text.totalLine(), 3);
    const float halfLine = text.content().lineHeight() / 2;
    sim.run(2s);
    // The first line is centred on the slot, with half a line above the origin. At the end the
    // last line is, so the bottom edge is half a line below it.
    EXPECT_FLOAT_EQ(text.content().contentBounds().top, -halfLine);
    sim.run(3s);
    EXPECT_THAT(news(), ElementsAre("done"));
    text.startTransition();
    sim.run(5s);
    EXPECT_FLOAT_EQ(text.content().contentBounds().bottom, halfLine);
}

TEST_F(MovingText, ToastsTakeTurnsEvenWhenAllTimersAreCancelled) {
    Toast toast(engine);
    // All three are requested at once, but the later ones have to wait for their turn.
    for (const char* message : {"one", "two", "three"})
        toast.show(message);
    sim.run(3480ms);
    EXPECT_THAT(toasts(), ElementsAre("one"));
    sim.step();
    EXPECT_THAT(toasts(), ElementsAre("two"));
    sim.run(1s);
    // This also removes the timer that would have ended "two". The queue must notice and go on to
    // "three", or it would be stuck for good.
    engine.timers.cancelAll();
    sim.run(100ms);
    EXPECT_THAT(toasts(), ElementsAre("three"));
    sim.run(3500ms);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(MovingText, ALongToastWrapsAndSitsHigher) {
    const ToastView oneLine(engine, {.message = sentence});
    const ToastView twoLines(engine, {.message = sentence + sentence});
    // A short message gets a box 80 wider than its text. The doubled sentence below reaches the
    // limit of 720 and wraps.
    EXPECT_EQ(oneLine.width(), sentenceWidth + 80);
    EXPECT_EQ(oneLine.position(), (Vec2{400, 640 - 2 * oneLine.height()}));
    EXPECT_EQ(twoLines.width(), 720);
    EXPECT_LT(twoLines.y, oneLine.y);
}

} // namespace

} // namespace kipzo
