#pragma once

#include "engine/Group.hpp"

#include <string>
#include <vector>

namespace kipzo {

class Button;
class Game;
class SpeechBox;
class TypewriterText;

struct DialogData {
    /// In "MapData/dialogData/".
    std::string textFile;
    std::string nextMap;
    /// The portraits of the left and the right speaker.
    std::string char1;
    std::string char2;
};

/// A conversation between two speakers, over a paused level. Put it on the stage and `show` it. It is not a
/// popup: the back key does not close it.
class Dialog : public Group {
public:
    /// A file that is missing or malformed makes a conversation without words, which can still be accepted.
    Dialog(Game& game, const DialogData& data);

    /// With the next map, once the dialog has slid away after "skip" or "accept". It removes itself
    /// afterwards.
    Signal<const std::string&> acceptQuest;

    /// Each is visible while it can be used.
    Ref<Button> btnNext;
    Ref<Button> btnSkip;
    Ref<Button> btnGo;

    void show();

private:
    /// What a tap on the dialog would press: the accept button once it is up, else the backdrop.
    Button& tappedButton() const;
    void listenToConfirm();

    struct Entry {
        bool isLeft;
        std::vector<std::string> content;
    };

    /// Where the things of one side lie.
    struct Side {
        /// 1 for the left speaker, whose box grows to the right.
        float direction;
        Vec2 home;
        float offScreenX;
        Vec2 box;
        Vec2 text;
        Vec2 nextButton;
        Millis firstWidening;
    };

    struct Speaker {
        Side side;
        Ref<Group> group;
        Ref<SpeechBox> box;
        Ref<TypewriterText> text;
    };

    static std::vector<Entry> readEntries(Engine& engine, const std::string& textFile);
    void createBackdrop();
    Speaker createSpeaker(const Side& side, const std::string& portrait);
    void createButtons();

    Task slideIn();
    Task showText();
    Task openBox(const Speaker& speaker);
    void showBtnNext(const Speaker& speaker);
    void clickNextButton();
    Task doneConversation();
    void skipConversation();
    void close();
    Task hide();

    Game& game_;
    std::vector<Entry> textDatas_;
    std::string nextMap_;
    Speaker left_;
    Speaker right_;
    Ref<DisplayObject> prompt_;
    Ref<Button> backdrop_;
    /// What the confirming key pressed, until it is released.
    Ref<Button> pressedByKey_;
    std::size_t entriesShown_ = 0;
    const Speaker* currentChar_ = nullptr;
    bool disableNext_ = true;
    bool isClosing_ = false;
    /// The entry that is being opened or typed.
    Task step_;
};

} // namespace kipzo
