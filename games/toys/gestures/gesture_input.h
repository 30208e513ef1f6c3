#pragma once
// How a touch gesture component decides that the pointer is on its object,
// and which pointers it follows (values as stored in scenes).

namespace tb {

enum class InputType {
    Screen = 0,  // no hit test: the pointer is never on the object
    World = 1,   // a physics ray from the camera through the pointer decides
};

enum class InputSource {
    Both = 0,       // touches and the mouse
    MouseOnly = 1,  // ignore touches
    TouchOnly = 2,  // ignore the mouse
};

}  // namespace tb
