#pragma once
// The soap games' materials, pictures and sounds, made in code and
// registered under names starting with "soap-":
//   materials  soap-<style>-<soap>-<layer> (the layer colours of each soap
//              of a style), soap-blade, soap-steel, soap-wood, soap-tray, soap-table
//   sprites    soap-<style>-button-<soap> (a bar seen from the side),
//              soap-selected, soap-reward
//   sounds     soap-cut, soap-done
#include <array>
#include <string>

#include "engine/math/color.h"

namespace tb {

inline constexpr int kSoapLayerCount = 6;
inline constexpr int kSoapCount = 5;

// How a style of soap looks and is cut.
struct SoapStyle {
    std::string name;  // "bars", "cubes"
    int columns = 3;   // pieces of a layer across the bar
    int rows = 6;      // pieces of a layer along the knife's path
    std::array<std::array<Color, kSoapLayerCount>, kSoapCount> layers;
    float bladeWidth = 1.5f;
    Color background;
};

const SoapStyle& soapBarsStyle();
const SoapStyle& soapCubesStyle();

void defineSoapAssets(const SoapStyle& style);

}  // namespace tb
