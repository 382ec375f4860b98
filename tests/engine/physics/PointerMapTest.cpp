// The bodies' look-up by object: every key filed is found with its value until taken out, a
// key taken out (or never filed) is not found, through growth and through reused slots.
#include "engine/physics/bullet/PointerMap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using engine::bullet::PointerMap;

TEST(PointerMap, AgreesWithAPlainMapThroughChurnAndGrowth) {
    std::vector<int> keys(5000), values(5000);
    PointerMap<int, int> map;
    std::map<const int*, int*> plain;
    unsigned state = 12345;
    const auto next = [&] { return state = state * 1103515245u + 12345u; };
    for (int round = 0; round < 40000; ++round) {
        const unsigned r = next();
        const int k = static_cast<int>((r >> 8) % keys.size());
        const int* key = &keys[k];
        int* value = &values[(r >> 4) % values.size()];
        if (r % 3 != 0) {
            const bool filed = map.insert(key, value);
            EXPECT_EQ(filed, plain.emplace(key, value).second);
        } else {
            auto it = plain.find(key);
            int* filedValue = it == plain.end() ? nullptr : it->second;
            // Taken out only with its own value; another value leaves it filed.
            int* asked = r % 2 ? filedValue : value;
            map.erase(key, asked);
            if (it != plain.end() && asked == filedValue) plain.erase(it);
        }
    }
    for (const int& k : keys) {
        auto it = plain.find(&k);
        EXPECT_EQ(map.find(&k), it == plain.end() ? nullptr : it->second);
    }
}

TEST(PointerMap, AnEmptyMapFindsNothingAndTakesNothingOut) {
    PointerMap<int, int> map;
    int a = 0, b = 0;
    EXPECT_EQ(map.find(&a), nullptr);
    map.erase(&a, &b);
    EXPECT_TRUE(map.insert(&a, &b));
    EXPECT_FALSE(map.insert(&a, &a)) << "a key is filed once";
    EXPECT_EQ(map.find(&a), &b);
}

}  // namespace
