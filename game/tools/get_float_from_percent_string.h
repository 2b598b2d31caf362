#pragma once
// The percent reader of the design sheets: "12.5%" and "12.5" both give 12.5; the value is not
// divided by 100.
#include <optional>
#include <string_view>

namespace game {

class Get_Float_From_Percent_String {
public:
    // 0 for empty text; throws the import's error for text that is no number once '%' is gone.
    static float Convert(std::string_view text);
    static std::optional<float> TryConvert(std::string_view text);
};

}  // namespace game
