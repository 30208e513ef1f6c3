#pragma once
// The two soap games as templates the hub spawns at the origin: a table
// with a bar of soap of six layers, the knife on its holder pushed by
// finger slides, the shavings, the count, the reward and a button per soap.
// Soap cutting carves striped bars; the knife pusher planes finer cubes.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template soapCuttingTemplate(std::string name);
Template soapKnifePusherTemplate(std::string name);

// Soap `soap` of a style: six layers (0 at the top) of pieces.
Template soapBarTemplate(const std::string& style, int soap);

}  // namespace tb
