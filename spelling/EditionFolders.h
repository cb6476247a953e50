// The folders of the program's editions, where the dictionary "spell.dct" and
// the personal word file "newwords.txt" lie; tried in this order.
#pragma once

#include <array>

constexpr std::array<const char*, 3> kEditionFolders = {
    "\\Program Files\\Velmora",
    "\\Program Files\\Ombrell Moravel v5",
    "\\Program Files\\Kestrune",
};
