// A saved record is set by a scene through the same fields, names and order as its file holds,
// and its layout must name every member once: a member added to the record alone is refused.
#include "engine/core/Binding.h"
#include "game/progress/SavedRecords.h"
#include "SavedRecordTypes.h"

#include <gtest/gtest.h>

#include <array>

using namespace game;

namespace {

// Records the layout check must refuse or take, made up here.
struct OneLeftOut {
    std::int32_t a = 0;
    float b = 0;
    bool c = false;
    static constexpr std::string_view className = "OneLeftOut";
    static constexpr auto fields = std::to_array<Field<OneLeftOut>>({{"a", &OneLeftOut::a}, {"b", &OneLeftOut::b}});
};
struct NamedTwice {
    std::int32_t a = 0;
    float b = 0;
    static constexpr std::string_view className = "NamedTwice";
    static constexpr auto fields = std::to_array<Field<NamedTwice>>({{"a", &NamedTwice::a}, {"a", &NamedTwice::b}});
};
struct MemberTwice {
    std::int32_t a = 0;
    std::int32_t b = 0;
    static constexpr std::string_view className = "MemberTwice";
    static constexpr auto fields = std::to_array<Field<MemberTwice>>({{"a", &MemberTwice::a}, {"b", &MemberTwice::a}});
};
struct Whole {
    std::int32_t a = 0;
    float b = 0;
    bool c = false;
    static constexpr std::string_view className = "Whole";
    static constexpr auto fields = std::to_array<Field<Whole>>({{"a", &Whole::a}, {"b", &Whole::b}, {"c", &Whole::c}});
};

}  // namespace

static_assert(!layoutIsWhole<OneLeftOut>());
static_assert(!layoutIsWhole<NamedTwice>());
static_assert(!layoutIsWhole<MemberTwice>());
static_assert(layoutIsWhole<Whole>());

namespace {

template <class R>
class RecordBinding : public ::testing::Test {};
TYPED_TEST_SUITE(RecordBinding, progress_test::SavedRecordTypes);

}  // namespace

TYPED_TEST(RecordBinding, TheSceneSetsEachFieldOfTheLayoutByItsNameInOrder) {
    const engine::FieldType& type = engine::fieldTypeOf<TypeParam>();
    ASSERT_EQ(type.kind, engine::FieldKind::Record);
    const auto& bound = type.record->fields;
    const auto& laid = RecordLayout<TypeParam>::fields;
    ASSERT_EQ(bound.size(), laid.size());
    TypeParam record{};
    for (std::size_t i = 0; i < laid.size(); ++i) {
        SCOPED_TRACE(std::string(laid[i].name));
        EXPECT_EQ(bound[i].name, laid[i].name);
        std::visit([&](auto member) { EXPECT_EQ(bound[i].locate(&record), static_cast<void*>(&(record.*member))); },
                   laid[i].member);
        const engine::FieldKind expected[] = {engine::FieldKind::Bool, engine::FieldKind::Int, engine::FieldKind::Real};
        EXPECT_EQ(bound[i].type->kind, expected[laid[i].member.index()]);
    }
}
