#pragma once
// The cells an import read leniently (a word or a fraction where a number belongs reads as 0),
// each named by sheet, row and column, so that a designer still sees the mistake. The import
// takes them out and prints them when it is done.
#include <string>
#include <vector>

namespace Wrenlow::Gdd {

class Sync_Warnings {
public:
    static void Add(std::string warning);
    // The warnings since the last Take, in the order they came.
    static std::vector<std::string> Take();
};

}  // namespace Wrenlow::Gdd
