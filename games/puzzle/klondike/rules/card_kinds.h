#pragma once
// The kinds that describe a playing card of the patience game: its colour,
// its suit and the side it shows. Plain 32-bit enumerations with fixed
// values, shared by the table model and the scene behaviours.
#include <cstdint>

namespace tb {

enum class CardColor : std::int32_t { Red = 0, Black = 1 };

// The suit; None marks a foundation that has not taken a suit yet.
enum class CardType : std::int32_t { None = 0, Spades = 1, Hearts = 2, Diamonds = 3, Clubs = 4 };

enum class CardSide : std::int32_t { Front = 0, Back = 1 };

// Hearts and diamonds are red, every other suit black.
constexpr CardColor colorOf(CardType type) {
    return type == CardType::Hearts || type == CardType::Diamonds ? CardColor::Red : CardColor::Black;
}

}  // namespace tb
