#pragma once
// Readable names for table-driven cases: the case's `name` with every other character as '_'.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

template <class P>
std::string CaseName(const ::testing::TestParamInfo<P>& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

}  // namespace testing_support
