#pragma once

#include "engine/Group.hpp"

namespace kipzo {

class BitmapText;
class Game;
class LevelMap;
class SpineObject;

/// The HUD of a level: health, lives and stars. It keeps its own counts, and writes lives and stars into the
/// record.
class LifeBar : public Group {
public:
    static constexpr int maxLife = 100;
    static constexpr int mostLives = 6;
    static constexpr int freshLives = 4;
    static constexpr int starsForALife = 100;

    /// Without lives, or with the -1 of a game over, it starts with a fresh set. Saves the record.
    LifeBar(LevelMap& map, std::optional<int> lives, int stars);

    /// A change has left the health at 0.
    Signal<> death;
    /// A gained life has been shown.
    Signal<> lifeAdded;

    int currentLife() const { return currentLife_; }
    int numLife() const { return numLife_; }
    int numCoin() const { return numCoin_; }

    void changeLife(int delta);

    void setCoin(int count);
    /// A star worth 3 counts 1, and one worth 10 counts 3. The star, if given, flies to the counter and is
    /// removed.
    void addCoin(int amount, DisplayObject* origin = nullptr);

    /// An extra life, shown by a heart that flies in from an object of the level, or in place. With all lives
    /// held, the first refills the health, and both refill the skills.
    void addLife(const DisplayObject& origin);
    void addLifeQuick();

    /// Takes a life, and says whether it was the last.
    bool onDeath();

private:
    DisplayObject& addFill(std::string_view frame);
    void addCoinCounter(const DisplayObject& frame);
    DisplayObject& addLifeIcon();
    DisplayObject& gainLife();
    void drawLife(int delta);
    void writeRecord();
    SpineObject& addHeart(Group& holder, std::string_view skeletonName);
    Group& addHeartHolder(Vec2 place);
    Task pulseCoinIcon();
    Task flyStar(Ref<DisplayObject> star);
    Task flyHeart(Vec2 from, Vec2 to, Ref<DisplayObject> icon, bool isGained);
    Task popHeart(Ref<DisplayObject> icon);

    LevelMap& map_;
    Game& game_;
    int currentLife_ = maxLife;
    int numLife_;
    int numCoin_ = 0;
    Ref<DisplayObject> frontFill_;
    Ref<DisplayObject> backFill_;
    /// The life in play has none.
    std::vector<Ref<DisplayObject>> tableLife_;
    Ref<DisplayObject> coinIcon_;
    Ref<BitmapText> coinText_;
    Transition slide_;
    float fillOffset_ = 0;
};

} // namespace kipzo
