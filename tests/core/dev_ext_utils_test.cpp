/*
 * Registers methods by name for a class, a type name or a value type, raises them with arguments
 * and reads what they changed. Registrations stay in shared state, so what a raise does depends on
 * what was added before it.
 */
#include "core/dev_ext_utils.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace DevExtUtils;

struct Door : Engine::Object {
    std::string notes;

    void Note(const std::string& note) { notes += note; }
};

struct Gate : Door {};

TEST(DevExtUtils, MethodsRunInOrderOnTheirClassAndThoseBelowIt) {
    Door door;
    Gate gate;
    AddInstanceMethod("Open", &Door::Note);
    InvokeInstanceDevExtMethods(gate, "Open", std::string("a"));
    // The first raise came before this method, so gate holds just "a". The later "b" runs
    // Door::Note and then this one, even through a Door pointer, giving "ab(b)"; "open" differs in
    // case and runs nothing.
    AddInstanceMethod<Gate>("Open", [](Gate& self, std::string note) { self.notes += "(" + note + ")"; });

    for (Door* raiser : {&door, static_cast<Door*>(&gate)}) {
        InvokeInstanceDevExtMethods(*raiser, "Open", std::string("b"));
        InvokeInstanceDevExtMethods(*raiser, "open", std::string("c"));
    }
    EXPECT_EQ(door.notes, "b");
    EXPECT_EQ(gate.notes, "ab(b)");
}

TEST(DevExtUtils, AMethodThatDoesNotFitIsLoggedAndEndsOnlyThatRaise) {
    const Testing::ExpectedErrors errors("does not take the arguments");
    AddStaticMethod("Purse", "Count", [](int& gold) { gold += 1; });
    AddStaticMethod("Chest", "Count", [](int& gold) { gold += 100; });
    AddStaticMethod("Purse", "Count", [](float) {});
    AddStaticMethod("Purse", "Count", [](int& gold) { gold += 10; });

    // A raise adds 1 and stops at the float method, so the 10 is not reached and two raises give
    // 2. The const argument already fails at the first int&, which makes the third message.
    int gold = 0;
    InvokeStaticDevExtMethods("Purse", "Count", gold);
    InvokeStaticDevExtMethods("Purse", "Count", gold);
    InvokeStaticDevExtMethods("Purse", "Count", std::as_const(gold));
    EXPECT_EQ(gold, 2);
    EXPECT_EQ(errors.Messages().size(), 3U);
}

TEST(DevExtUtils, AValuePassesThroughItsMethodsInTurn) {
    AddValueMethod<int>("Tax", [](int& price, int tax) { price += tax; });
    AddValueMethod<int>("Tax", [](int& price, int) { price *= 2; });
    // (10 + 5) * 2 = 30; the reverse order would give 25.
    EXPECT_EQ(InvokeInstanceDevExtMethodsLoopItself(10, "Tax", 5), 30);
}

} // namespace
} // namespace Fenwyr
