#pragma once

#include <gtest/gtest.h>

#include <string>

namespace carvex::testing {

// Names the instances of a table of cases after the `name` field of each case, so a failure or a
// filter names the case instead of its index.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace carvex::testing
