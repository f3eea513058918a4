#pragma once

namespace kipzo {

class Playtest;

namespace pilot {

/// One tap of a player who wants to play on: "replay" or "continue" on a popup, "later" on the rate reminder,
/// the next line of a dialog, the end of the hero's death. Does nothing while there is nothing to answer.
void answerScreen(Playtest& playtest);

} // namespace pilot

} // namespace kipzo
