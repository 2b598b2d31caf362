#pragma once
// The JSON lines an outside service's local stand-in kept in a file of the data folder, and the
// parameter names of one in their order.
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace testing_support {

inline std::vector<eng::Json> EventLines(const std::string& fileName) {
    std::vector<eng::Json> lines;
    std::istringstream in(eng::Files::Current().ReadText(fileName).value_or(""));
    for (std::string line; std::getline(in, line);) lines.push_back(eng::Json::parse(line, nullptr, false));
    return lines;
}

// The lines of one event name, in order.
inline std::vector<eng::Json> EventLines(const std::string& fileName, const std::string& event) {
    std::vector<eng::Json> named;
    for (eng::Json& line : EventLines(fileName))
        if (line.value("event", "") == event) named.push_back(std::move(line));
    return named;
}

inline std::vector<std::string> ParameterNames(const eng::Json& line) {
    std::vector<std::string> names;
    for (auto it = line["parameters"].begin(); it != line["parameters"].end(); ++it) names.push_back(it.key());
    return names;
}

}  // namespace testing_support
