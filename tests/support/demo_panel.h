#pragma once
// The demo's interface: a title, and a panel at the bottom with two buttons
// and a scroll view of toy names.
namespace tb {

class DemoToy;
class Scene;

void buildDemoPanel(Scene& scene, DemoToy& toy);

}  // namespace tb
