#pragma once
// Paints the menu's icons ahead of the pages that show them: one a frame
// while the menu is on screen and idle, so the first swipe to a page finds
// its twelve pictures made instead of painting them all in that frame. The
// first page's are painted as the menu first draws them; this goes on with
// the rest, in menu order.
#include "engine/core/behaviour.h"

namespace tb {

class MenuIconPainter : public Behaviour {
public:
    int painted = 0;  // menu positions looked at so far

    static void reflect(Reflection<MenuIconPainter>& r);

    void update() override;

private:
    bool menuShowing() const;
};

}  // namespace tb
