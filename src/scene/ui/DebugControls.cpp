/*
 * Builds the developer controls: a pop-up opened from a button on the title screen, two commands
 * shown inside rooms, and a frame rate label. AddMenuPanel stores the hero level field and the
 * dungeon dropdown in the GameManager, and the run is then started by a callback on that same
 * object. The room commands are attached to the object named "roomHud", so BuildHud has to run
 * before BuildDebugControls.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/dungeon/DungeonManager.h"
#include "game/ui/hud/Counters.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"

namespace qv {
namespace {

// These controls are for developers, so their labels are not translated.
Button& AddCommand(Object& parent, std::string name, const Box& box, std::string_view label,
                   std::function<void()> action)
{
    Button& button = AddButton(parent, std::move(name), box, {}, std::move(action));
    LabelOf(button).SetText(label);
    return button;
}

Dropdown& AddDungeonChoice(Object& panel)
{
    Button& opener = AddCommand(panel, "levelDropdown", {{210, 300}, {400, 110}}, "", {});
    // The dropdown lives on the opener's own object, which is why the button is made without an
    // action and gets its onClick one line later.
    auto& dropdown = opener.Owner().Add<Dropdown>();
    opener.onClick = [&dropdown] { dropdown.Toggle(); };
    dropdown.caption = LabelOf(opener);
    dropdown.list = AddPanel(panel, "dungeonList", {{0, -90}, {880, 640}});
    for (int index = 0; index < Biomes::COUNT; ++index) {
        const std::string number = std::to_string(index + 1);
        dropdown.options.push_back("Dungeon " + number);
        // Three columns 274 apart and rows 118 apart, counted from the top left. Index 4 gives
        // column 1 and row 1, so it stands at (0, 118) under the label "Dungeon 5". Five rows,
        // from 236 down to -236, fit the list's height of 640; a sixteenth entry would run past
        // its foot.
        const Box box{{(index % 3 - 1) * 274, 236 - index / 3 * 118}, {262, 106}};
        AddCommand(*dropdown.list, "dungeon" + number, box, dropdown.options.back(),
                   [&dropdown, index] { dropdown.Select(index); });
    }
    // Needs the options filled in first, since it selects by index; the dropdown counts from 0
    // while its labels count from 1.
    dropdown.Select(0);
    return dropdown;
}

void AddMenuPanel(GameManager& game)
{
    const auto [root, panel] = AddPopup(*game.TitleScreen, "debugPanel", {920, 900});
    AddCloseButton(panel, [&popup = root] { popup.SetActive(false); });
    AddCommand(*game.TitleScreen, "debugButton", {{0, -80}, {260, 100}, Anchor::TOP}, "Debug",
               [&popup = root] { popup.SetActive(true); });
    // The debug button was added to the title screen after the pop-up, so without this it would
    // lie over the open panel.
    root.MoveToFront();

    Object& field = AddImage(panel, "heroLevelInput", "ui/panelInset", {{-210, 300}, {400, 110}}).Owner();
    AddLabel(field, "caption", {{-70, 0}, {220, 60}}, {36, Palette::MUTED}).SetText("Hero level");
    game.heroLevelInput = field.Add<InputField>();
    game.heroLevelInput->label = AddLabel(field, "text", {{110, 0}, {140, 70}});
    game.heroLevelInput->label->SetText("1");

    AddCommand(panel, "startTestGameButton", {{0, 140}, {820, 120}}, "Start the run there", [&game, &popup = root] {
        game.StartTestGame();
        // The title stays when the level was refused, and the panel with it.
        popup.SetActive(game.TitleScreen->IsActive());
    });
    AddCommand(panel, "logLayoutsButton", {{0, -10}, {820, 120}}, "Log combat layouts",
               [&game] { game.LogLayoutTestGeberation(); });
    AddCommand(panel, "logExperienceButton", {{0, -160}, {820, 120}}, "Log experience by dungeon",
               [&game] { game.dungeonManager->GetEnemiesXPsByDungeon(); });
    AddCommand(panel, "trailerButton", {{0, -310}, {820, 120}}, "Play the trailer",
               [&game] { game.dungeonManager->TrailerCin(); });
    // Added last because the open list reaches from 230 down to -410 and has to cover the four
    // command buttons below the opener.
    game.levelDropdown = AddDungeonChoice(panel);
}

} // namespace

void BuildDebugControls(const Stage& stage)
{
    GameManager& game = stage.game;
    AddMenuPanel(game);

    // As children of this box, the two buttons disappear together with the rest of the room's HUD.
    Object& inRoom = stage.hud.Find("roomHud");
    AddCommand(inRoom, "killAllButton", {{-90, -320}, {150, 100}, Anchor::TOP_RIGHT}, "Kill",
               [&game] { game.KillAllEnemies(); });
    AddCommand(inRoom, "switchRoomModeButton", {{-90, -430}, {150, 100}, Anchor::TOP_RIGHT}, "Mode",
               [&game] { game.SwitchRoomModeButton(); });

    // Placed among the notices and not in the room's HUD, so the label does not depend on a room
    // being shown.
    Text& frameRate =
        AddLabel(stage.notices, "FPSCounter", {{-230, -30}, {170, 44}, Anchor::TOP_RIGHT}, {32, Palette::GREEN});
    frameRate.Owner().Add<FPSCounter>().UIText = frameRate;
}

} // namespace qv
