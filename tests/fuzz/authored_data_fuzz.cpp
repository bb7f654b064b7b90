/*
 * Stores one template file per run, finds it as a node, instantiates a copy and destroys both, so
 * that parsing, component creation and teardown all meet strange input. The text takes one of four
 * forms: raw bytes, generated JSON alone, or generated JSON placed inside an AlarmBell or inside
 * the `relief` of its GuardPost. Both types are registered once, before the first run.
 */
#include "engine/assets/content.hpp"
#include "engine/base/log.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "support/alarm_bell.hpp"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace Fenwyr;
using namespace Fenwyr::Engine;

/// Random bytes almost never parse, so most inputs are turned into well-formed JSON made of the loader's own words.
std::string MakeJson(FuzzedDataProvider& input, const std::string& ownKey, int depth) {
    static constexpr const char* kWords[] = {
        "components", "children",    "overrides", "template",  "name",  "type", "position", "rotation", "layer",
        "AlarmBell",  "AlarmBell#2", "GuardPost", "radius",    "post",  "echo", "onRung",   "target",   "action",
        "argument",   "Ring",        "SetRadius", "SetActive", "watch", "Day",  "banner",   "#102030",  "lookout",
        "relief",     "stores",      "bell",      "guards",    ".",     "..",   "/",        "@",        ".:AlarmBell"};
    static constexpr const char* kScalars[] = {"null", "true", "0", "-1", "2.5", "1e300", "99999999999"};

    // From depth 12 on only kinds 0 to 2 remain, none of which recurses, so nesting is bounded.
    // Once the input is used up the provider returns the lower bound, which is a scalar here and
    // zero items below.
    const int kind = input.ConsumeIntegralInRange(0, depth < 12 ? 6 : 2);
    if (kind == 0) {
        return input.PickValueInArray(kScalars);
    }
    // Kind 2 names the very file being written, so a template can refer to itself.
    if (kind <= 2) {
        return fmt::format("\"{}\"", kind == 1 ? input.PickValueInArray(kWords) : ownKey);
    }
    const bool isList = kind == 3;
    std::string items;
    for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count) {
        items += items.empty() ? "" : ",";
        items += isList ? "" : fmt::format("\"{}\":", input.PickValueInArray(kWords));
        items += MakeJson(input, ownKey, depth + 1);
    }
    return isList ? "[" + items + "]" : "{" + items + "}";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink(Log::Channel::Error, {});
    RegisterTypes<Testing::AlarmBell, Testing::GuardPost>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The process outlives each input, so a counter gives every run its own key: the first is
    // stored as templates/1.json and found as templates/1.
    static int s_run = 0;
    const std::string key = fmt::format("templates/{}", ++s_run);

    FuzzedDataProvider input(bytes, size);
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        Content::AddFile(key + ".json", input.ConsumeRemainingBytesAsString());
        break;
    case 1:
        Content::AddFile(key + ".json", MakeJson(input, key, 0));
        break;
    case 2:
        Content::AddFile(key + ".json", R"({"components":{"AlarmBell":)" + MakeJson(input, key, 0) + "}}");
        break;
    default:
        Content::AddFile(key + ".json", R"({"components":{"AlarmBell":{"post":{"type":"GuardPost","relief":)" +
                                            MakeJson(input, key, 0) + "}}}}");
    }
    Node& loaded = *Content::Find<Node>(key);
    Destroy(Instantiate(loaded));
    Destroy(loaded);
    Frame::Step(0);
    return 0;
}
