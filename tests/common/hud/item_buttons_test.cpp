// The rows of item buttons: every button presses its own index on the game,
// a short last row sits in the middle, and the first highlight shows.
#include <gtest/gtest.h>

#include <vector>

#include "common/hud/item_buttons.h"
#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace tb {
namespace {

class Chooser : public Behaviour {
public:
    std::vector<int> chosen;
    void choose(int index) { chosen.push_back(index); }
    static void reflect(Reflection<Chooser>& r) { r.method("choose", &Chooser::choose); }
};

TEST(ItemButtonsTest, EachButtonChoosesItsItemAndAShortLastRowIsCentred) {
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    Chooser& game = canvas.add<Chooser>();
    ItemButtons look;
    look.count = 7;
    look.perRow = 5;
    look.size = {100.0f, 100.0f};
    look.gap = 10.0f;
    look.name = "Dish";
    look.picture = [](int) { return std::string("white"); };
    look.highlight = "ring";
    std::vector<Handle<SceneObject>> highlights;
    const std::vector<SceneObject*> buttons = addItemButtons(canvas, "Dishes", game, "choose", look, &highlights);

    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_EQ(buttons[6]->name(), "Dish 7");
    ASSERT_EQ(highlights.size(), 7u);
    EXPECT_TRUE(highlights[0]->activeSelf());
    EXPECT_FALSE(highlights[3]->activeSelf());

    // The grid is five buttons wide; the two of the last row sit under the middle three.
    const float firstRow = buttons[0]->get<RectTransform>()->anchoredPosition.x;
    const float middle = buttons[2]->get<RectTransform>()->anchoredPosition.x;
    const float lastRowLeft = buttons[5]->get<RectTransform>()->anchoredPosition.x;
    const float lastRowRight = buttons[6]->get<RectTransform>()->anchoredPosition.x;
    EXPECT_FLOAT_EQ(firstRow, 50.0f);
    EXPECT_FLOAT_EQ((lastRowLeft + lastRowRight) * 0.5f, middle);

    buttons[4]->get<Button>()->onClick.invoke();
    buttons[6]->get<Button>()->onClick.invoke();
    EXPECT_EQ(game.chosen, (std::vector<int>{4, 6}));
}

}  // namespace
}  // namespace tb
