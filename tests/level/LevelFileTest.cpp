/*
 * Builds level XML from small string helpers, has it parsed, and checks the resulting tree, the
 * bodies made from it and what the game does with a faulty file. node, polygon and level nest into
 * each other, with fixed positions of 100 200 for nodes and 5 5 for shapes, from which the
 * expected numbers follow. The last test puts such texts into a Playtest as a map file and enters
 * the map.
 */
#include "level/Bodies.hpp"
#include "level/ParseXmlData.hpp"
#include "popups/SceneNames.hpp"
#include "support/TestLevel.hpp"

#include <gmock/gmock.h>

namespace kipzo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string node(std::string_view type, std::string_view attributes, std::string_view subNodes = "") {
    return fmt::format(
        R"(<N Type="{}" PositionX="100" PositionY="200" ScaleX="1" ScaleY="1" {}><C>{}</C></N>)", type,
        attributes, subNodes);
}

std::string polygon(std::string_view vertices) {
    return fmt::format(R"(<P Type="Physic" BodyType="Static" Shape="Polygon" PositionX="5" PositionY="5" )"
                       R"(ScaleX="1" ScaleY="1" Verticies="{}"/>)",
                       vertices);
}

std::string regularPolygon(int corners) {
    std::string vertices;
    for (int i = 0; i < corners; ++i)
        vertices +=
            fmt::format("{},{}|", 90 * std::cos(2 * pi * i / corners), 90 * std::sin(2 * pi * i / corners));
    return polygon(vertices);
}

std::string level(std::string_view nodes) {
    return fmt::format("<Level><C>{}</C></Level>", nodes);
}

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.001f;
}

TEST(LevelFile, ScalesEntitiesAndSceneryAndFoldsNestedLayers) {
    const std::string entity = node("Entity", R"(ExtraDatas="nextMap,Valley 2|list,a,b|")",
                                    node("Sprite", "") + polygon("0,0|10,0|10,10"));
    const std::string coin = node("Entity", R"(Reflection="Coin")", polygon("0,0|10,0|10,10"));
    const LevelTree tree = parseLevel(
        level(node("Sprite", "") + node("Layer", "", node("Sprite", "") + node("Layer", "", entity + coin))));

    // Counts two sprites, the outer layer, the entity and the coin; the inner layer is folded into
    // the outer one, and the entity's own sprite is not counted.
    EXPECT_EQ(tree.numNode, 5);
    EXPECT_THAT(tree.child[0].position(), IsAt(100, 200));
    const auto& nodes = tree.child[1].child;
    ASSERT_EQ(nodes.size(), 3);
    // Inside the layer positions shrink by 0.7, so 100 200 becomes 70 140. The entity's sprite
    // keeps 100 200, because the entity itself carries the scale.
    EXPECT_THAT(nodes[0].position(), IsAt(70, 140));
    EXPECT_FLOAT_EQ(nodes[1].scaleX, 0.7f);
    EXPECT_THAT(nodes[1].sprites.at(0).position(), IsAt(100, 200));
    // Only the first comma parts key from value, so "a,b" stays whole, and the last separator adds
    // no empty pair.
    EXPECT_EQ(nodes[1].extraDatas.pairs(), (LevelData::Pairs{{"nextMap", "Valley 2"}, {"list", "a,b"}}));
    // Shape offset and corner combine before scaling, and the corner's y is turned over: 10,10
    // gives (5 + 10) * 0.7 = 10.5 and (5 - 10) * 0.7 = -3.5.
    EXPECT_THAT(nodes[1].physics.at(0).verticies,
                ElementsAre(IsAt(3.5, 3.5), IsAt(10.5, 3.5), IsAt(10.5, -3.5)));
    ASSERT_EQ(nodes[2].physics.size(), 1);
    EXPECT_FLOAT_EQ(nodes[2].physics[0].radius, 14);
}

TEST(LevelFile, ALargePolygonIsSplitAndMirroredAfterTheNodesFlip) {
    const LevelNode flipped =
        parseLevel(level(node("Entity", R"(FlipHorizontal="True")", regularPolygon(10)))).child[0];
    const auto elements = bodyOf(flipped, {}, true).elements;
    std::vector<std::size_t> sizes;
    for (const BodyElement& element : elements)
        sizes.push_back(element.vertices.size());
    // 7 + 5 is 10 plus the two corners of the cut, which belong to both pieces. The second pair
    // repeats the pieces mirrored once more: corner 0 is at (90 + 5) * 0.7 = 66.5, negative after
    // the node's flip and positive again there.
    EXPECT_THAT(sizes, ElementsAre(7, 5, 7, 5));
    EXPECT_THAT(elements[0].vertices.front(), IsAt(-66.5, 3.5));
    EXPECT_THAT(elements[1].vertices.back(), IsAt(-66.5, 3.5));
    EXPECT_THAT(elements[2].vertices.front(), IsAt(66.5, 3.5));
}

TEST(LevelFile, ABrokenOneRaisesAnAlertAndLeadsBackToTheMenuWithProgressIntact) {
    const auto entity = [](std::string_view className, std::string_view data = "",
                           std::string_view shapes = "") {
        return node("Entity", fmt::format(R"(Reflection="{}" ExtraDatas="{}")", className, data), shapes);
    };
    const std::string particles = node("Layer", R"(Name="Particle")");
    // Holds the parts that a level cannot do without, so a case built on it fails through the one
    // thing it adds; three cases below leave out one part each.
    const std::string sound = particles + entity("SpawnPoint") + entity("BkgPoint");
    const std::string box = polygon("0,0|90,0|90,90");
    // The second text must turn up in the alert's message. Three corners on one line enclose no
    // area, and 14 corners are refused although 10 can still be split.
    const std::pair<std::string, std::string> cases[] = {
        {"<Level><C></Level>", "Bad XML on line 1"},
        {level(sound + entity("Dragon")), "unknow entity --------------- Dragon"},
        {level(sound + entity("BrickWall")), "unknow wall ------------------ BrickWall"},
        {level(sound + node("Camera", "")), "Error render node: Camera"},
        {level(sound + R"(<N Type="Layer" PositionX="0"><C/></N>)"), "PositionY is missing"},
        {level(sound + node("Layer", R"(Rotation="nan")")), "Rotation is not a number"},
        {level(sound + entity("PlatformX", "velocity,fast", box)), "velocity is not a number"},
        {level(sound + node("Sprite", R"(Sprite="nothing.png")")), "Unknown sprite nothing.png"},
        {level(sound + entity("Platform")), "no physics shape"},
        {level(sound + entity("Platform", "", polygon("0,0|50,0|90,0"))), "degenerate"},
        {level(sound + entity("Platform", "", regularPolygon(14))), "too many vertices"},
        {level(entity("SpawnPoint") + entity("BkgPoint")), "Particle"},
        {level(particles + entity("BkgPoint")), "SpawnPoint"},
        {level(particles + entity("SpawnPoint")), "BkgPoint"},
        {level(sound + entity("Portal", "", box)), "no next map"},
        {level(sound + entity("Portal", "nextMap,Moon 1", box)), "Moon 1"},
        {level(sound + entity("MiniPortal", "checkpointName,attic", box)), "attic"},
    };
    Playtest playtest;
    playtest.passStartUp();
    UserData& record = playtest.game.userData.getData();
    record.numLife = 5;
    record.numCoin = 42;
    const auto expectAlert = [&](const std::string& mapKey, const std::string& fault) {
        SCOPED_TRACE(fault);
        EXPECT_FALSE(playtest.enterMap(mapKey));
        playtest.run(3s);
        // A failure here leaves only the lambda, so later cases still run, but alerts that were
        // not cleared then count in the next one.
        ASSERT_EQ(playtest.system.alerts.size(), 1);
        EXPECT_THAT(playtest.system.alerts[0].message,
                    testing::AllOf(HasSubstr(levelFileOf(mapKey)), HasSubstr(fault)));
        playtest.system.alerts.clear();
        EXPECT_EQ(playtest.engine.scenes.currentName(), sceneName::mainMenu);
        EXPECT_FALSE(playtest.game.toolkit.isTouchBlocked());
        EXPECT_EQ(playtest.engine.stage.mask(), nullptr);
        EXPECT_EQ(playtest.game.getLayer(1).numChildren(), 0);
        EXPECT_EQ(std::pair(record.numLife, record.numCoin), std::pair(5, 42));
    };
    for (const auto& [file, fault] : cases) {
        // The same map file is replaced in each round, so the valid text at the end also shows
        // that earlier failures do not stick.
        playtest.addResource("MapData/Valley 2.block", file);
        expectAlert("Valley 2", fault);
    }
    expectAlert("Valley 9", "cannot be opened");

    playtest.addResource("MapData/Valley 2.block", level(sound + entity("Platform", "", box)));
    EXPECT_TRUE(playtest.enterMap("Valley 2")) << "entities need no sprites";
}

} // namespace
} // namespace kipzo
