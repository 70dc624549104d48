#include "engine/scene/Scene.h"
#include "game/abilities/skills/SkillLinkController.h"
#include "game/abilities/skills/SkillTreeController.h"
#include "game/ui/common/InertialScroll.h"
#include "game/ui/common/PinnedTo.h"
#include "scene/Builders.h"
#include "scene/kit/Frames.h"
#include "scene/kit/Gauges.h"
#include "scene/ui/screens/SkillChart.h"

#include <algorithm>

namespace qv {
namespace {

constexpr Vec2 NODE_PITCH{210, 295};
constexpr float FIRST_ROW_HEIGHT = 190;
constexpr float NODE_SIZE = 176;
/// The top of the screen's body that the bar of skill points takes, with a gap below it.
constexpr float POINTS_BAR_SPACE = 150;
/// How far from each edge of the chart's window the chart fades out.
constexpr float TOP_FADE = 120;
constexpr float BOTTOM_FADE = 90;

SkillLinkController& AddLink(Object& parent)
{
    Image& line = AddImage(parent, "skillLink", "ui/skillLink", {{0, 0}, {1, 24}});
    line.keepsAspect = false;
    auto& link = line.Owner().Add<SkillLinkController>();
    link.background = line;
    link.defaultColor = Palette::MUTED.WithAlpha(0.25f);
    link.takenColor = Palette::GOLD;
    return link;
}

void AddNode(Object& chart, const SkillNode& node)
{
    const Vec2 at = Vec2(node.column, node.row) * NODE_PITCH + Vec2(0, FIRST_ROW_HEIGHT);
    Object& object = AddPointerArea(chart, node.key, {at, Vec2(NODE_SIZE)});
    auto& skill = object.Add<SkillController>();
    skill.skillLevelKey = node.key;
    for (const char* required : node.required)
        skill.skillsRequired.emplace_back(chart.Find(required).Get<SkillController>());

    if (&node == &SKILL_CHART.back()) {
        object.scale = Vec2(1.4f);
        AddImage(object, "glow", "ui/glow", Box::Fill(Vec2(-110)), Palette::GOLD);
    }
    AddImage(object, "disc", "ui/skillNode", Box::Fill());
    skill.canvasGroup = AddBox(object, "canvasGroup");
    skill.skillIconRenderer =
        AddImage(*skill.canvasGroup, "icon", "skills/" + skill.skillLevelKey, Box::Fill(Vec2(30)));
    skill.border = AddImage(*skill.canvasGroup, "border", "ui/skillRing", Box::Fill());
    skill.takenColor = Palette::GOLD;
}

/// A band along one edge of the chart's window, made of thin slices of the screen's own backdrop that grow more
/// opaque towards the edge: what scrolls into the band fades away behind the backdrop itself, at any shape of screen.
void AddSoftEdge(Object& window, Object& backdrop, std::string name, float height, Vec2 edge)
{
    constexpr int SLICES = 24;
    /// The share of the band, next to the edge, that hides the chart entirely.
    constexpr float SOLID = 0.15f;
    const float inward = edge.y > 0.5f ? -1.0f : 1.0f;
    const float slice = height / SLICES;
    Object& band = AddBox(window, std::move(name), {{0, inward * height / 2}, {0, height}, edge});
    band.stretch.x = true;
    for (int i = 0; i < SLICES; ++i) {
        Object& clip = AddBox(band, "slice", {{0, inward * (i + 0.5f) * slice}, {0, slice}, edge});
        clip.stretch.x = true;
        clip.clipsChildren = true;
        Object& copy =
            AddImage(clip, "backdrop", "ui/menuBackground", {{0, 0}, {CANVAS_WIDTH, MAX_CANVAS_HEIGHT}}).Owner();
        const float fromEdge = (i + 0.5f) / SLICES;
        copy.alpha = std::clamp((1 - fromEdge) / (1 - SOLID), 0.0f, 1.0f);
        copy.Add<PinnedTo>(backdrop);
    }
}

void AddSkillPopup(SkillTreeController& tree)
{
    Image& shade = AddShade(tree.Owner());
    Object& root = AddPointerArea(tree.Owner(), "skillPopup");
    tree.skillPopup = root.Add<SlidingPanel>(SlidingPanel::Motion{.parked = {.share = {-1, 0}}});
    Object& panel = AddPanel(root, "panel", {{0, 0}, {940, 900}});
    ShadeBehind(shade, panel, *tree.skillPopup);
    AddCloseButton(panel, [&tree] { tree.CloseSkillPopup(); });
    Object& disc = AddImage(panel, "disc", "ui/skillNode", {{0, 270}, {270, 270}}).Owner();
    tree.skillPopupIcon = AddIcon(disc, "skillPopupIcon", Box::Fill(Vec2(42)));
    tree.skillPopupName = AddLabel(panel, "skillPopupName", {{0, 70}, {840, 100}}, {60, Palette::GOLD});
    tree.skillPopupDescription = AddLabel(panel, "skillPopupDescription", {{0, -110}, {820, 240}}, {44});
    tree.acquireButton = AddButton(panel, "acquireButton", {{0, 120}, {720, 136}, Anchor::BOTTOM},
                                   {"", ButtonColor::gold}, [&tree] { tree.AcquireSkill(); });
}

void AddPointsBar(SkillTreeController& tree, Object& body, bool debug)
{
    Object& bar = AddPanel(body, "points", {{0, -64}, {640, 124}, Anchor::TOP});
    AddText(bar, "skill-points", {{-100, 0}, {370, 80}}, {44});
    tree.availableSkillPointsText =
        AddAmount(bar, "availableSkillPointsText", "ui/skillPoint", {{-124, 0}, {190, 76}, Anchor::RIGHT});
    if (!debug)
        return;
    AddIconButton(bar, "removeSkillPointButton", {{-390, 0}, {110, 110}}, "ui/minus",
                  [&tree] { tree.TESTremoveSkillPoint(); });
    AddIconButton(bar, "addSkillPointButton", {{390, 0}, {110, 110}}, "ui/plus", [&tree] { tree.TESTaddSkillPoint(); });
}

} // namespace

void BuildSkillTreeScreen(const Stage& stage)
{
    const auto [root, body] = AddMenuScreen(stage, "SkillTreeScreen", "skills");
    auto& tree = root.Add<SkillTreeController>();
    stage.game.SkillTreeScreen = root;
    stage.game.skillTreeController = tree;
    stage.ressources.skillLink = AddLink;

    // Below the bar of skill points, so that nothing scrolls under it; the chart fades out at both edges
    // rather than being cut off.
    Object& window =
        AddPointerArea(body, "window", {{0, -POINTS_BAR_SPACE / 2}, {0, -POINTS_BAR_SPACE}, Anchor::CENTER, true});
    window.clipsChildren = true;
    tree.skillTreeRT = AddBox(window, "skillTreeRT", {{0, 0}, {0, 0}, Anchor::BOTTOM});
    tree.skillLinksContainer = AddBox(*tree.skillTreeRT, "skillLinksContainer", {});
    for (const SkillNode& node : SKILL_CHART)
        AddNode(*tree.skillTreeRT, node);
    window.Add<InertialScroll>(*tree.skillTreeRT).lowest = -SkillTreeController::SCROLL_RANGE;
    Object& backdrop = root.Find("background");
    AddSoftEdge(window, backdrop, "topFade", TOP_FADE, Anchor::TOP);
    AddSoftEdge(window, backdrop, "bottomFade", BOTTOM_FADE, Anchor::BOTTOM);

    AddPointsBar(tree, body, stage.debug);
    AddSkillPopup(tree);
}

} // namespace qv
