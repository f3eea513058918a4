/*
 * Holds the hints of the loading screen in a fixed table and picks out those of one map. The table
 * is searched from top to bottom on each call, which is cheap enough for a list this short that is
 * needed once per loading screen. Choosing one hint among those found is left to LoadingGroup.
 */
#include "level/LoadingTips.hpp"

namespace kipzo {

namespace {

// Both views refer to string literals, which live as long as the program, so a hint may be kept
// after the list that carried it is gone.
struct Tip {
    std::string_view mapKey;
    std::string_view text;
};

// A map gets several hints by repeating its key, and rows of one map need not be neighbours. Keys
// are compared exactly, space and number included: "Valley 2" and "Valley2 1" are different maps.
// Nothing checks a key against the real maps, so a misspelt one simply leaves its hint unseen.
constexpr Tip tips[] = {
    {"Tutorial 1", "Kipzo bounces by itself. Tilt, or hold A and D, to steer."},
    {"Valley 1", "Land on an enemy feet first to beat it."},
    {"Valley 1", "A hundred stars give you an extra life."},
    {"Valley 2", "Press the arrow button to dive straight down."},
    {"Valley 2", "Keep the dive button held to wait on the ground."},
    {"Valley 3", "Hold the pinwheel button to glide over wide gaps."},
    {"Valley 3", "The pinwheel tires. Let it rest, and it fills up again."},
    {"GiantFrogBoss 1", "Watch the Giant Frog: it shows every move before it comes."},
    {"GiantFrogBoss 1", "Even a giant minds being landed on, at the right moment."},
    {"Valley2 1", "A roll knocks over everything without spikes."},
    {"Valley2 1", "Stars, lollipops and beaten enemies recharge your skills."},
    {"Village 1", "Land on a villager to have a chat."},
    {"Village 1", "Lost? The arrow points to where you are wanted."},
    {"Garden 1", "Gather what the bar at the top asks for to open the portal."},
    {"Garden 1", "A lollipop gives back some health."},
    {"Garden 2", "Never land on spikes. Wait until they are gone."},
    {"Garden 2", "Pass a checkpoint, and you will start again from there."},
    {"Village2 1", "Good deeds are repaid in stars."},
    {"Village2 1", "When one villager has had a say, another may come out."},
    {"Forest 1", "Bunnies cannot swim. Keep to the logs."},
    {"Forest 1", "A mushroom throws you high and far."},
    {"Forest 2", "An open pitcher plant is hungry. Wait until it shuts."},
    {"Forest 2", "A fish leaps when you come near. Let it jump first."},
    {"DarkForest 1", "A bat dives at you, unless it is asleep."},
    {"DarkForest 1", "A switch sets a resting platform moving."},
    {"DarkForest 2", "The way leads up. The pinwheel gives you a little lift."},
    {"DarkForest 2", "The baker needs every last ingredient."},
    {"DarkForest 3", "A fever item makes you unstoppable for a moment."},
    {"DarkForest 3", "Weak platforms only last a few bounces."},
    {"BossPumpkin 1", "Keep out of the Pumpkin King's shadow."},
    {"BossPumpkin 1", "Wait for the Pumpkin King to land, then stomp."},
    {"Witch 1", "The witch knows where the last bell fell."},
    {"Witch 1", "Only a foot slam beats an enemy with spikes."},
    {"Desert 1", "Quicksand swallows your bounce. Keep moving."},
    {"Desert 1", "The blast of a foot slam reaches far around you."},
    {"Desert 2", "Spears rise and sink in turn. Hold the dive to wait."},
    {"Desert 2", "Give a cactus plenty of room."},
    {"DeathSand 1", "The witch needs three things from the sands."},
    {"DeathSand 1", "Even a beaten skeleton keeps its head. Stomp that too."},
    {"DeathSand 2", "Using one skill empties both. Choose well."},
    {"DeathSand 2", "Every portal gives you an extra life."},
    {"DeathSand 3", "After a hit you blink, and nothing can hurt you."},
    {"DeathSand 3", "A roll carries you straight across a gap."},
    {"ScorpionBoss 1", "No stomp gets through the Scorpion's armour."},
    {"ScorpionBoss 1", "Grab the thunder, and let the sky strike for you."},
};

} // namespace

// Keeps the order of the table. "Valley 1" gives two hints, "Tutorial 1" a single one, which is
// then shown on every loading of that map. An unknown or differently capitalised key gives an
// empty list rather than an error, and the caller has to check for that before picking.
std::vector<std::string_view> loadingTips(std::string_view mapKey) {
    std::vector<std::string_view> found;
    for (const Tip& tip : tips)
        if (tip.mapKey == mapKey)
            found.push_back(tip.text);
    return found;
}

} // namespace kipzo
