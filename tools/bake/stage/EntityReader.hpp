#pragma once

#include "bake/stage/Measure.hpp"
#include "bake/stage/Stage.hpp"

namespace kipzo::bake {

/// Reads what an entity is made of, for one size of its prefab.
class EntityReader {
public:
    EntityReader(const Art& art, Measure measure) : art_(art), measure_(measure) {}

    /// One line under "entity".
    void read(Line& line, Stage::Node& entity) const;
    /// What follows "strip": two caps, and between them as many middles as fill the width.
    std::vector<Stage::Sprite> readStrip(Line& line) const;
    /// Takes a key=value, if one comes next. An empty value takes the key away.
    bool readData(Line& line, Stage::ExtraData& data) const;
    /// A skeleton if the name contains "spine", as the game has it.
    Stage::Sprite sprite(const std::string& name, const Line& line) const;

private:
    bool readOption(Line& line, Placement& placement) const;
    Stage::Sprite readPart(Line& line) const;
    Stage::Shape readBox(Line& line) const;
    Stage::Shape readPolygon(Line& line) const;
    Stage::Backdrop readBackdrop(Line& line) const;

    const Art& art_;
    Measure measure_;
};

} // namespace kipzo::bake
