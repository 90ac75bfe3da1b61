#include <gtest/gtest.h>

#include <string>

#include "engine/storage/JsonNesting.h"

using namespace kl;

TEST(JsonNestingTest, CountsArraysAndObjectsButNotBracketsInText) {
    struct Case {
        std::string text;
        int maxDepth;
        bool within;
    };
    const Case cases[] = {
        {"", 0, true},
        {"42", 0, true},
        {"{}", 0, false},
        {"{}", 1, true},
        {R"({"a":[{"b":[1]}]})", 4, true},
        {R"({"a":[{"b":[1]}]})", 3, false},
        {R"({"a":[],"b":[],"c":{}})", 2, true},  // siblings do not add up
        {R"({"t":"[[[[{{{{"})", 1, true},        // brackets inside a text
        {R"({"t":"\"[[[["})", 1, true},          // an escaped quote does not end the text
        {R"({"t":"\\"}[[)", 1, false},           // an escaped backslash does
        {"]]]]]{", 1, true},                     // stray closers never go below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonNesting::Within(c.text, c.maxDepth), c.within);
    }
}

TEST(JsonNestingTest, RefusesAFileNestedTensOfThousandsOfLevelsDeep) {
    const int levels = 87000;
    std::string deep = std::string(levels, '[') + std::string(levels, ']');
    EXPECT_FALSE(JsonNesting::Within(deep));
    std::string record = R"({"money":5,"bag":)" + std::string(JsonNesting::kMaxDepth - 1, '[') +
                         std::string(JsonNesting::kMaxDepth - 1, ']') + "}";
    EXPECT_TRUE(JsonNesting::Within(record));  // exactly at the limit
}
